/*
 * Steps through a flat list of catalogue records with one current index, and keeps the player's
 * stock in the settings store. Counts are not cached: each query builds the item's key from its
 * category and name and reads the store again. Out of range positions yield a null record, then an
 * empty key, then a count of 0.
 */
#include "game/location/Rotator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/app/SavedState.h"
#include "game/app/UserDefaults.h"

std::unique_ptr<Rotator> Rotator::createWithConsumableType(const std::string& type) {
    auto rotator = std::make_unique<Rotator>();
    rotator->restrictToConsumableType(type);
    return rotator;
}

void Rotator::restrictToConsumableType(const std::string& type) {
    // Cleared before the catalogue is replaced, because these pointers were obtained from the old
    // one.
    items_.clear();
    goods_ = std::make_unique<Goods>(Goods::ImagePath.c_str(), Goods::FILE_NAME);
    const std::vector<int> categories = Goods::CategoriesForConsumableType(type);
    if (categories.empty()) engine::logWarning("rotator: unknown consumable type \"%s\"", type.c_str());
    for (int category : categories) {
        const int size = goods_->GetCategoriesSize(category);
        for (int index = 0; index < size; ++index) items_.push_back(goods_->GetDescription(category, index));
    }
    setToFirst();
}

const VisibleElements* Rotator::getConsumableData(int index) const {
    // setToIndex() has no upper limit, so the current index can lie past the end as well; this
    // check covers it.
    if (index < 0 || index >= containerSize()) return nullptr;
    return items_[index];
}

std::string Rotator::getConsumablePicturePath() const {
    const VisibleElements* item = getConsumableData();
    return item ? item->picturePath : "";
}

bool Rotator::nextConsumable() {
    if (!hasNextConsumable()) return false;
    ++currentItem_;
    return true;
}

bool Rotator::previousConsumable() {
    if (!hasPreviousConsumable()) return false;
    --currentItem_;
    return true;
}

std::string Rotator::getSettingsKey(int index) const {
    const VisibleElements* item = getConsumableData(index);
    if (!item) return "";
    return savedstate::goodStockKey(Goods::CategoryName(item->category), item->name);
}

int Rotator::consumableCount(int index) const {
    const std::string key = getSettingsKey(index);
    if (key.empty()) return 0;
    // Clamped on reading too: a stored 150 counts as 99 and -3 as 0. An item never stored starts
    // from the default stock.
    return std::clamp(utility::UserDefaults::getIntegerForKey(key, savedstate::GOOD_STOCK_DEFAULT), 0,
                      MAX_COUNT);
}

int Rotator::getNextUsableConsumableIndex() const {
    for (int index = currentItem_ + 1; index < containerSize(); ++index) {
        if (consumableCount(index) > 0) return index;
    }
    // Returning the current index means that nothing was found, which is how
    // hasNextUsableConsumable() reads it.
    return currentItem_;
}

int Rotator::getPreviousUsableConsumableIndex() const {
    // A current index past the end is first brought back: index 10 among 4 items starts the search
    // at 3.
    for (int index = std::min(currentItem_, containerSize()) - 1; index >= 0; --index) {
        if (consumableCount(index) > 0) return index;
    }
    return currentItem_;
}

void Rotator::increaseConsumable(int amount, int index) {
    const std::string key = getSettingsKey(index);
    if (key.empty()) return;
    // Starts from the clamped count, so 97 plus 5 stores 99, and 2 minus 5 stores 0.
    const long count = static_cast<long>(consumableCount(index)) + amount;
    utility::UserDefaults::setIntegerForKey(key, static_cast<int>(std::clamp<long>(count, 0, MAX_COUNT)));
}
