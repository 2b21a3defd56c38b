#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/logic/Goods.h"
#include "game/logic/VisibleElements.h"

// A room's carousel over one consumable type of the goods catalogue: the shown item, stepping
// through the records, and the player's stock of each, kept in the settings store between 0 and 99.
class Rotator {
public:
    static constexpr int MAX_COUNT = 99;

    static std::unique_ptr<Rotator> createWithConsumableType(const std::string& type);

    // Reads the catalogue again and keeps only the records of `type`'s categories, category by
    // category; the first becomes current. An unknown type leaves the carousel empty.
    void restrictToConsumableType(const std::string& type);

    int containerSize() const { return static_cast<int>(items_.size()); }
    int getConsumableIndex() const { return currentItem_; }
    // Null when the carousel is empty or the index is out of range.
    const VisibleElements* getConsumableData() const { return getConsumableData(currentItem_); }
    const VisibleElements* getConsumableData(int index) const;
    std::string getConsumablePicturePath() const;

    bool hasNextConsumable() const { return currentItem_ + 1 < containerSize(); }
    bool hasPreviousConsumable() const { return currentItem_ > 0; }
    // Stay put and return false at the ends.
    bool nextConsumable();
    bool previousConsumable();

    void setToFirst() { currentItem_ = 0; }
    void setToLast() { currentItem_ = containerSize() > 0 ? containerSize() - 1 : 0; }
    // Negative means the first.
    void setToIndex(int index) { currentItem_ = index < 0 ? 0 : index; }

    // "<category name>_<good name>"; "" for an index out of range.
    std::string getSettingsKey() const { return getSettingsKey(currentItem_); }
    std::string getSettingsKey(int index) const;

    int consumableCount() const { return consumableCount(currentItem_); }
    int consumableCount(int index) const;

    // The nearest index after (before) the current one with a count above 0; the current index
    // when there is none.
    int getNextUsableConsumableIndex() const;
    int getPreviousUsableConsumableIndex() const;
    bool hasNextUsableConsumable() const { return getNextUsableConsumableIndex() != currentItem_; }
    bool hasPreviousUsableConsumable() const { return getPreviousUsableConsumableIndex() != currentItem_; }

    // Each stores the new count, kept within 0 and MAX_COUNT, at once.
    void increaseConsumable(int amount) { increaseConsumable(amount, currentItem_); }
    void increaseConsumable(int amount, int index);
    void decreaseConsumable(int amount) { increaseConsumable(-amount, currentItem_); }
    void decreaseConsumable(int amount, int index) { increaseConsumable(-amount, index); }

private:
    std::vector<const VisibleElements*> items_;
    int currentItem_ = 0;
    std::unique_ptr<Goods> goods_;
};
