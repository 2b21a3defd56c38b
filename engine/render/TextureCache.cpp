#include "engine/render/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/render/PictureDecoder.h"

namespace engine {

TextureCache& TextureCache::shared() {
    // Never destroyed: textures released while the process ends would outlive a static cache.
    static TextureCache* cache = new TextureCache;
    return *cache;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    const std::string fullPath = FileUtils::shared().fullPathForFilename(path);
    if (fullPath.empty()) return nullptr;
    if (auto found = textures_.find(fullPath); found != textures_.end()) {
        // One still decoding is not waited for: it is new, the latest used anyway.
        if (!found->second->isDecoding()) found->second->glName();
        return found->second.get();
    }
    auto ahead = decoding_.find(fullPath);
    const bool aheadReady = ahead != decoding_.end() &&
                            ahead->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    Texture2D* texture = nullptr;
    if (decodesLater_ > 0 && !aheadReady) {
        texture = addDecoding(
            fullPath, ahead == decoding_.end() ? std::future<Image::Decoded>() : std::move(ahead->second));
    } else {
        Image* image = ahead != decoding_.end() ? Image::createFromDecoded(ahead->second.get(), fullPath)
                                                : Image::createFromFile(fullPath);
        texture = image ? Texture2D::create(image, fullPath) : nullptr;
    }
    if (ahead != decoding_.end()) decoding_.erase(ahead);
    if (!texture) return nullptr;
    textures_.emplace(fullPath, texture);
    // Into GL at once while a context lives, so that the decoded copy goes before the next picture
    // is decoded: a screen's pictures then never all sit in memory twice. One still decoding goes
    // in when collected.
    if (!texture->isDecoding()) texture->glName();
    return texture;
}

Texture2D* TextureCache::addDecoding(const std::string& fullPath, std::future<Image::Decoded> ahead) {
    // The header gives the size at once; the file is small beside its pixels.
    std::optional<std::string> bytes = FileUtils::shared().readFile(fullPath);
    if (!bytes) {
        logWarning("picture %s: cannot read the file", fullPath.c_str());
        return nullptr;
    }
    const Image::Decoded header = Image::readPngHeader(*bytes);
    if (!header.error.empty()) {
        logWarning("picture %s: %s", fullPath.c_str(), header.error.c_str());
        return nullptr;
    }
    if (!ahead.valid()) {
        // The pixels' memory is taken here: memory a decoding thread took would stay with that
        // thread's heap, and the main thread's next large pictures would need fresh pages.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(header.width) * header.height * 4);
        ahead = PictureDecoder::shared().decodeBytes(std::move(*bytes), std::move(pixels));
    }
    Texture2D* texture = Texture2D::createDecoding(header, std::move(ahead), fullPath);
    if (texture) decodingTextures_.emplace_back(texture);
    return texture;
}

void TextureCache::collectDecoded() {
    std::erase_if(decodingTextures_, [](const Retained<Texture2D>& texture) {
        if (!texture->takeDecoded()) return false;
        texture->glName();
        return true;
    });
}

void TextureCache::decodeAhead(const std::string& path) {
    const std::string fullPath = FileUtils::shared().fullPathForFilename(path);
    if (fullPath.empty() || textures_.contains(fullPath) || decoding_.contains(fullPath)) return;
    decoding_.emplace(fullPath, PictureDecoder::shared().decodeFile(fullPath));
}

Texture2D* TextureCache::textureForKey(const std::string& path) const {
    auto found = textures_.find(FileUtils::shared().fullPathForFilename(path));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    std::erase_if(textures_, [&](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& path) {
    textures_.erase(FileUtils::shared().fullPathForFilename(path));
}

void TextureCache::removeUnusedTextures() {
    // A count of one is the map's own reference, so a texture still retained elsewhere stays.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::trimToBudget(const std::function<std::uint32_t(const Texture2D&)>& otherCacheReferences) {
    // Pictures decoded ahead for a screen that never asked for them; one still decoding stays
    // rather than keeping the frame waiting for it.
    std::erase_if(decoding_, [](const auto& entry) {
        return entry.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    std::size_t kept = keptBytes();
    if (kept <= budgetBytes_) return;
    std::vector<std::unordered_map<std::string, Retained<Texture2D>>::iterator> idle;
    for (auto entry = textures_.begin(); entry != textures_.end(); ++entry) {
        const Texture2D& texture = *entry->second;
        if (texture.referenceCount() == 1 + otherCacheReferences(texture)) idle.push_back(entry);
    }
    std::sort(idle.begin(), idle.end(),
              [](const auto& a, const auto& b) { return a->second->lastUse() < b->second->lastUse(); });
    for (const auto& entry : idle) {
        if (kept <= budgetBytes_) break;
        kept -= entry->second->byteSize();
        textures_.erase(entry);
    }
}

std::size_t TextureCache::keptBytes() const {
    std::size_t bytes = 0;
    for (const auto& entry : textures_) bytes += entry.second->byteSize();
    return bytes;
}

bool TextureCache::holds(const Texture2D& texture) const {
    auto found = textures_.find(texture.sourcePath());
    return found != textures_.end() && found->second.get() == &texture;
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    decoding_.clear();
    decodingTextures_.clear();
}

void TextureCache::reloadAllTextures() {
    for (const auto& [fullPath, texture] : textures_) {
        Image* fresh = Image::createFromFile(fullPath);
        if (fresh && fresh->width() == texture->pixelsWide() && fresh->height() == texture->pixelsHigh()) {
            texture->reload(fresh);
        } else {
            // Sprites are cut to the size the picture had: the copy in memory stays.
            logWarning("texture %s cannot be read again as it was: the kept copy is uploaded",
                       fullPath.c_str());
            texture->reload(texture->image());
        }
        // The reload leaves the GL texture to be made on next use; asking for the name here makes
        // it now, so no later draw has to wait for the upload.
        texture->glName();
    }
}

}  // namespace engine
