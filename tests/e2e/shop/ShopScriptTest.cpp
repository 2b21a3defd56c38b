#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Clock.h"
#include "engine/data/Dictionary.h"
#include "engine/data/PropertyList.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "game/location/KitchenLayer.h"
#include "platform/desktop/DesktopProgram.h"
#include "platform/desktop/Script.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStart = 1800000000;
constexpr int kCoinsBefore = 500;
constexpr int kApplePrice = 6;
constexpr int kSmallestPack = 2000;

// A saved game past the tutorial, in the kitchen with no food, today's gift collected.
void writeSavedGame(const fs::path& file) {
    std::ofstream(file) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>tutorialCompleted</key><true/>
	<key>LAST_LOCATION</key><integer>4</integer>
	<key>SETTING_KEY_LEVEL</key><integer>1</integer>
	<key>SETTING_KEY_LAST_LEVEL</key><integer>1</integer>
	<key>SETTING_KEY_EXP</key><integer>5</integer>
	<key>logicCoinsCoinAmount</key><integer>)"
                        << kCoinsBefore << R"(</integer>
	<key>SETTINGS_KEY_LAST_TIME_DAILY_REWARD_GIVEN</key><integer>)"
                        << kStart << R"(</integer>
	<key>UPDATER_SERVICE_LAST_UPDATE_TIME</key><integer>)"
                        << kStart << R"(</integer>
	<key>FUN_INDICATOR_DOUBLE</key><real>80</real>
	<key>SATIETY_INDICATOR_DOUBLE</key><real>60</real>
	<key>HEALTH_INDICATOR_DOUBLE</key><real>80</real>
	<key>ENERGY_INDICATOR_DOUBLE</key><real>80</real>
</dict>
</plist>
)";
}

KitchenLayer* kitchen() {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->children()) {
        if (auto* found = dynamic_cast<KitchenLayer*>(child)) return found;
    }
    return nullptr;
}

TEST(ShopEndToEnd, AnAppleBoughtInTheShopIsOnTheKitchenCarouselAndACoinPackRaisesTheBalance) {
    const fs::path folder = fs::temp_directory_path() / ("tobble-shop-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    const fs::path settings = folder / "data" / "settings.plist";
    writeSavedGame(settings);
    const fs::path previousDirectory = fs::current_path();
    fs::current_path(folder);  // where the script's screenshots land
    engine::Clock::fix(kStart);

    desktop::Options options;
    options.headless = true;
    options.dataDir = (folder / "data").string();
    options.packageDir = TOBBLE_PACKAGE_DIR;
    options.language = "en";
    desktop::DesktopProgram program(options);
    ASSERT_TRUE(program.start());
    const desktop::ParsedScript script =
        desktop::loadScript((fs::path(TOBBLE_TEST_FIXTURES).parent_path() / "shop.script").string());
    ASSERT_TRUE(script.ok()) << script.error;

    desktop::ScriptPlayer player(program, engine::Director::shared());
    std::string appleOnTheCarousel;
    for (const desktop::ScriptCommand& command : script.commands) {
        EXPECT_TRUE(player.play(command)) << "line " << command.line;
        if (command.path == "shop-6-kitchen-apple.png") {
            KitchenLayer* room = kitchen();
            ASSERT_NE(room, nullptr) << "closing the shop goes back to the kitchen";
            const VisibleElements* shown = room->foodPager().rotator().getConsumableData();
            ASSERT_NE(shown, nullptr);
            appleOnTheCarousel = shown->name;
        }
    }
    program.close();
    engine::Clock::useSystemTime();
    fs::current_path(previousDirectory);

    EXPECT_EQ(appleOnTheCarousel, "Apple");
    engine::Retained<engine::Dictionary> saved = engine::plist::dictionaryFromFile(settings.string());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->stringForKey("CONSUMABLE_FOOD_FRUITS_Apple"), "1");
    EXPECT_EQ(saved->stringForKey("logicCoinsCoinAmount"),
              std::to_string(kCoinsBefore - kApplePrice + kSmallestPack));

    std::stringstream analytics;
    analytics << std::ifstream(folder / "data" / "analytics.jsonl").rdbuf();
    for (const char* event : {"\"FoodCategoryButton\"", "\"FruitsCategoryButton\"", "\"buyDollar1 offered\"",
                              "\"buyDollar1 bought\""}) {
        EXPECT_NE(analytics.str().find(event), std::string::npos) << event << " in " << analytics.str();
    }
    for (int shot = 1; shot <= 9; ++shot) {
        bool found = false;
        for (const auto& entry : fs::directory_iterator(folder)) {
            found |= entry.path().filename().string().starts_with("shop-" + std::to_string(shot) + "-");
        }
        EXPECT_TRUE(found) << "screenshot " << shot;
    }
    fs::remove_all(folder);
}

}  // namespace
