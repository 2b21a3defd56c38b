#pragma once

#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A picture that is a rectangle of a texture, as a sprite sheet holds it. A sheet may trim the
// transparent border of a picture: the frame then remembers the picture's original size and where
// the kept rectangle lies within it, so a sprite showing it keeps the original size and placement.
// All sizes are in texture pixels.
class SpriteFrame : public Ref {
public:
    // `rect` in the texture's pixels, y down from its top row; the frame is the whole rectangle,
    // opaque when the texture's picture has no alpha.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    // `trimOffset`: the kept rectangle's bottom-left corner within the original picture, y up.
    // `opaque`: every pixel of the rectangle has full alpha (a sheet knows it of each frame).
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, Vec2 trimOffset, Size originalSize,
                               bool opaque = false);
    bool init(Texture2D* texture, const Rect& rect, Vec2 trimOffset, Size originalSize, bool opaque);

    Texture2D* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }
    Vec2 trimOffset() const { return trimOffset_; }
    Size originalSize() const { return originalSize_; }
    // Opaque frames may be drawn without blending.
    bool isOpaque() const { return opaque_; }
    // Rectangles within the frame whose pixels all have full alpha (what a sprite of the frame
    // hides), and whose pixels all have none (where it shows nothing), in pixels from the
    // rectangle's top-left corner, y down; a sheet knows them. An opaque frame hides all of its
    // rectangle, whatever these say.
    const std::vector<Rect>& opaqueAreas() const { return opaqueAreas_; }
    const std::vector<Rect>& clearAreas() const { return clearAreas_; }
    void setAreas(std::vector<Rect> opaque, std::vector<Rect> clear) {
        opaqueAreas_ = std::move(opaque);
        clearAreas_ = std::move(clear);
    }
    // The original size in points: pixels over the content scale factor (picture pixels per point).
    Size originalSizeInPoints(float contentScaleFactor) const;

    // Same texture and rectangles.
    bool showsSameAs(const SpriteFrame& other) const;

private:
    Retained<Texture2D> texture_;
    Rect rect_;
    Vec2 trimOffset_;
    Size originalSize_;
    bool opaque_ = false;
    std::vector<Rect> opaqueAreas_;
    std::vector<Rect> clearAreas_;
};

}  // namespace engine
