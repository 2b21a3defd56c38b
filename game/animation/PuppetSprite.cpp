#include "game/animation/PuppetSprite.h"

#include "engine/core/Platform.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace Puppet {

namespace {

// The part of a path after its last "/" or "\"; the whole path when it has neither.
std::string_view fileNameOf(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

}  // namespace

PuppetSprite::PuppetSprite(engine::Texture2D* texture, const engine::Rect& rect, std::string name)
    : texture_(texture), name_(std::move(name)) {
    const float w = rect.size.width, h = rect.size.height;
    const float textureWidth = static_cast<float>(texture->pixelsWide());
    const float textureHeight = static_cast<float>(texture->pixelsHigh());
    const float left = rect.origin.x / textureWidth, right = (rect.origin.x + w) / textureWidth;
    const float top = rect.origin.y / textureHeight, bottom = (rect.origin.y + h) / textureHeight;
    const engine::Color4B white;
    quad_.topLeft = {-w / 2, h / 2, 0, white, left, top};
    quad_.bottomLeft = {-w / 2, -h / 2, 0, white, left, bottom};
    quad_.topRight = {w / 2, h / 2, 0, white, right, top};
    quad_.bottomRight = {w / 2, -h / 2, 0, white, right, bottom};
}

bool PuppetSprite::matches(std::string_view pngName) const {
    return std::string_view(name_).ends_with(pngName);
}

PuppetSpriteMgr* PuppetSpriteMgr::GetInstance() {
    static PuppetSpriteMgr instance;
    return &instance;
}

PuppetSprite* PuppetSpriteMgr::LoadPuppetSprite(const std::string& path) {
    auto known = byPath_.find(path);
    if (known != byPath_.end()) return known->second.get();

    std::string file = path;
    if (fileNameOf(path).find('.') == std::string_view::npos) file += ".png";
    const std::string fileName(fileNameOf(file));

    engine::Texture2D* texture = nullptr;
    engine::Rect rect;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().spriteFrameByName(fileName)) {
        texture = frame->texture();
        rect = frame->rect();
    } else if ((texture = engine::TextureCache::shared().addImage(file))) {
        rect = {0, 0, static_cast<float>(texture->pixelsWide()), static_cast<float>(texture->pixelsHigh())};
    }
    if (!texture) {
        engine::messageBox(std::string(fileNameOf(path)) + " is missing.", "Error");
        return nullptr;
    }

    auto sprite = std::make_unique<PuppetSprite>(texture, rect, path);
    PuppetSprite* loaded = sprite.get();
    byPath_.emplace(path, std::move(sprite));
    order_.push_back(loaded);
    return loaded;
}

}  // namespace Puppet
