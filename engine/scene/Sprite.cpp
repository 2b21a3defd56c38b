/*
 * Turns a sprite frame into one textured quad in world points and hands it to the renderer.
 * However a picture is given, it ends in setSpriteFrame with a frame pointer, which stores the
 * frame and takes the content size from it. When drawing, draw() asks quad() for the four corners
 * and areasOnScreen() for the rectangles known to be opaque or clear, then passes both on in one
 * call. The last two share the frame's trim offset, the flips and the director's content scale, so
 * a change to the geometry in one has to be made in the other.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& path) { return createAutoreleased<Sprite>(path); }

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
    if (!frame) {
        logWarning("no sprite frame named \"%s\"", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) { return createAutoreleased<Sprite>(frame); }

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return texture ? createWithTexture(texture, Rect{{}, texture->pixelSize()}) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    SpriteFrame* frame = texture ? SpriteFrame::create(texture, rect) : nullptr;
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::init(const std::string& path) { return init() && setPicture(path); }

bool Sprite::setPicture(const std::string& path) {
    SpriteFrame* frame = SpriteFrameCache::shared().frameForPicture(path);
    if (frame) setSpriteFrame(frame);
    return frame != nullptr;
}

bool Sprite::init(SpriteFrame* frame) {
    // The null test comes first, so a null frame fails before the anchor is touched.
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    // The size comes from the original picture, not the trimmed rectangle, so trimming does not
    // move the anchor. A null frame leaves an empty size.
    setContentSize(frame ? frame->originalSizeInPoints(Director::shared().contentScaleFactor()) : Size{});
}

bool Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
    if (!frame) {
        logWarning("no sprite frame named \"%s\"", name.c_str());
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Compares what the frames show rather than their addresses, so two frame objects can match. A
    // sprite without a frame matches nothing, not even null.
    return frame && frame_ && frame_->showsSameAs(*frame);
}

void Sprite::setTexture(Texture2D* texture) {
    setSpriteFrame(texture ? SpriteFrame::create(texture, Rect{{}, texture->pixelSize()}) : nullptr);
}

void Sprite::setTextureRect(const Rect& rect) {
    // The new frame is built from the texture and the rectangle alone, so the former frame's trim
    // and original size are not carried over. Without a texture the call does nothing.
    if (Texture2D* shown = texture()) setSpriteFrame(SpriteFrame::create(shown, rect));
}

Quad Sprite::quad(const AffineTransform& nodeToWorld, const DisplayState& state) const {
    if (!frame_) return {};
    const float scale = Director::shared().contentScaleFactor();
    const Rect& rect = frame_->rect();
    const Size whole = frame_->originalSize() / scale;
    // The trim offset runs from the original picture's bottom-left corner, y up, in pixels. With a
    // scale of 2, an offset of 10 and a rectangle 60 wide, left is 5 and right is 35 points.
    float left = frame_->trimOffset().x / scale, bottom = frame_->trimOffset().y / scale;
    float right = left + rect.size.width / scale, top = bottom + rect.size.height / scale;
    const Size texture = frame_->texture()->pixelSize();
    float u0 = rect.minX() / texture.width, u1 = rect.maxX() / texture.width;
    // Texture rows count downwards, so the rectangle's smallest y belongs to the quad's top edge.
    float vTop = rect.minY() / texture.height, vBottom = rect.maxY() / texture.height;
    if (flippedX_) {
        std::swap(u0, u1);
        // Mirrors about the middle of the whole picture, not of the trimmed part: in a width of
        // 100, edges 5 and 35 become 95 and 65. The swap after it restores left below right, while
        // the exchanged u values turn the picture itself.
        left = whole.width - left, right = whole.width - right;
        std::swap(left, right);
    }
    if (flippedY_) {
        std::swap(vTop, vBottom);
        bottom = whole.height - bottom, top = whole.height - top;
        std::swap(bottom, top);
    }
    const Color4B color = premultiplied(state.color, state.opacity);
    auto corner = [&](float x, float y, float u, float v) {
        return Vertex{nodeToWorld.apply(Vec2{x, y}), color, {u, v}};
    };
    return {corner(left, top, u0, vTop), corner(left, bottom, u0, vBottom), corner(right, top, u1, vTop),
            corner(right, bottom, u1, vBottom)};
}

void Sprite::areasOnScreen(const AffineTransform& nodeToWorld, const Quad& drawn, std::vector<Box>& opaque,
                           std::vector<Box>& clear) const {
    // Turned or skewed, its rectangles are no longer upright on the screen, but for quarter turns
    // (whose sines and cosines miss zero by a rounding).
    const float a = std::abs(nodeToWorld.a), b = std::abs(nodeToWorld.b);
    const float c = std::abs(nodeToWorld.c), d = std::abs(nodeToWorld.d);
    constexpr float kRounding = 1e-6f;
    // The tolerance grows with the matrix, so scaling does not change the outcome. A 30 degree
    // turn, with about 0.87 and 0.5, fails both tests and reports no areas.
    const bool upright = b <= kRounding * (a + d) && c <= kRounding * (a + d);
    const bool quarterTurned = a <= kRounding * (b + c) && d <= kRounding * (b + c);
    if (!upright && !quarterTurned) return;
    auto box = [](Vec2 a, Vec2 b) {
        // Quarter turns and negative scales can exchange the corners, so the lower and upper
        // bounds are sorted again.
        return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    };
    if (frame_->isOpaque()) {
        opaque.push_back(box(drawn.topLeft.position, drawn.bottomRight.position));
        return;
    }
    const float scale = Director::shared().contentScaleFactor();
    const Size whole = frame_->originalSize() / scale;
    const float keptTop = frame_->trimOffset().y + frame_->rect().size.height;
    // A point of the frame's rectangle (pixels from its top-left corner, y down) in the world.
    auto world = [&](float x, float y) {
        // Turns y down into y up: with an offset of 4, a height of 20 and a scale of 2, keptTop is
        // 24, so row 0 lands at 12 points and row 20 at 2.
        Vec2 point{(frame_->trimOffset().x + x) / scale, (keptTop - y) / scale};
        if (flippedX_) point.x = whole.width - point.x;
        if (flippedY_) point.y = whole.height - point.y;
        return nodeToWorld.apply(point);
    };
    // Filtering blends a pixel's neighbours in up to half a pixel away: only that far inside a
    // rectangle of one alpha does the picture draw with that alpha.
    constexpr float kFilterReach = 0.5f + 1.0f / 32;
    auto add = [&](const std::vector<Rect>& areas, std::vector<Box>& boxes) {
        for (const Rect& area : areas) {
            // Both sides lose 0.53125 pixels, so an area must be more than 1.0625 wide and high. A
            // single-pixel strip is dropped, as its corners would cross and box() would sort them
            // into a false area.
            if (area.size.width <= 2 * kFilterReach || area.size.height <= 2 * kFilterReach) continue;
            boxes.push_back(box(world(area.minX() + kFilterReach, area.minY() + kFilterReach),
                                world(area.maxX() - kFilterReach, area.maxY() - kFilterReach)));
        }
    };
    add(frame_->opaqueAreas(), opaque);
    add(frame_->clearAreas(), clear);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld, const DisplayState& state) {
    if (!frame_ || frame_->rect().size.width <= 0 || frame_->rect().size.height <= 0) return;
    // Fully see-through with the premultiplied blend it changes no pixel; a clipping mask takes its
    // shape all the same.
    if (state.opacity == 0 && !program_ && blend_ == BlendFunc::premultiplied() && !renderer.drawsClipMask())
        return;
    const bool opaque =
        frame_->isOpaque() && state.opacity == 255 && !program_ && blend_ == BlendFunc::premultiplied();
    const Quad drawn = quad(nodeToWorld, state);
    std::vector<Box> opaqueAreas, clearAreas;
    areasOnScreen(nodeToWorld, drawn, opaqueAreas, clearAreas);
    renderer.drawPicture(drawn, frame_->texture(), program_.get(), opaque ? BlendFunc::opaque() : blend_,
                         opaqueAreas, clearAreas);
}

}  // namespace engine
