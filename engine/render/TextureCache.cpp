#include "engine/render/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"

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
        found->second->glName();
        return found->second.get();
    }
    Image* image = nullptr;
    if (auto ahead = decoding_.find(fullPath); ahead != decoding_.end()) {
        image = Image::createFromDecoded(ahead->second.get(), fullPath);
        decoding_.erase(ahead);
    } else {
        image = Image::createFromFile(fullPath);
    }
    Texture2D* texture = image ? Texture2D::create(image, fullPath) : nullptr;
    if (!texture) return nullptr;
    textures_.emplace(fullPath, texture);
    // Into GL at once while a context lives, so that the decoded copy goes before the next picture
    // is decoded: a screen's pictures then never all sit in memory twice.
    texture->glName();
    return texture;
}

void TextureCache::decodeAhead(const std::string& path) {
    const std::string fullPath = FileUtils::shared().fullPathForFilename(path);
    if (fullPath.empty() || textures_.contains(fullPath) || decoding_.contains(fullPath)) return;
    auto decode = [fullPath] {
        std::ifstream file(fullPath, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        if (!file) {
            Image::Decoded unread;
            unread.error = "cannot read the file";
            return unread;
        }
        return Image::decodePng(bytes.str());
    };
    try {
        decoding_.emplace(fullPath, std::async(std::launch::async, decode));
    } catch (const std::system_error&) {
        // No thread to be had (the browser's build has none): the picture is decoded when first used.
    }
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
        texture->glName();
    }
}

}  // namespace engine
