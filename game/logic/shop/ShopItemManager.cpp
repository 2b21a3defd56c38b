/*
 * Keeps the loaded catalogues in a tree under root_, first by kind (wearable or interior) and then
 * by type. Loading runs one reader per entry of the file tables, hangs each result into the tree
 * and then saves everything. Lookups return pointers into that same tree, so a change made through
 * them is what saveAllData() later writes. Saving and hasNewItem() walk the same tables as
 * loading, so a type outside them is not covered by either.
 */
#include "game/logic/shop/ShopItemManager.h"

#include "engine/data/PropertyList.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopInteriorDictionaryReader.h"
#include "game/logic/shop/ShopWearableDictionaryReader.h"

namespace logic::shop {

namespace {

engine::Dictionary* catalogueIn(const engine::Dictionary* group, const std::string& type) {
    return group ? group->dictionaryForKey(type) : nullptr;
}

void save(engine::Dictionary* catalogue, const char* storedName) {
    // A type without a catalogue is skipped, which leaves its file on disk as it was.
    if (catalogue) engine::plist::writeToFile(catalogue, storedCataloguePath(storedName));
}

}  // namespace

ShopItemManager* ShopItemManager::shared() {
    // The instance is never deleted, so it stays valid until the process ends.
    static ShopItemManager* instance = new ShopItemManager();
    return instance;
}

ShopItemManager::ShopItemManager() : root_(engine::Dictionary::create()) {
    // readWearableDictionary() uses this group without a null check, so it must exist from the
    // start. The interior group is created on first use.
    root_->set(DICT_WEARABLE, engine::Dictionary::create());
}

void ShopItemManager::loadAllData() {
    readWearableDictionaries();
    readInteriorDictionaries();
    // The readers merge and clean in memory only; this save makes their results permanent,
    // including the new version.
    saveAllData();
}

void ShopItemManager::saveAllData() const {
    for (const WearableCatalogueFile& file : WEARABLE_CATALOGUE_FILES) {
        save(getWearableDictionaryForType(file.type), file.fileName);
    }
    for (const InteriorCatalogueFile& file : INTERIOR_CATALOGUE_FILES) {
        save(getInteriorDictionaryForType(file.type), file.storedName);
    }
}

bool ShopItemManager::hasNewItemForType(const std::string& type) const {
    const engine::Dictionary* catalogue = getWearableDictionaryForType(type);
    // Wearables are asked first, so a type name present in both groups would mean the wearable
    // one.
    if (!catalogue) catalogue = getInteriorDictionaryForType(type);
    const engine::Dictionary* items = catalogue ? catalogue->dictionaryForKey(KEY_ITEM_DICTIONARY) : nullptr;
    if (!items) return false;
    for (const engine::Dictionary::Entry& item : *items) {
        if (isFlagSet(item.value.asDictionary(), KEY_IS_NEW_ITEM)) return true;
    }
    return false;
}

bool ShopItemManager::hasNewItem() const {
    for (const WearableCatalogueFile& file : WEARABLE_CATALOGUE_FILES) {
        if (hasNewItemForType(file.type)) return true;
    }
    for (const InteriorCatalogueFile& file : INTERIOR_CATALOGUE_FILES) {
        if (hasNewItemForType(file.type)) return true;
    }
    return false;
}

engine::Dictionary* ShopItemManager::getWearableDictionaryForType(const std::string& type) const {
    return catalogueIn(root_->dictionaryForKey(DICT_WEARABLE), type);
}

engine::Dictionary* ShopItemManager::getInteriorDictionaryForType(const std::string& type) const {
    return catalogueIn(root_->dictionaryForKey(DICT_INTERIOR), type);
}

void ShopItemManager::readWearableDictionaries() {
    for (const WearableCatalogueFile& file : WEARABLE_CATALOGUE_FILES) {
        // A wearable has the same file name in the package and in the writable folder, whereas
        // interiors name the two separately.
        readWearableDictionary(file.fileName, file.fileName, file.type);
    }
}

void ShopItemManager::readInteriorDictionaries() {
    for (const InteriorCatalogueFile& file : INTERIOR_CATALOGUE_FILES) {
        readInteriorDictionary(file.packagedPath, file.storedName, file.type);
    }
}

void ShopItemManager::readWearableDictionary(const std::string& packagedName, const std::string& storedName,
                                             const std::string& type) {
    engine::Dictionary* catalogue = ShopWearableDictionaryReader(packagedName, storedName).readCCDictionary();
    engine::Dictionary* wearables = root_->dictionaryForKey(DICT_WEARABLE);
    if (catalogue) {
        wearables->set(type, catalogue);
    } else {
        // After a failed read, a catalogue from an earlier load must not linger: lookups then give
        // null and saving skips the type.
        wearables->remove(type);
    }
}

void ShopItemManager::readInteriorDictionary(const std::string& packagedName, const std::string& storedName,
                                             const std::string& type) {
    engine::Dictionary* catalogue = ShopInteriorDictionaryReader(packagedName, storedName).readCCDictionary();
    if (catalogue) {
        interiorDictionaries()->set(type, catalogue);
    } else if (engine::Dictionary* interiors = root_->dictionaryForKey(DICT_INTERIOR)) {
        interiors->remove(type);
    }
}

// Creates the group on first need. Until then getInteriorDictionaryForType() finds no group and
// returns null.
engine::Dictionary* ShopItemManager::interiorDictionaries() {
    engine::Dictionary* interiors = root_->dictionaryForKey(DICT_INTERIOR);
    if (!interiors) {
        interiors = engine::Dictionary::create();
        root_->set(DICT_INTERIOR, interiors);
    }
    return interiors;
}

}  // namespace logic::shop
