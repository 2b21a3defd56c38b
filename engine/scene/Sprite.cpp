#include "engine/scene/Sprite.h"

#include <utility>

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
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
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
    return frame && frame_ && frame_->showsSameAs(*frame);
}

void Sprite::setTexture(Texture2D* texture) {
    setSpriteFrame(texture ? SpriteFrame::create(texture, Rect{{}, texture->pixelSize()}) : nullptr);
}

void Sprite::setTextureRect(const Rect& rect) {
    if (Texture2D* shown = texture()) setSpriteFrame(SpriteFrame::create(shown, rect));
}

Quad Sprite::quad(const AffineTransform& nodeToWorld, const DisplayState& state) const {
    if (!frame_) return {};
    const float scale = Director::shared().contentScaleFactor();
    const Rect& rect = frame_->rect();
    const Size whole = frame_->originalSize() / scale;
    float left = frame_->trimOffset().x / scale, bottom = frame_->trimOffset().y / scale;
    float right = left + rect.size.width / scale, top = bottom + rect.size.height / scale;
    const Size texture = frame_->texture()->pixelSize();
    float u0 = rect.minX() / texture.width, u1 = rect.maxX() / texture.width;
    float vTop = rect.minY() / texture.height, vBottom = rect.maxY() / texture.height;
    if (flippedX_) {
        std::swap(u0, u1);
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

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld, const DisplayState& state) {
    if (!frame_ || frame_->rect().size.width <= 0 || frame_->rect().size.height <= 0) return;
    const bool opaque =
        frame_->isOpaque() && state.opacity == 255 && !program_ && blend_ == BlendFunc::premultiplied();
    renderer.drawQuad(quad(nodeToWorld, state), frame_->texture(), program_.get(),
                      opaque ? BlendFunc::opaque() : blend_);
}

}  // namespace engine
