#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Dictionary.h"

namespace logic::shop {

// The catalogue of clothes and furniture together with what the player owns and uses. The
// dictionaries it hands out are the live shared data: a screen that changes a flag changes what
// every screen, room and the pet see, and makes it permanent with saveAllData().
class ShopItemManager {
public:
    static constexpr const char* DICT_WEARABLE = "DICT_WEARABLE";
    static constexpr const char* DICT_INTERIOR = "DICT_INTERIOR";

    static ShopItemManager* shared();

    ShopItemManager();
    ShopItemManager(const ShopItemManager&) = delete;
    ShopItemManager& operator=(const ShopItemManager&) = delete;

    // Reads all 25 types, then writes every stored copy, so that after each start the stored copies
    // exist and carry the packaged version.
    void loadAllData();
    // Writes every catalogue held to its stored copy, each file replaced atomically.
    void saveAllData() const;

    // Some item of the type (wearable or interior) has not been looked at in the shop yet.
    bool hasNewItemForType(const std::string& type) const;
    // ... of any type.
    bool hasNewItem() const;

    // Null when no catalogue is held under that type (also for a type of the other kind).
    engine::Dictionary* getWearableDictionaryForType(const std::string& type) const;
    engine::Dictionary* getInteriorDictionaryForType(const std::string& type) const;

    void readWearableDictionaries();
    void readInteriorDictionaries();
    void readWearableDictionary(const std::string& packagedName, const std::string& storedName,
                                const std::string& type);
    void readInteriorDictionary(const std::string& packagedName, const std::string& storedName,
                                const std::string& type);

private:
    engine::Dictionary* interiorDictionaries();

    engine::Retained<engine::Dictionary> root_;
};

}  // namespace logic::shop
