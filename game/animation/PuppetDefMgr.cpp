/*
 * Loads puppet animations by path and keeps each parsed result in a map for the rest of the run. A
 * lookup returns the stored definition, or reads and parses the file and attaches the sprites of
 * its pictures before storing it. The map keeps ownership, so callers only borrow the pointer.
 */
#include "game/animation/PuppetDefMgr.h"

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "game/animation/PuppetSprite.h"

namespace Puppet {

PuppetDefMgr* PuppetDefMgr::GetInstance() {
    static PuppetDefMgr instance;
    return &instance;
}

const PuppetMainDef* PuppetDefMgr::Load_GetPuppetMainDef(const std::string& path) {
    auto known = byPath_.find(path);
    if (known != byPath_.end()) return known->second.get();
    std::unique_ptr<PuppetMainDef> def = LoadPuppetMainDef(path);
    if (!def) return nullptr;
    // Held by unique_ptr, the definition stays at its address when a later insert rehashes the
    // map.
    return byPath_.emplace(path, std::move(def)).first->second.get();
}

std::unique_ptr<PuppetMainDef> PuppetDefMgr::LoadPuppetMainDef(const std::string& path) {
    std::optional<std::string> bytes = engine::FileUtils::shared().readFile(path);
    if (!bytes) {
        engine::logError("Puppet file %s cannot be read", path.c_str());
        return nullptr;
    }
    std::optional<PuppetMainDef> parsed = PuppetMainDef::parse(*bytes);
    if (!parsed) {
        engine::logError("Puppet file %s is not a puppet animation", path.c_str());
        return nullptr;
    }

    // Pictures are named relative to the file's folder.
    const std::size_t separator = path.find_last_of("/\\");
    // "pets/cat.pup" gives "pets/", and a bare "cat.pup" gives an empty prefix.
    const std::string prefix = separator == std::string::npos ? "" : path.substr(0, separator) + "/";
    for (PuppetImage& image : parsed->images) {
        image.sprite = PuppetSpriteMgr::GetInstance()->LoadPuppetSprite(prefix + image.name);
    }
    return std::make_unique<PuppetMainDef>(std::move(*parsed));
}

}  // namespace Puppet
