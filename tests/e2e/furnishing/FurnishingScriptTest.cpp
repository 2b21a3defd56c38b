#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Color.h"
#include "engine/data/Dictionary.h"
#include "engine/data/PropertyList.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "platform/desktop/DesktopProgram.h"
#include "platform/desktop/Script.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStart = 1800000000;
constexpr int kCoinsBefore = 5000;
// Where the sofa's right cushion and the hat's crown are in a 540 x 960 shot of the living room.
constexpr int kSofaX = 470, kSofaY = 520;
constexpr int kHatX = 270, kHatY = 580;

// Past the tutorial at level 20, in the living room, today's gift collected.
void writeSavedGame(const fs::path& file) {
    std::ofstream(file) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>tutorialCompleted</key><true/>
	<key>LAST_LOCATION</key><integer>1</integer>
	<key>SETTING_KEY_LEVEL</key><integer>20</integer>
	<key>SETTING_KEY_LAST_LEVEL</key><integer>20</integer>
	<key>SETTING_KEY_EXP</key><integer>6100</integer>
	<key>logicCoinsCoinAmount</key><integer>)"
                        << kCoinsBefore << R"(</integer>
	<key>SETTINGS_KEY_LAST_TIME_DAILY_REWARD_GIVEN</key><integer>)"
                        << kStart << R"(</integer>
	<key>UPDATER_SERVICE_LAST_UPDATE_TIME</key><integer>)"
                        << kStart << R"(</integer>
	<key>FUN_INDICATOR_DOUBLE</key><real>80</real>
	<key>SATIETY_INDICATOR_DOUBLE</key><real>80</real>
	<key>HEALTH_INDICATOR_DOUBLE</key><real>80</real>
	<key>ENERGY_INDICATOR_DOUBLE</key><real>80</real>
</dict>
</plist>
)";
}

// Plays `script` in a fresh program on the saved game in `data`.
void play(const fs::path& data, const desktop::ParsedScript& script) {
    desktop::Options options;
    options.headless = true;
    options.dataDir = data.string();
    options.packageDir = TOBBLE_PACKAGE_DIR;
    options.language = "en";
    desktop::DesktopProgram program(options);
    ASSERT_TRUE(program.start());
    desktop::ScriptPlayer player(program, engine::Director::shared());
    for (const desktop::ScriptCommand& command : script.commands) {
        EXPECT_TRUE(player.play(command)) << "line " << command.line;
    }
    program.close();
}

// The one enabled item of a stored wearable or interior catalogue, "" when none is.
std::string enabledItem(const fs::path& file, engine::Dictionary** record = nullptr) {
    engine::Retained<engine::Dictionary> root = engine::plist::dictionaryFromFile(file.string());
    if (!root) return "";
    for (const auto& entry : *root->dictionaryForKey("ItemDictionary")) {
        engine::Dictionary* item = entry.value.asDictionary();
        if (item && item->stringForKey("IsEnabled") == "true") {
            if (record) *record = item;
            return entry.key;
        }
    }
    return "";
}

void expectTealSofaAndBlueHat(const fs::path& shot) {
    engine::Retained<engine::Image> image = engine::Image::createFromFile(shot.string());
    ASSERT_TRUE(image) << shot;
    const engine::Color4B sofa = image->pixel(kSofaX, kSofaY);
    EXPECT_GT(sofa.g, sofa.r + 40) << "a teal sofa, not the red one, in " << shot;
    const engine::Color4B hat = image->pixel(kHatX, kHatY);
    EXPECT_GT(hat.b, hat.r + 60) << "a blue hat on the pet in " << shot;
    EXPECT_GT(hat.b, hat.g) << shot;
}

TEST(FurnishingEndToEnd, AHatInAChosenColourAndANewSofaShowInTheRoomAlsoAfterARestart) {
    const fs::path folder = fs::temp_directory_path() / ("tobble-furnishing-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    writeSavedGame(folder / "data" / "settings.plist");
    const fs::path previousDirectory = fs::current_path();
    fs::current_path(folder);  // where the scripts' screenshots land
    engine::Clock::fix(kStart);
    const desktop::ParsedScript buying =
        desktop::loadScript((fs::path(TOBBLE_TEST_FIXTURES).parent_path() / "furnishing.script").string());
    ASSERT_TRUE(buying.ok()) << buying.error;
    play(folder / "data", buying);
    const desktop::ParsedScript restart = desktop::parseScript("wait 1\nscreenshot furnishing-5-restart.png\n", "restart");
    ASSERT_TRUE(restart.ok()) << restart.error;
    play(folder / "data", restart);
    engine::Clock::useSystemTime();
    fs::current_path(previousDirectory);

    expectTealSofaAndBlueHat(folder / "furnishing-4-room.png");
    expectTealSofaAndBlueHat(folder / "furnishing-5-restart.png");
    EXPECT_EQ(enabledItem(folder / "data" / "InteriorLivingRoomChair.plist"), "lr_couch_teal");
    engine::Retained<engine::Dictionary> hats =
        engine::plist::dictionaryFromFile((folder / "data" / "WearableHat.plist").string());
    ASSERT_TRUE(hats);
    int worn = 0;
    for (const auto& entry : *hats->dictionaryForKey("ItemDictionary")) {
        engine::Dictionary* item = entry.value.asDictionary();
        if (item->stringForKey("IsEnabled") != "true") continue;
        ++worn;
        EXPECT_EQ(item->stringForKey("IsLocked"), "false");
        // The second base colour is the one worn and owned.
        engine::Dictionary* colours = item->dictionaryForKey("BaseColorDictionary");
        ASSERT_NE(colours, nullptr);
        ASSERT_GE(colours->size(), 2u);
        engine::Dictionary* second = (colours->begin() + 1)->value.asDictionary();
        EXPECT_EQ(second->stringForKey("IsEnabled"), "true");
        EXPECT_EQ(second->stringForKey("IsLocked"), "false");
    }
    EXPECT_EQ(worn, 1);
    fs::remove_all(folder);
}

}  // namespace
