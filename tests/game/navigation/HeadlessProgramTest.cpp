/*
 * Runs the built desktop program as a process of its own and checks that a saved game survives a
 * trip to the background and back. The test writes a settings file and a script into a temporary
 * folder, waits for the program to end, then reads the same settings file again. It relies on
 * /proc and a POSIX shell.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Dictionary.h"
#include "engine/data/PropertyList.h"

namespace {

namespace fs = std::filesystem;

// The desktop program sits beside the tests in the build tree.
fs::path programPath() {
    // Resolved from the test's own executable, so the working directory does not matter.
    return fs::read_symlink("/proc/self/exe").parent_path() / "../platform/desktop/tobble";
}

// Returns the exit code, or -1 when the pipe cannot be opened or the shell does not exit normally.
// Arguments join the shell line unquoted, so paths in them must hold no spaces. Error output is
// merged into the same text.
int runProgram(const std::string& arguments, std::string& output) {
    const std::string command = programPath().string() + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    // Comes after reading to the end, as a program still writing could otherwise block or be cut
    // off; pclose then waits for it.
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A saved game in the program's data folder, played to the background and back.
TEST(HeadlessProgramTest, TheBackgroundAndBackKeepCoinsLevelNameAndMetersInTheSettingsFile) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("tobble-lifecycle-" + std::to_string(getpid()));
    fs::create_directories(folder / "data");
    std::ofstream(folder / "data" / "settings.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>logicCoinsCoinAmount</key><integer>4321</integer>
  <key>SETTING_KEY_LEVEL</key><integer>3</integer>
  <key>SETTING_KEY_EXP</key><integer>60</integer>
  <key>logicCharacterDataCharacterName</key><string>Pip</string>
  <key>FUN_INDICATOR_DOUBLE</key><real>41.5</real>
  <key>SATIETY_INDICATOR_DOUBLE</key><real>52.25</real>
  <key>HEALTH_INDICATOR_DOUBLE</key><real>63</real>
  <key>ENERGY_INDICATOR_DOUBLE</key><real>74.75</real>
</dict>
</plist>
)";
    std::ofstream(folder / "script.txt") << "wait 0.5\nbackground\nforeground\nwait 0.5\n";

    std::string output;
    const int status = runProgram("--headless --script " + (folder / "script.txt").string() + " --data-dir " +
                                      (folder / "data").string(),
                                  output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("the game goes to the background"), std::string::npos) << output;
    EXPECT_NE(output.find("the game comes back to the foreground"), std::string::npos) << output;

    engine::Retained<engine::Dictionary> saved =
        engine::plist::dictionaryFromFile((folder / "data" / "settings.plist").string());
    ASSERT_TRUE(saved);
    auto value = [&](const char* key) -> engine::Value {
        // A missing key becomes a default value, so the comparison fails instead of following a
        // null pointer.
        const engine::Value* found = saved->find(key);
        return found ? *found : engine::Value();
    };
    EXPECT_EQ(value("logicCoinsCoinAmount").asInt(), 4321);
    EXPECT_EQ(value("SETTING_KEY_LEVEL").asInt(), 3);
    EXPECT_EQ(value("SETTING_KEY_EXP").asInt(), 60);
    // Written by the save alone: the level last acknowledged was never stored.
    EXPECT_NE(saved->find("SETTING_KEY_LAST_LEVEL"), nullptr);
    EXPECT_EQ(value("logicCharacterDataCharacterName").asString(), "Pip");
    // The host's updater service may take a little off while the program runs.
    EXPECT_NEAR(value("FUN_INDICATOR_DOUBLE").asDouble(), 41.5, 0.5);
    // Half a point either way is accepted, here 51.75 to 52.75.
    EXPECT_NEAR(value("SATIETY_INDICATOR_DOUBLE").asDouble(), 52.25, 0.5);
    EXPECT_NEAR(value("HEALTH_INDICATOR_DOUBLE").asDouble(), 63, 0.5);
    EXPECT_NEAR(value("ENERGY_INDICATOR_DOUBLE").asDouble(), 74.75, 0.5);
    fs::remove_all(folder);
}

}  // namespace
