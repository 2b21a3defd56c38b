/*
 * Builds the records of the goods from the package catalogue and the player's unlock file, then
 * hands them out by category and position. The constructor loads both dictionaries and runs
 * readGoods, which sorts the goods into one list per category; the getters only read those lists.
 * UnlockItem changes the unlock dictionary and its file but not the records already built.
 * ApplyEffects needs no instance: it passes a good's values to the shared meters and the
 * experience.
 */
#include "game/logic/Goods.h"

#include <array>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PropertyList.h"
#include "game/app/PackageFiles.h"
#include "game/app/SavedState.h"
#include "game/logic/Coins.h"
#include "game/logic/LevelData.h"
#include "game/logic/indicator/IndicatorManager.h"

const std::string Goods::ImagePath = "shop/temp_goods/";

namespace {

// Sane bounds for outside data: far above any real catalogue, low enough that a wrong number
// cannot make the game build millions of empty records.
constexpr int kMaxGoods = 10000;
constexpr int kMaxCategories = 64;
// Stored in the unlock file under a good's number. UnlockItem writes it and readGoods looks for
// it; Player writes the same value as text into the same file.
constexpr int kUnlockedMark = -1;

// The position in the array is the category number, so the order has to follow the CATEGORY_
// constants: 0 is drinks, 6 is potions.
constexpr std::array<const char*, 7> kCategoryNames{
    Goods::CONSUMABLE_FOOD_DRINKS, Goods::CONSUMABLE_FOOD_FRUITS,   Goods::CONSUMABLE_FOOD_VEGETABLES,
    Goods::CONSUMABLE_FOOD_SWEETS, Goods::CONSUMABLE_FOOD_FASTFOOD, Goods::CONSUMABLE_FOOD_SPECIALS,
    Goods::CONSUMABLE_POTIONS};

// Every value of the catalogue is read as text; a number is its leading digits, 0 when missing.
int numberFor(const engine::Dictionary* dictionary, const std::string& key) {
    return engine::Value(dictionary->stringForKey(key)).asInt();
}

// With a maximum of 64, a count of -3 is taken as 0 and a count of 100 as 64.
int boundedCount(const engine::Dictionary* catalogue, const char* key, int maximum) {
    const int count = numberFor(catalogue, key);
    if (count < 0 || count > maximum) {
        engine::logWarning("goods catalogue: %s is %d, taken as %d", key, count, count < 0 ? 0 : maximum);
        return count < 0 ? 0 : maximum;
    }
    return count;
}

}  // namespace

// The two group names are tested first, then the single names by position, so
// CONSUMABLE_FOOD_SWEETS gives {3}. The food group ends at 5; potions come only with CONSUMABLE or
// under their own name.
std::vector<int> Goods::CategoriesForConsumableType(const std::string& type) {
    if (type == CONSUMABLE_FOOD) return {0, 1, 2, 3, 4, 5};
    if (type == CONSUMABLE) return {0, 1, 2, 3, 4, 5, 6};
    for (int category = 0; category < static_cast<int>(kCategoryNames.size()); ++category) {
        if (type == kCategoryNames[category]) return {category};
    }
    return {};
}

std::string Goods::CategoryName(int category) {
    if (category < 0 || category >= static_cast<int>(kCategoryNames.size())) return "";
    return kCategoryNames[category];
}

// The same file name is used twice: under the package directory it is the catalogue, in the
// writable folder it holds the unlock marks. A dictionary that cannot be read is replaced by an
// empty one, so readGoods and UnlockItem need no null checks.
Goods::Goods(const char* directory, const char* fileName)
    : unlockPath_(utility::writableFolder() + fileName) {
    const std::string cataloguePath = std::string(directory) + fileName;
    catalogue_ = engine::plist::dictionaryFromFile(utility::fullPathForFilename(cataloguePath));
    if (!catalogue_) {
        engine::logError("goods catalogue %s cannot be read; no goods are offered", cataloguePath.c_str());
        catalogue_ = engine::Dictionary::create();
    }
    if (engine::FileUtils::shared().isFileExist(unlockPath_)) {
        unlockDictionary_ = engine::plist::dictionaryFromFile(unlockPath_);
    }
    if (!unlockDictionary_) unlockDictionary_ = engine::Dictionary::create();
    readGoods();
}

