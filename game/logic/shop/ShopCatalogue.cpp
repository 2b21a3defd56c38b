/*
 * Finds the stored catalogue of an item type by walking the two constant tables, and reads and
 * writes the text flags inside catalogue records.
 */
#include "game/logic/shop/ShopCatalogue.h"

#include "engine/data/Dictionary.h"
#include "game/app/PackageFiles.h"

namespace logic::shop {

std::string storedCataloguePath(const std::string& storedName) {
    std::string path = utility::writableFolder();
    // The empty test must come first, since back() on an empty string is undefined; an empty
    // folder gives "/" plus the name.
    if (path.empty() || path.back() != '/') path += '/';
    return path + storedName;
}

const char* storedCatalogueName(std::string_view type) {
    for (const WearableCatalogueFile& file : WEARABLE_CATALOGUE_FILES) {
        if (type == file.type) return file.fileName;
    }
    for (const InteriorCatalogueFile& file : INTERIOR_CATALOGUE_FILES) {
        if (type == file.type) return file.storedName;
    }
    // Test for null before building a std::string from the result.
    return nullptr;
}

bool isCatalogueFileName(std::string_view name) {
    for (const WearableCatalogueFile& file : WEARABLE_CATALOGUE_FILES) {
        if (name == file.fileName) return true;
    }
    for (const InteriorCatalogueFile& file : INTERIOR_CATALOGUE_FILES) {
        if (name == file.storedName) return true;
    }
    return false;
}

bool isFlagSet(const engine::Dictionary* record, std::string_view key) {
    return record && record->stringForKey(key) == FLAG_TRUE;
}

void setFlag(engine::Dictionary* record, std::string_view key, bool set) {
    if (record) record->set(std::string(key), set ? FLAG_TRUE : FLAG_FALSE);
}

// Not the inverse of isFlagSet: with a null record or missing key both return false, while a
// stored "false" gives true here.
bool holdsOtherThanTrue(const engine::Dictionary* record, std::string_view key) {
    if (!record) return false;
    const engine::Value* value = record->find(key);
    if (!value || value->isEmpty() || value->isDictionary() || value->isArray()) return false;
    return value->asString() != FLAG_TRUE;
}

}  // namespace logic::shop
