/*
 * Checks the game's real goods catalogue for content mistakes rather than testing the code that
 * loads it. The helpers gather the goods of one category, or of all food categories in a row, and
 * the tests then compare prices, pictures and effects across them. Several expectations tie the
 * data to other parts of the game, such as the fixed positions of the tutorial's gifts, so
 * reordering the catalogue can break them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/data/FileUtils.h"
#include "game/location/KitchenLayer.h"
#include "game/logic/Goods.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

// The packaged catalogue as the rooms and shop lists read it.
class GoodsContentTest : public testing::Test {
protected:
    // An unknown category has size -1, so the loop does not run and the result is an empty list
    // rather than an error.
    std::vector<const VisibleElements*> category(int number) const {
        std::vector<const VisibleElements*> goods;
        for (int i = 0; i < catalogue.GetCategoriesSize(number); ++i)
            goods.push_back(catalogue.GetDescription(number, i));
        return goods;
    }
    // The kitchen's carousel: every food category in turn.
    std::vector<const VisibleElements*> foods() const {
        // Categories are joined in the order given by CategoriesForConsumableType, so a position
        // in this list can be compared with a kitchen food index.
        std::vector<const VisibleElements*> all;
        for (int number : Goods::CategoriesForConsumableType(Goods::CONSUMABLE_FOOD)) {
            for (const VisibleElements* good : category(number)) all.push_back(good);
        }
        return all;
    }

    // Declared before the catalogue so that it is constructed first: loading goods also looks at
    // the saved unlock file, which must be the sandbox's.
    testing_support::SavedStateSandbox sandbox;
    Goods catalogue{Goods::ImagePath.c_str(), Goods::FILE_NAME};
};

TEST_F(GoodsContentTest, EveryCategoryOffersAtLeastFiveGoodsWithPicturesAndUniqueNames) {
    // One set serves all seven categories, so a name may not be repeated in a different category
    // either.
    std::set<std::string> names;
    for (int number = 0; number < 7; ++number) {
        EXPECT_GE(catalogue.GetCategoriesSize(number), 5) << "category " << number;
        for (const VisibleElements* good : category(number)) {
            EXPECT_TRUE(engine::FileUtils::shared().isFileExist(good->picturePath)) << good->picturePath;
            EXPECT_TRUE(names.insert(good->name).second) << good->name << " twice: stock keys would collide";
            EXPECT_GT(good->price, 0) << good->name;
            // Both unlock values are set or neither is. A good with a price for unlocking but no
            // level, or the reverse, fails.
            EXPECT_EQ(good->unlockPrice > 0, good->unlockLevel > 0) << good->name;
        }
    }
    // Confirms that category 6 is the last one, so the loop above has left none out.
    EXPECT_EQ(catalogue.GetCategoriesSize(7), -1);
}

TEST_F(GoodsContentTest, TheTutorialsGiftsExist) {
    // A fatal check, because the next expectation indexes the list directly.
    ASSERT_GT(foods().size(), static_cast<std::size_t>(KitchenLayer::TUTORIAL_FOOD_INDEX));
    // The kitchen gives two bananas, also now that more drinks stand before the fruits.
    EXPECT_EQ(foods()[KitchenLayer::TUTORIAL_FOOD_INDEX]->name, "Banana");
    ASSERT_NE(catalogue.GetDescription(Goods::CATEGORY_POTIONS, 1), nullptr);
    EXPECT_GE(catalogue.GetDescription(Goods::CATEGORY_POTIONS, 1)->health,
              40);  // cures the tutorial's sick pet
}

TEST_F(GoodsContentTest, TheEnergyPotionUsesThePictureOfTheLowEnergyScreen) {
    const std::vector<const VisibleElements*> potions = category(Goods::CATEGORY_POTIONS);
    // Compares only the end of the path, since its beginning depends on where the package is
    // located.
    auto energy = std::find_if(potions.begin(), potions.end(), [](const VisibleElements* good) {
        return good->picturePath.ends_with("/shop/temp_goods/PotionEnergy.png");
    });
    // Must stop the test when nothing was found, as the iterator is dereferenced next.
    ASSERT_NE(energy, potions.end());
    EXPECT_GE((*energy)->energy, 40);
}

TEST_F(GoodsContentTest, EffectsMakeSense) {
    // The most filling drink sets the bar for every meal. If it gave 10, a meal with 10 would fail
    // and one with 11 would pass.
    int fullestDrink = 0;
    for (const VisibleElements* drink : category(Goods::CATEGORY_DRINKS))
        fullestDrink = std::max(fullestDrink, drink->satiety);
    for (int meal : {Goods::CATEGORY_FAST_FOOD, Goods::CATEGORY_SPECIALS}) {
        for (const VisibleElements* good : category(meal))
            EXPECT_GT(good->satiety, fullestDrink) << good->name;
    }
    for (const VisibleElements* sweet : category(Goods::CATEGORY_SWEETS)) {
        // Sweets neither heal nor harm, and they have to please more than they fill.
        EXPECT_EQ(sweet->health, 0) << sweet->name;
        EXPECT_GT(sweet->fun, sweet->satiety) << sweet->name;
    }
    for (const VisibleElements* potion : category(Goods::CATEGORY_POTIONS))
        EXPECT_GT(potion->health, 0) << potion->name;
    // Fruits and vegetables must each improve health at least a little, like the potions above.
    for (int healthy : {Goods::CATEGORY_FRUITS, Goods::CATEGORY_VEGETABLES}) {
        for (const VisibleElements* good : category(healthy)) EXPECT_GT(good->health, 0) << good->name;
    }
}

}  // namespace
