#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The textures of the package's pictures, each loaded once and kept by its full path.
class TextureCache {
public:
    static TextureCache& shared();

    // The picture's texture, loaded on first request; the path as FileUtils::fullPathForFilename
    // takes it. Null, with a warning, when the picture is missing or broken (asked again, it is
    // tried again).
    Texture2D* addImage(const std::string& path);
    // The texture if it is loaded already, else null; loads nothing.
    Texture2D* textureForKey(const std::string& path) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& path);
    // Drops the textures that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // After the GL context was lost: every texture reads its picture again from its file (keeping
    // the one it has when the file is unreadable or no longer of its size, logged) and is uploaded
    // into the current context.
    void reloadAllTextures();
    std::size_t count() const { return textures_.size(); }

private:
    TextureCache() = default;

    std::unordered_map<std::string, Retained<Texture2D>> textures_;
};

}  // namespace engine
