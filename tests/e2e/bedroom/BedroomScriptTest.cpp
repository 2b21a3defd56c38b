#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Clock.h"
#include "engine/data/Dictionary.h"
#include "engine/data/PropertyList.h"
#include "engine/director/Director.h"
#include "platform/desktop/DesktopProgram.h"
#include "platform/desktop/Script.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStart = 1800000000;
constexpr double kEnergyBefore = 40;
constexpr int kExperienceBefore = 5;

// The program's frames with the engine's clock following them, as the seconds pass for a player:
// the host's updater service reads that clock.
class ClockedProgram : public desktop::ScriptHost {
public:
    explicit ClockedProgram(desktop::DesktopProgram& program) : program_(program) {}
    void stepFrame() override {
        program_.stepFrame();
        pending_ += desktop::ScriptPlayer::kFrameSeconds;
        while (pending_ >= 1) {
            engine::Clock::advance(1);
            pending_ -= 1;
        }
    }
    void enterBackground() override { program_.enterBackground(); }
    void enterForeground() override { program_.enterForeground(); }
    bool saveScreenshot(const std::string& path) override { return program_.saveScreenshot(path); }

private:
    desktop::DesktopProgram& program_;
    double pending_ = 0;
};

// A saved game past the tutorial, in the living room, with today's gift collected.
void writeSavedGame(const fs::path& file) {
    std::ofstream(file) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>tutorialCompleted</key><true/>
	<key>LAST_LOCATION</key><integer>1</integer>
	<key>SETTING_KEY_LEVEL</key><integer>1</integer>
	<key>SETTING_KEY_LAST_LEVEL</key><integer>1</integer>
	<key>SETTING_KEY_EXP</key><integer>)"
                        << kExperienceBefore << R"(</integer>
	<key>SETTINGS_KEY_LAST_TIME_DAILY_REWARD_GIVEN</key><integer>)"
                        << kStart << R"(</integer>
	<key>UPDATER_SERVICE_LAST_UPDATE_TIME</key><integer>)"
                        << kStart << R"(</integer>
	<key>ENERGY_INDICATOR_DOUBLE</key><real>)"
                        << kEnergyBefore << R"(</real>
	<key>FUN_INDICATOR_DOUBLE</key><real>80</real>
	<key>SATIETY_INDICATOR_DOUBLE</key><real>80</real>
	<key>HEALTH_INDICATOR_DOUBLE</key><real>80</real>
</dict>
</plist>
)";
}

engine::Retained<engine::Dictionary> savedGame(const fs::path& file) {
    return engine::plist::dictionaryFromFile(file.string());
}

TEST(BedroomEndToEnd, ThePetSleepsGetsItsEnergyBackAndPlaysAfterwards) {
    const fs::path folder = fs::temp_directory_path() / ("tobble-bedroom-" + std::to_string(getpid()));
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
    desktop::DesktopProgram program(options);
    ASSERT_TRUE(program.start());
    const desktop::ParsedScript script =
        desktop::loadScript((fs::path(TOBBLE_TEST_FIXTURES).parent_path() / "bedroom.script").string());
    ASSERT_TRUE(script.ok()) << script.error;

    ClockedProgram clocked(program);
    desktop::ScriptPlayer player(clocked, engine::Director::shared());
    bool sleptOnDisk = false;
    for (const desktop::ScriptCommand& command : script.commands) {
        EXPECT_TRUE(player.play(command)) << "line " << command.line;
        engine::Retained<engine::Dictionary> now = savedGame(settings);
        sleptOnDisk |=
            now && now->stringForKey("INDICATOR_MONITOR_SETTINGS_KEY_IS_CHARACTER_SLEEPING") == "true";
    }
    program.close();
    engine::Clock::useSystemTime();
    fs::current_path(previousDirectory);

    EXPECT_TRUE(sleptOnDisk) << "the sleep is written while it lasts";
    engine::Retained<engine::Dictionary> saved = savedGame(settings);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->stringForKey("INDICATOR_MONITOR_SETTINGS_KEY_IS_CHARACTER_SLEEPING"), "false");
    EXPECT_EQ(saved->stringForKey("LAST_LOCATION"), "2");
    // About two minutes asleep at 100 points an hour; a little less is counted while awake.
    const double energy = std::stod(saved->stringForKey("ENERGY_INDICATOR_DOUBLE"));
    EXPECT_GT(energy, kEnergyBefore + 1.5);
    EXPECT_LT(energy, kEnergyBefore + 4);
    EXPECT_GT(std::stoi(saved->stringForKey("SETTING_KEY_EXP")), kExperienceBefore);

    std::stringstream analytics;
    analytics << std::ifstream(folder / "data" / "analytics.jsonl").rdbuf();
    for (const char* event : {"\"LampOff\"", "\"LampOn\"", "\"TapOnCharacter\""}) {
        EXPECT_NE(analytics.str().find(event), std::string::npos) << event << " in " << analytics.str();
    }
    for (const char* shot : {"bedroom-1-light-on.png", "bedroom-2-asleep.png", "bedroom-3-awake.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
    fs::remove_all(folder);
}

}  // namespace
