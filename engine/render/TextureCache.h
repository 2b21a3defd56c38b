#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The textures of the package's pictures, each loaded once and kept by its full path. Textures
// that nothing shows any more stay while all kept textures fit in a memory budget, so that going
// back to a screen decodes and uploads nothing; beyond it the least recently used go first.
class TextureCache {
public:
    static constexpr std::size_t kDefaultBudgetBytes = 48'000'000;

    static TextureCache& shared();

    // The picture's texture, loaded on first request; the path as FileUtils::fullPathForFilename
    // takes it. Null, with a warning, when the picture is missing or broken (asked again, it is
    // tried again).
    Texture2D* addImage(const std::string& path);
    // Starts decoding the picture on a thread of its own when it is neither kept nor being
    // decoded yet, so that addImage finds its pixels ready (or waits only for the rest). Where no
    // thread can start, nothing is done ahead.
    void decodeAhead(const std::string& path);
    // The texture if it is loaded already, else null; loads nothing.
    Texture2D* textureForKey(const std::string& path) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& path);
    // Drops the textures that only the cache holds.
    void removeUnusedTextures();
    // Drops textures that nothing but the caches holds, least recently used first, until the kept
    // ones fit in the budget, and the pictures decoded ahead that nothing took. `otherCacheReferences`: how
    // many references to a texture other caches hold that would go with it (frames of a sheet nothing shows).
    void trimToBudget(const std::function<std::uint32_t(const Texture2D&)>& otherCacheReferences);
    void setBudgetBytes(std::size_t bytes) { budgetBytes_ = bytes; }
    std::size_t budgetBytes() const { return budgetBytes_; }
    // What the kept textures take in GL.
    std::size_t keptBytes() const;
    // Whether the cache keeps this very texture.
    bool holds(const Texture2D& texture) const;
    void removeAllTextures();
    // After the GL context was lost: every texture reads its picture again from its file (keeping
    // the one it has when the file is unreadable or no longer of its size, logged) and is uploaded
    // into the current context.
    void reloadAllTextures();
    std::size_t count() const { return textures_.size(); }

private:
    TextureCache() = default;

    std::unordered_map<std::string, Retained<Texture2D>> textures_;
    // Decodes started by decodeAhead, by full path, until addImage takes them.
    std::unordered_map<std::string, std::future<Image::Decoded>> decoding_;
    std::size_t budgetBytes_ = kDefaultBudgetBytes;
};

}  // namespace engine
