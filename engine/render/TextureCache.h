#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <unordered_map>
#include <vector>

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
    // Starts decoding the picture on the decoding threads when it is neither kept nor being
    // decoded yet, so that addImage finds its pixels ready (or waits only for the rest). Where no
    // thread can start, it is decoded at once.
    void decodeAhead(const std::string& path);
    // While one lives, addImage decodes a picture it has to load on the decoding threads and hands
    // out its texture at once, sized but still without pixels (Texture2D::isDecoding): building a
    // screen then waits for no decode, and the frame that first draws it only for what is left.
    class DecodesLater {
    public:
        DecodesLater() { ++TextureCache::shared().decodesLater_; }
        ~DecodesLater() { --TextureCache::shared().decodesLater_; }
        DecodesLater(const DecodesLater&) = delete;
        DecodesLater& operator=(const DecodesLater&) = delete;
    };
    // Gives the textures handed out still decoding the pixels decoded by now, into GL while a
    // context lives: once a frame, so that they do not all go in with the frame that draws them.
    void collectDecoded();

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
    // The texture of a picture file whose pixels come from `ahead` or, when it is not valid, from
    // a decode started here; null, logged, when the file is unreadable or no PNG.
    Texture2D* addDecoding(const std::string& fullPath, std::future<Image::Decoded> ahead);

    std::unordered_map<std::string, Retained<Texture2D>> textures_;
    // Decodes started by decodeAhead, by full path, until addImage takes them.
    std::unordered_map<std::string, std::future<Image::Decoded>> decoding_;
    // Textures handed out before their pixels were decoded, until collectDecoded gives them their pixels.
    std::vector<Retained<Texture2D>> decodingTextures_;
    int decodesLater_ = 0;
    std::size_t budgetBytes_ = kDefaultBudgetBytes;
};

}  // namespace engine
