#pragma once

#include <cstdint>
#include <future>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

// A picture ready to draw. It makes the GL texture (linear filtering, clamped to the edges) the
// first time it is drawn in a GL context, again in each new context. With no context it is just
// the picture and its size, so nodes lay out the same in tests without GL.
//
// A texture of a picture file lets its decoded pixels go once they are in GL and decodes the file
// again when a new context needs them; one made from pixels in memory keeps them.
class Texture2D : public Ref {
public:
    static Texture2D* create(Image* image);
    // `sourcePath`: the file the image was decoded from, as FileUtils takes it.
    static Texture2D* create(Image* image, const std::string& sourcePath);
    bool init(Image* image, const std::string& sourcePath);
    // A texture of a picture file still being decoded: `header` gives its size and alpha, the
    // pixels come when `decoding` is ready; drawn before, it waits for them.
    static Texture2D* createDecoding(const Image::Decoded& header, std::future<Image::Decoded> decoding,
                                     const std::string& sourcePath);
    bool init(const Image::Decoded& header, std::future<Image::Decoded> decoding,
              const std::string& sourcePath);
    ~Texture2D() override;

    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size pixelSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Whether the picture has an alpha channel or a transparent colour.
    bool hasAlpha() const { return hasAlpha_; }
    // The decoded picture while the texture holds it (null after the upload of a picture file).
    Image* image() const { return image_.get(); }
    // The picture file it was made from; "" for pixels made in memory.
    const std::string& sourcePath() const { return sourcePath_; }

    // Whether its pixels are still being decoded.
    bool isDecoding() const { return decoding_.valid(); }
    // Takes its decoded pixels when they are ready; false while they are not. Pixels that do not
    // decode, or to another size, are logged and left out: the upload then decodes the file again.
    bool takeDecoded();

    // Takes a fresh copy of its picture (of the same size), such as one read again from the
    // package after the GL context was lost; the GL texture is made again from it on next use.
    void reload(Image* image);

    // The GL texture in the current context, made on first use; 0 when there is no context or the
    // picture file can no longer be decoded. Each call counts as a use.
    std::uint32_t glName();
    // Orders the textures by their last use: a later use has a larger number.
    std::uint64_t lastUse() const { return lastUse_; }
    // What its GL texture takes (or would take), 4 bytes a pixel.
    std::size_t byteSize() const { return static_cast<std::size_t>(width_) * height_ * 4; }

    // What the GL textures of all live textures take, 4 bytes a pixel.
    static std::size_t uploadedBytes();
    // Everything uploaded into GL since the process started, for benchmarks to tell apart.
    static std::size_t bytesUploadedSoFar();

private:
    bool upload();

    Retained<Image> image_;
    std::future<Image::Decoded> decoding_;
    std::string sourcePath_;
    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = false;
    std::uint32_t name_ = 0;
    std::uint64_t nameContext_ = 0;
    std::uint64_t lastUse_ = 0;
};

}  // namespace engine
