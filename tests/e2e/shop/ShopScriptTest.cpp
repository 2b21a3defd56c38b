/*
 * Plays a written shopping script on a prepared saved game and checks the outcome from several
 * sides. While the script runs, a callback looks at the live kitchen at one chosen screenshot.
 * Once the game object is gone, the test reads the saved file, the analytics text and the names of
 * the pictures left in the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/data/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/SavedState.h"
#include "game/location/KitchenLayer.h"
#include "platform/desktop/Script.h"
#include "tests/support/GameFolder.h"
#include "tests/support/SavedGame.h"
#include "tests/support/program/InProcessGame.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStart = 1800000000;
// With the two amounts below this gives the expected final balance: 500 - 6 + 2000 = 2494.
constexpr int kCoinsBefore = 500;
constexpr int kApplePrice = 6;
constexpr int kSmallestPack = 2000;

// Looks only at the direct children of the running scene. The result is null when no scene runs or
// none of them is a kitchen; the pointer is borrowed from the scene.
KitchenLayer* kitchen() {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->children()) {
        if (auto* found = dynamic_cast<KitchenLayer*>(child)) return found;
    }
    return nullptr;
}

TEST(ShopEndToEnd, AnAppleBoughtInTheShopIsOnTheKitchenCarouselAndACoinPackRaisesTheBalance) {
    const testing_support::GameFolder folder("shop");
    // Past the tutorial, in the kitchen with no food, today's gift collected.
    ASSERT_TRUE(testing_support::SavedGame::pastTheTutorial()
                    .set(savedstate::LAST_LOCATION, 4)
                    .set(savedstate::COIN_AMOUNT, kCoinsBefore)
                    .set(savedstate::SATIETY_INDICATOR, 60)
                    .caughtUpAt(kStart)
                    .writeTo(folder.data()));
    // Lives outside the block so that it outlasts the game. If the awaited screenshot never comes,
    // it stays empty and the comparison with the apple fails.
    std::string appleOnTheCarousel;
    {
        desktop::Options options;
        options.language = "en";
        testing_support::InProcessGame game(folder, kStart, options);
        ASSERT_TRUE(game.start());
        game.play(desktop::loadScript((fs::path(TOBBLE_TEST_FIXTURES).parent_path() / "shop.script").string()),
                  [&](const desktop::ScriptCommand& command) {
                      // The callback gets the script's commands, and this name picks the one
                      // moment to inspect.
                      if (command.path != "shop-6-kitchen-apple.png") return;
                      KitchenLayer* room = kitchen();
                      ASSERT_NE(room, nullptr) << "closing the shop goes back to the kitchen";
                      const VisibleElements* shown = room->foodPager().rotator().getConsumableData();
                      ASSERT_NE(shown, nullptr);
                      appleOnTheCarousel = shown->name;
                  });
    }

    EXPECT_EQ(appleOnTheCarousel, "Apple");
    // Read after the block has ended, when the game has already been destroyed.
    engine::Retained<engine::Dictionary> saved = folder.dataFile();
    ASSERT_TRUE(saved);
    // Amounts are compared as text. The player began with no food, so one apple means exactly one
    // purchase.
    EXPECT_EQ(saved->stringForKey("CONSUMABLE_FOOD_FRUITS_Apple"), "1");
    EXPECT_EQ(saved->stringForKey("logicCoinsCoinAmount"),
              std::to_string(kCoinsBefore - kApplePrice + kSmallestPack));

    const std::string analytics = folder.analytics();
    // The quotation marks belong to the search, so a longer name that merely contains one of these
    // does not count. Order and number of occurrences are not checked.
    for (const char* event : {"\"FoodCategoryButton\"", "\"FruitsCategoryButton\"", "\"buyDollar1 offered\"",
                              "\"buyDollar1 bought\""}) {
        EXPECT_NE(analytics.find(event), std::string::npos) << event << " in " << analytics;
    }
    for (int shot = 1; shot <= 9; ++shot) {
        bool found = false;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            // The hyphen after the number keeps shot 1 from being satisfied by a name beginning
            // with shop-10.
            found |= entry.path().filename().string().starts_with("shop-" + std::to_string(shot) + "-");
        }
        EXPECT_TRUE(found) << "screenshot " << shot;
    }
}

}  // namespace
