/*
 * Turns picture paths into textured quads that animations share. A request is answered from the
 * path map if it was loaded before; otherwise a frame comes from the sprite frame cache, and the
 * constructor works out its corners and texture coordinates once. The map owns the sprites, while
 * the load-order list holds plain pointers to them. Because one sprite serves all its users,
 * moving the corners of its quad shows wherever that picture is drawn.
 */
#include "game/animation/PuppetSprite.h"

#include "engine/core/Platform.h"
#include "engine/render/SpriteFrameCache.h"

namespace Puppet {

namespace {

// The part of a path after its last "/" or "\"; the whole path when it has neither.
std::string_view fileNameOf(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

}  // namespace

PuppetSprite::PuppetSprite(engine::Texture2D* texture, const engine::Rect& rect, std::string name)
    : PuppetSprite(texture, rect, std::move(name), {}, rect.size) {}

PuppetSprite::PuppetSprite(engine::Texture2D* texture, const engine::Rect& rect, std::string name,
                           engine::Vec2 trimOffset, engine::Size originalSize)
    : texture_(texture), name_(std::move(name)) {
    const float w = rect.size.width, h = rect.size.height;
    // The origin is the middle of the untrimmed picture. For a 100x80 picture whose kept 60x40
    // part lies at (10, 20), left is 10 - 50 = -40 and bottom is 20 - 40 = -20, so the quad spans
    // -40..20 across and -20..20 up.
    const float left = trimOffset.x - originalSize.width / 2, bottom = trimOffset.y - originalSize.height / 2;
    const float textureWidth = static_cast<float>(texture->pixelsWide());
    const float textureHeight = static_cast<float>(texture->pixelsHigh());
    const float u0 = rect.origin.x / textureWidth, u1 = (rect.origin.x + w) / textureWidth;
    const float vTop = rect.origin.y / textureHeight, vBottom = (rect.origin.y + h) / textureHeight;
    const engine::Color4B white;
    quad_.topLeft = {left, bottom + h, 0, white, u0, vTop};
    quad_.bottomLeft = {left, bottom, 0, white, u0, vBottom};
    quad_.topRight = {left + w, bottom + h, 0, white, u1, vTop};
    quad_.bottomRight = {left + w, bottom, 0, white, u1, vBottom};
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
    // A dot in a folder name does not count: "pet.v2/eye" becomes "pet.v2/eye.png".
    if (fileNameOf(path).find('.') == std::string_view::npos) file += ".png";
    const std::string fileName(fileNameOf(file));

    // The node's own sheet first, then the package's sheets and the picture file itself.
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    engine::SpriteFrame* frame = frames.spriteFrameByName(fileName);
    if (!frame) frame = frames.frameForPicture(file);
    if (!frame) {
        engine::messageBox(std::string(fileNameOf(path)) + " is missing.", "Error");
        return nullptr;
    }

    auto sprite = std::make_unique<PuppetSprite>(frame->texture(), frame->rect(), path, frame->trimOffset(),
                                                 frame->originalSize());
    PuppetSprite* loaded = sprite.get();
    // The key is the path as asked for, before any ".png" was added.
    byPath_.emplace(path, std::move(sprite));
    order_.push_back(loaded);
    return loaded;
}

}  // namespace Puppet
