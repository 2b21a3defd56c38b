/*
 * Tests Rotator, which walks through the goods of one consumable type and keeps their stock counts
 * in the settings. An index runs across all categories of the type, and each item's count is
 * stored under a key made from its type, category and name. The tests write counts straight into
 * the settings and then check stepping, the search for items in stock, and the limits on changes.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/data/SettingsStore.h"
#include "game/location/Rotator.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

// The game's own catalogue: 35 foods in six categories, then 6 potions.
class RotatorTest : public testing::Test {
protected:
    // Bypasses the Rotator's own limits, which lets a test store values such as 150 or -3 that
    // increaseConsumable would not produce.
    void setCounts(const std::map<int, int>& counts) {
        for (const auto& [index, count] : counts) {
            engine::SettingsStore::shared().setInteger(food->getSettingsKey(index), count);
        }
    }

    // Has to come before the Rotator, whose settings must be those of the sandbox from the start.
    testing_support::SavedStateSandbox sandbox;
    std::unique_ptr<Rotator> food = Rotator::createWithConsumableType(Goods::CONSUMABLE_FOOD);
};

TEST_F(RotatorTest, TypesKeepTheirCategoriesInCatalogueOrder) {
    // With 48 foods the valid indexes are 0 to 47, so 48 below is the first one past the end.
    ASSERT_EQ(food->containerSize(), 48);
    EXPECT_EQ(food->getConsumableData(0)->name, "Water");
    // The goods added after the first ones stand at the end of their categories.
    EXPECT_EQ(food->getConsumableData(7)->name, "Milkshake");
    EXPECT_EQ(food->getConsumableData(12)->name, "Banana");
    EXPECT_EQ(food->getConsumableData(47)->category, Goods::CATEGORY_SPECIALS);
    // The name is part of the key, so renaming a good or moving it to another category makes its
    // saved stock unreachable.
    EXPECT_EQ(food->getSettingsKey(12), "CONSUMABLE_FOOD_FRUITS_Banana");
    EXPECT_EQ(food->getSettingsKey(48), "");
    EXPECT_EQ(food->getConsumableData(48), nullptr);

    auto potions = Rotator::createWithConsumableType(Goods::CONSUMABLE_POTIONS);
    ASSERT_EQ(potions->containerSize(), 7);
    EXPECT_EQ(potions->getSettingsKey(1), "CONSUMABLE_POTIONS_Healing potion");
    // Without an index the call refers to the current item, which is the first one in a new
    // Rotator.
    EXPECT_NE(potions->getConsumablePicturePath().find("shop/temp_goods/PotionEnergy.png"),
              std::string::npos);

    testing_support::LogCapture log;
    // An unknown type empties the Rotator instead of keeping the potions. Every later query must
    // then cope with having no current item.
    potions->restrictToConsumableType("CONSUMABLE_SHOES");
    EXPECT_TRUE(log.contains("unknown consumable type"));
    EXPECT_EQ(potions->containerSize(), 0);
    EXPECT_EQ(potions->getConsumableData(), nullptr);
    EXPECT_EQ(potions->getConsumablePicturePath(), "");
    EXPECT_FALSE(potions->nextConsumable());
    EXPECT_FALSE(potions->hasNextUsableConsumable());
}

TEST_F(RotatorTest, SteppingStopsAtTheEnds) {
    EXPECT_FALSE(food->previousConsumable());
    EXPECT_EQ(food->getConsumableIndex(), 0);
    food->setToLast();
    EXPECT_FALSE(food->nextConsumable());
    EXPECT_EQ(food->getConsumableIndex(), 47);
    EXPECT_TRUE(food->previousConsumable());
    EXPECT_EQ(food->getConsumableIndex(), 46);
    // An index below the range is brought up to 0 and not ignored, since the position was 46
    // before.
    food->setToIndex(-4);
    EXPECT_EQ(food->getConsumableIndex(), 0);
}

TEST_F(RotatorTest, UsableSearchSkipsEmptyItems) {
    // Item 9 has a stored count of zero and must be passed over just like items without an entry.
    setCounts({{2, 1}, {5, 3}, {9, 0}, {20, 99}});
    struct Case {
        int current;
        int next;
        int previous;
    };
    // From 3, which is itself empty, the search finds 5 ahead and 2 behind. Where nothing is found
    // the current index comes back, as from 20 forwards or from 0 backwards.
    for (Case c :
         {Case{0, 2, 0}, Case{2, 5, 2}, Case{3, 5, 2}, Case{5, 20, 2}, Case{20, 20, 5}, Case{47, 47, 20}}) {
        food->setToIndex(c.current);
        EXPECT_EQ(food->getNextUsableConsumableIndex(), c.next) << "from " << c.current;
        EXPECT_EQ(food->getPreviousUsableConsumableIndex(), c.previous) << "from " << c.current;
        // Getting the current index back is the sign that there is no other item, and the
        // yes-or-no query has to agree with it.
        EXPECT_EQ(food->hasNextUsableConsumable(), c.next != c.current);
        EXPECT_EQ(food->hasPreviousUsableConsumable(), c.previous != c.current);
    }
}

TEST_F(RotatorTest, CountsStayWithinTheStockBoundsAndAreStoredAtOnce) {
    struct Case {
        int stored;
        int change;
        int expected;
    };
    // Stock stays between 0 and 99. A stored value is corrected before the change is added: -3
    // counts as 0, so adding 1 gives 1 and not -2.
    for (Case c : {Case{0, 2, 2}, Case{98, 1, 99}, Case{98, 5, 99}, Case{1, -1, 0}, Case{1, -5, 0},
                   Case{150, 0, 99}, Case{-3, 1, 1}}) {
        setCounts({{12, c.stored}});
        food->setToIndex(12);
        food->increaseConsumable(c.change);
        EXPECT_EQ(food->consumableCount(), c.expected) << c.stored << " + " << c.change;
        // Restores the starting count, because the increase above has already been saved.
        setCounts({{12, c.stored}});
        // Taking away a negative amount adds, so 98 less -5 ends at 99 as before. This form names
        // the item explicitly instead of using the current one.
        food->decreaseConsumable(-c.change, 12);
        EXPECT_EQ(food->consumableCount(12), c.expected) << c.stored << " - " << -c.change;
    }
    sandbox.restart();
    // The last case left 1 in stock. The default of -1 would appear if the restart had lost the
    // entry.
    EXPECT_EQ(engine::SettingsStore::shared().getInteger("CONSUMABLE_FOOD_FRUITS_Banana", -1), 1);
}

}  // namespace
