/*
 * Builds frames that tie a rectangle of a texture to the size and placement of the untrimmed
 * picture. Both create() overloads lead to init(), which refuses bad input before it sets a field.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    // The null test comes before hasAlpha(), so a null texture gets as far as init() and is
    // refused there.
    return create(texture, rect, {}, rect.size, texture && !texture->hasAlpha());
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, Vec2 trimOffset, Size originalSize,
                                 bool opaque) {
    return createAutoreleased<SpriteFrame>(texture, rect, trimOffset, originalSize, opaque);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, Vec2 trimOffset, Size originalSize,
                       bool opaque) {
    // Zero width or height is accepted; only negative sizes fail.
    if (!texture || rect.size.width < 0 || rect.size.height < 0) return false;
    texture_ = texture;
    opaque_ = opaque;
    rect_ = rect;
    trimOffset_ = trimOffset;
    originalSize_ = originalSize;
    return true;
}

Size SpriteFrame::originalSizeInPoints(float contentScaleFactor) const {
    // For example, 80 by 70 pixels at a factor of 2 are 40 by 35 points.
    return originalSize_ / contentScaleFactor;
}

bool SpriteFrame::showsSameAs(const SpriteFrame& other) const {
    // Opacity and the area lists are not compared, so frames that differ only in those count as
    // the same.
    return texture_.get() == other.texture_.get() && rect_ == other.rect_ &&
           trimOffset_ == other.trimOffset_ && originalSize_ == other.originalSize_;
}

}  // namespace engine
