#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace Puppet {

struct PuppetVertex {
    float x = 0, y = 0, z = 0;
    engine::Color4B color;
    float u = 0, v = 0;
    bool operator==(const PuppetVertex&) const = default;
};

struct PuppetQuad {
    PuppetVertex topLeft, bottomLeft, topRight, bottomRight;
    bool operator==(const PuppetQuad&) const = default;
};

// One picture of an animation: a rectangle of a texture, centred on its own origin, in pixels.
class PuppetSprite {
public:
    // `rect` in the texture's pixels, y down from its top row.
    PuppetSprite(engine::Texture2D* texture, const engine::Rect& rect, std::string name);
    // A picture whose transparent margin a sheet trimmed: the quad covers the kept rectangle where
    // it lay in the whole picture (`trimOffset` its bottom-left corner, y up), so the picture is
    // placed as the whole one would be.
    PuppetSprite(engine::Texture2D* texture, const engine::Rect& rect, std::string name, engine::Vec2 trimOffset,
                 engine::Size originalSize);

    engine::Texture2D* texture() const { return texture_.get(); }
    // The path the picture was loaded from.
    const std::string& name() const { return name_; }
    // Whether the path ends with `pngName`.
    bool matches(std::string_view pngName) const;
    // Eye tracking moves the corners of the iris in place.
    PuppetQuad& quad() { return quad_; }
    const PuppetQuad& quad() const { return quad_; }

private:
    engine::Retained<engine::Texture2D> texture_;
    std::string name_;
    PuppetQuad quad_;
};

// Every picture loaded for an animation during the run, each once per path; nodes share them.
class PuppetSpriteMgr {
public:
    static PuppetSpriteMgr* GetInstance();

    // The picture at `path` (".png" added when its file name has no extension), from the sprite
    // frame cache when a sheet holds it under its file name, else from its own file. Null, after a
    // message box, when there is no such picture.
    PuppetSprite* LoadPuppetSprite(const std::string& path);

    // In load order.
    const std::vector<PuppetSprite*>& sprites() const { return order_; }

private:
    std::unordered_map<std::string, std::unique_ptr<PuppetSprite>> byPath_;
    std::vector<PuppetSprite*> order_;
};

}  // namespace Puppet
