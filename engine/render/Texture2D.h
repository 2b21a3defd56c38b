#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

// A picture ready to draw. It keeps its image, and makes the GL texture (linear filtering, clamped
// to the edges) the first time it is drawn in a GL context, again in each new context. With no
// context it is just the picture and its size, so nodes lay out the same in tests without GL.
class Texture2D : public Ref {
public:
    static Texture2D* create(Image* image);
    bool init(Image* image);
    ~Texture2D() override;

    int pixelsWide() const { return image_->width(); }
    int pixelsHigh() const { return image_->height(); }
    Size pixelSize() const { return {static_cast<float>(pixelsWide()), static_cast<float>(pixelsHigh())}; }
    // The size in points: pixels over the director's content scale factor.
    Size contentSize() const;
    Image* image() const { return image_.get(); }

    // Takes a fresh copy of its picture, such as one read again from the package after the GL
    // context was lost; the GL texture is made again from it on next use.
    void reload(Image* image);

    // The GL texture in the current context, made on first use; 0 when there is no context.
    std::uint32_t glName();

private:
    Retained<Image> image_;
    std::uint32_t name_ = 0;
    std::uint64_t nameContext_ = 0;
};

}  // namespace engine
