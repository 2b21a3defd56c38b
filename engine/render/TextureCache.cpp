/*
 * Loads pictures as textures and hands out the same texture for repeated requests. Each lookup by
 * name first resolves the path through FileUtils, so two spellings that resolve to one full path
 * share one entry. The map's reference keeps a texture alive until one of the remove methods drops
 * it, and a later request for that path then loads the file again.
 */
#include "engine/render/TextureCache.h"

#include <iterator>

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
    if (auto found = textures_.find(fullPath); found != textures_.end()) return found->second.get();
    Image* image = Image::createFromFile(fullPath);
    Texture2D* texture = image ? Texture2D::create(image) : nullptr;
    if (texture) textures_.emplace(fullPath, texture);
    return texture;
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

void TextureCache::removeAllTextures() { textures_.clear(); }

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