void Goods::readGoods() {
    const int goodsCount = boundedCount(catalogue_, "NumberOfGoods", kMaxGoods);
    categories_.resize(boundedCount(catalogue_, "NumberOfCategories", kMaxCategories));

    // Keys count from 1 and end in the good's number, so the third good is read from "Name_3",
    // "PriceValue_3" and so on.
    for (int j = 1; j <= goodsCount; ++j) {
        const std::string n = std::to_string(j);
        auto text = [&](const char* key) { return catalogue_->stringForKey(key + n); };
        auto number = [&](const char* key) { return numberFor(catalogue_, key + n); };
        // A price that is not a whole number of coins (an edited package) would pay the buyer.
        auto coins = [&](const char* key) {
            const engine::Value* value = catalogue_->find(key + n);
            // A missing price is 0 without a warning; only one that is present but unusable is
            // logged.
            if (!value || savedstate::wholeNumber(value, 0, logic::Coins::UPPER_BOUND)) return number(key);
            engine::logWarning("goods catalogue: %s%d is %s, not a whole number from 0 to %d; 0 is taken",
                               key, j, value->asString().c_str(), logic::Coins::UPPER_BOUND);
            return 0;
        };

        auto good = std::make_unique<VisibleElements>();
        good->itemNumber = j;
        good->category = number("GoodType_");
        good->funDescription = text("FunDescription_");
        good->satietyDescription = text("SatietyDescription_");
        good->healthDescription = text("HealthDescription_");
        good->energyDescription = text("EnergyDescription_");
        good->experienceDescription = text("ExperienceDescription_");
        good->picturePath = utility::fullPathForFilename(ImagePath + text("FileName_"));
        good->fun = static_cast<std::uint8_t>(number("FunPercent_"));
        good->satiety = number("SatietyPercent_");
        good->health = static_cast<std::uint8_t>(number("HealthPercent_"));
        good->energy = static_cast<std::uint8_t>(number("EnergyPercent_"));
        good->experience = number("ExperiencePercent_");
        good->price = coins("PriceValue_");
        good->unlockPrice = coins("UnlockPriceValue_");
        good->unlockLevel = number("UnlockLevelValue_");
        good->name = text("Name_");
        // The mark is stored under the bare number, such as "12". This has to follow the reading
        // of the catalogue's level, which it overrides.
        if (engine::Value(unlockDictionary_->stringForKey(n)).asInt() == kUnlockedMark) good->unlockLevel = 0;

        // The check guards the index below. A good left out does not shift the numbers of those
        // after it: itemNumber stays the catalogue number, which the unlock file relies on.
        if (good->category < 0 || good->category >= static_cast<int>(categories_.size())) {
            engine::logWarning("goods catalogue: good %d has category %d, outside 0 to %zu; left out", j,
                               good->category, categories_.size());
            continue;
        }
        categories_[good->category].push_back(std::move(good));
    }
}

int Goods::GetCategoriesSize(const int& category) const {
    if (category < 0 || category >= static_cast<int>(categories_.size())) return -1;
    return static_cast<int>(categories_[category].size());
}

VisibleElements* Goods::GetDescription(const int& category, const int& index) const {
    const int size = GetCategoriesSize(category);
    // An unknown category has size -1, so even index 0 is refused here, before categories_ is
    // indexed.
    if (index < 0 || index >= size) return nullptr;
    return categories_[category][index].get();
}

VisibleElements* Goods::GetRowDescription(const int& category, const int& row) const {
    // Rows 0 and 1 both give index 0; row 2 gives index 1.
    return GetDescription(category, row == 0 ? 0 : row - 1);
}

// Row 0 becomes index -1 and finds nothing, unlike in GetRowDescription. The whole dictionary is
// written back, so earlier unlocks stay in the file.
void Goods::UnlockItem(int category, int row) {
    const VisibleElements* good = GetDescription(category, row - 1);
    if (!good) return;
    unlockDictionary_->set(std::to_string(good->itemNumber), std::to_string(kUnlockedMark));
    engine::plist::writeToFile(unlockDictionary_.get(), unlockPath_);
}

// Neither the stock nor the coins change here; the caller has to see to those.
void Goods::ApplyEffects(const VisibleElements& good) {
    using common::indicator::IndicatorType;
    auto* meters = logic::indicator::IndicatorManager::shared();
    meters->getIndicatorForType(IndicatorType::FUN)->increase(good.fun);
    meters->getIndicatorForType(IndicatorType::SATIETY)->increase(good.satiety);
    meters->getIndicatorForType(IndicatorType::ENERGY)->increase(good.energy);
    meters->getIndicatorForType(IndicatorType::HEALTH)->increase(good.health);
    logic::LevelData::shared()->increaseExp(good.experience);
}
