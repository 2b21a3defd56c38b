/*
 * Builds named frames from sprite sheet lists and finds the frame for a package picture through an
 * index of sheets. Loading a sheet resolves the list's path, gets one texture from the texture
 * cache, then checks each entry on its own. A stored frame remembers its list's full path, so a
 * sheet's frames can be removed together. Frames hold references to their textures, so trimming
 * goes in step with the texture cache: count the idle frames, let it trim, then drop those whose
 * texture went.
 */
#include "engine/render/SpriteFrameCache.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/data/Array.h"
#include "engine/data/Dictionary.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr const char* kSheetIndex = "sheets/index.plist";

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// A whole number of the frame's entry; an optional one gives `fallback` when it is absent.
std::optional<int> pixelCount(const Dictionary& entry, const char* key, std::optional<int> fallback = {}) {
    const Value* value = entry.find(key);
    // Only an absent key takes the fallback. A value that is present but wrong gives nothing, so a
    // trimX of -1 rejects the frame instead of counting as 0.
    if (!value) return fallback;
    if (!value->isInteger() || value->asInt64() < 0 || value->asInt64() > Image::kMaxSide)
        return std::nullopt;
    return value->asInt();
}

// The optional list of rectangles under `key`, each within a frame of `width` by `height`; false
// when it is malformed.
bool readAreas(const Dictionary& entry, const char* key, int width, int height, std::vector<Rect>& areas) {
    const Value* list = entry.find(key);
    if (!list) return true;
    if (!list->asArray()) return false;
    for (const Value& value : *list->asArray()) {
        const Dictionary* area = value.asDictionary();
        if (!area) return false;
        const auto x = pixelCount(*area, "x"), y = pixelCount(*area, "y");
        const auto w = pixelCount(*area, "w"), h = pixelCount(*area, "h");
        // All four numbers are required. An area may touch the frame's edge: x 4 with w 60 fits a
        // width of 64, w 61 does not.
        if (!x || !y || !w || !h || *x + *w > width || *y + *h > height) return false;
        areas.emplace_back(*x, *y, *w, *h);
    }
    return true;
}

// The frame an entry describes, or null with the reason in `problem`.
SpriteFrame* frameFromEntry(const Value& value, Texture2D* texture, std::string& problem) {
    const Dictionary* entry = value.asDictionary();
    if (!entry) {
        problem = "not a dictionary";
        return nullptr;
    }
    const auto x = pixelCount(*entry, "x"), y = pixelCount(*entry, "y");
    const auto w = pixelCount(*entry, "w"), h = pixelCount(*entry, "h");
    if (!x || !y || !w || !h || *w == 0 || *h == 0) {
        problem = "needs whole numbers x, y, w and h (w and h above 0)";
        return nullptr;
    }
    if (*x + *w > texture->pixelsWide() || *y + *h > texture->pixelsHigh()) {
        problem = "rectangle reaches past the texture";
        return nullptr;
    }
    const auto originalWidth = pixelCount(*entry, "originalWidth", *w);
    const auto originalHeight = pixelCount(*entry, "originalHeight", *h);
    const auto trimX = pixelCount(*entry, "trimX", 0), trimY = pixelCount(*entry, "trimY", 0);
    if (!originalWidth || !originalHeight || !trimX || !trimY || *trimX + *w > *originalWidth ||
        *trimY + *h > *originalHeight) {
        problem = "trim does not fit in the original size";
        return nullptr;
    }
    // The list measures trimY down from the top, while the frame's offset goes up from the bottom,
    // so y is what was cut off below: original height 70, trimY 2 and h 64 give 70 - 2 - 64 = 4.
    const Vec2 trimOffset{static_cast<float>(*trimX), static_cast<float>(*originalHeight - *trimY - *h)};
    const Value* opaque = entry->find("opaque");
    std::vector<Rect> opaqueAreas, clearAreas;
    if (!readAreas(*entry, "opaqueAreas", *w, *h, opaqueAreas) ||
        !readAreas(*entry, "clearAreas", *w, *h, clearAreas)) {
        problem = "opaque or clear areas are not rectangles x, y, w, h within the frame";
        return nullptr;
    }
    SpriteFrame* frame =
        SpriteFrame::create(texture, Rect(*x, *y, *w, *h), trimOffset,
                            Size(static_cast<float>(*originalWidth), static_cast<float>(*originalHeight)),
                            opaque && opaque->isBool() && opaque->asBool());
    if (frame) frame->setAreas(std::move(opaqueAreas), std::move(clearAreas));
    return frame;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    // Never destroyed, like the texture cache whose textures the frames hold.
    static SpriteFrameCache* cache = new SpriteFrameCache;
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath) {
    return addSpriteFramesWithFile(plistPath, "");
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath) {
    const std::string listPath = FileUtils::shared().fullPathForFilename(plistPath);
    if (listPath.empty()) return false;
    if (!FileUtils::shared().isFileExist(listPath)) {
        logWarning("sprite sheet %s: file not found", plistPath.c_str());
        return false;
    }
    Dictionary* sheet = plist::dictionaryFromFile(listPath);
    Dictionary* frames = sheet ? sheet->dictionaryForKey("frames") : nullptr;
    if (!frames) {
        logWarning("sprite sheet %s: no \"frames\" dictionary", plistPath.c_str());
        return false;
    }
    // A texture path passed in is used as given; a name from the list is joined to the list's
    // folder, so "a.png" in "/pkg/sheets/a.plist" becomes "/pkg/sheets/a.png".
    std::string pictureName = texturePath;
    if (pictureName.empty()) {
        const std::string named = sheet->stringForKey("texture");
        if (named.empty()) {
            logWarning("sprite sheet %s: no \"texture\" named", plistPath.c_str());
            return false;
        }
        pictureName = folderOf(listPath) + named;
    }
    Texture2D* texture = TextureCache::shared().addImage(pictureName);
    if (!texture) {
        logWarning("sprite sheet %s: texture %s cannot be loaded", plistPath.c_str(), pictureName.c_str());
        return false;
    }
    // The failing returns all come before this loop, so a false result leaves frames_ unchanged.
    // Skipped entries do not turn the result false.
    for (const Dictionary::Entry& entry : *frames) {
        std::string problem;
        if (SpriteFrame* frame = frameFromEntry(entry.value, texture, problem)) {
            frames_[entry.key] = Entry{frame, listPath};
        } else {
            logWarning("sprite sheet %s: frame \"%s\" skipped: %s", plistPath.c_str(), entry.key.c_str(),
                       problem.c_str());
        }
    }
    return true;
}

// A null frame is ignored. The empty sheet path keeps a frame added by hand out of removal by
// sheet, which returns early on an empty path.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = Entry{frame, ""};
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.frame.get();
}

SpriteFrame* SpriteFrameCache::frameForPicture(const std::string& path) {
    FileUtils& files = FileUtils::shared();
    const std::string root = files.packageRoot();
    // Read once per package root. indexRead_ is set even when there is no index, so a missing one
    // is not looked for on each call; a changed root clears the map and reads again.
    if (!indexRead_ || indexRoot_ != root) {
        indexRead_ = true;
        indexRoot_ = root;
        sheetOfPicture_.clear();
        const std::string indexPath = files.fullPathForFilename(kSheetIndex);
        if (Dictionary* index =
                files.isFileExist(indexPath) ? plist::dictionaryFromFile(indexPath) : nullptr) {
            for (const Dictionary::Entry& entry : *index) {
                if (entry.value.isString()) sheetOfPicture_[entry.key] = entry.value.asString();
            }
        }
    }
    std::string relative = path;
    // Index keys are relative to the package, so a full path loses the root and its slash: with
    // root "/pkg", "/pkg/hud/a.png" drops 5 characters and becomes "hud/a.png".
    if (!root.empty() && relative.starts_with(root + "/")) relative.erase(0, root.size() + 1);
    if (auto sheet = sheetOfPicture_.find(relative); sheet != sheetOfPicture_.end()) {
        // A frame already stored under this name wins, even one added by hand; loading the sheet
        // first could replace it.
        if (SpriteFrame* frame = spriteFrameByName(relative)) return frame;
        // The sheet's frames are added on first use, and again after they were removed.
        if (addSpriteFramesWithFile(sheet->second)) {
            if (SpriteFrame* frame = spriteFrameByName(relative)) return frame;
        }
    }
    // Reached when the index does not name the picture, or its sheet did not supply the frame. The
    // frame made here is not stored in frames_.
    Texture2D* texture = TextureCache::shared().addImage(path);
    return texture ? SpriteFrame::create(texture, Rect{{}, texture->pixelSize()}) : nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
    const std::string listPath = FileUtils::shared().fullPathForFilename(plistPath);
    if (listPath.empty()) return;
    std::erase_if(frames_, [&](const auto& entry) { return entry.second.sheet == listPath; });
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of 1 is the cache's own reference. A frame stored under two names has at least 2, so
    // it stays.
    std::erase_if(frames_, [](const auto& entry) { return entry.second.frame->referenceCount() == 1; });
}

void SpriteFrameCache::trimTexturesToBudget() {
    TextureCache& textures = TextureCache::shared();
    std::unordered_map<const Texture2D*, std::uint32_t> idleFrames;
    for (const auto& [name, entry] : frames_) {
        if (entry.frame->referenceCount() == 1 && entry.frame->texture())
            ++idleFrames[entry.frame->texture()];
    }
    // The texture cache treats a texture as idle when its reference count is 1 plus this number.
    // With 30 idle frames that is 31. If a sprite holds one of those frames, the number is 29, the
    // count is still 31, and the texture stays.
    textures.trimToBudget([&](const Texture2D& texture) {
        auto found = idleFrames.find(&texture);
        return found == idleFrames.end() ? 0u : found->second;
    });
    // Has to follow the trim, which decides the textures that go. The frames still hold
    // references, so a texture the cache has just dropped is alive here until its last frame is
    // erased.
    std::erase_if(frames_, [&](const auto& entry) {
        const SpriteFrame& frame = *entry.second.frame;
        return frame.referenceCount() == 1 && !(frame.texture() && textures.holds(*frame.texture()));
    });
}

void SpriteFrameCache::removeAllSpriteFrames() { frames_.clear(); }

}  // namespace engine
