#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Dictionary.h"
#include "engine/director/Director.h"
#include "platform/desktop/DesktopProgram.h"
#include "platform/desktop/Script.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// The script lies beside this test, for people to run by hand too.
std::string tutorialScript() {
    return (fs::path(TOBBLE_TEST_FIXTURES).parent_path() / "tutorial.script").string();
}

class TutorialEndToEnd : public testing::Test {
protected:
    // What the saved game on disk says now; every change to it is flushed at once.
    engine::Dictionary* savedGame() const { return folder_.dataFile(); }

    const testing_support::GameFolder folder_{"tutorial"};
};

// A key not yet written has the game's default.
int integerIn(const engine::Dictionary* saved, const char* key, int fallback = -1) {
    const engine::Value* value = saved ? saved->find(key) : nullptr;
    return value ? value->asInt() : fallback;
}

// A person runs the script with the real program; it must end with the tutorial completed.
TEST_F(TutorialEndToEnd, TheProgramPlaysTheScriptFromAnEmptySavedGameToTheEnd) {
    const testing_support::ProgramRun run =
        testing_support::runTobble("--headless --data-dir data --script '" + tutorialScript() + "'",
                                   folder_.path());
    ASSERT_EQ(run.status, 0) << run.output;
    engine::Dictionary* saved = savedGame();
    ASSERT_NE(saved, nullptr) << run.output;
    EXPECT_EQ(saved->stringForKey("tutorialCompleted"), "true");
    EXPECT_EQ(integerIn(saved, "tutorialStage"), 8);
    // The tutorial gives two of each and has the player use one.
    EXPECT_EQ(integerIn(saved, "CONSUMABLE_POTIONS_Healing potion"), 1);
    EXPECT_EQ(integerIn(saved, "CONSUMABLE_FOOD_FRUITS_Banana"), 1);
    // The last step opens the mini-games, whose first visit writes the table of best scores.
    EXPECT_TRUE(fs::exists(folder_.path() / "data/HighScores.plist")) << run.output;
    EXPECT_TRUE(fs::exists(folder_.path() / "tutorial-9-completed.png"));
}

// The same script in-process, with the saved game read from disk at each of its screenshots.
TEST_F(TutorialEndToEnd, EachStepMovesTheSavedStageOn) {
    const desktop::ParsedScript script = desktop::loadScript(tutorialScript());
    ASSERT_TRUE(script.ok()) << script.error;
    desktop::Options options;
    options.headless = true;
    options.dataDir = folder_.data().string();
    desktop::DesktopProgram program(options);
    ASSERT_TRUE(program.start());
    desktop::ScriptPlayer player(program, engine::Director::shared());

    // The stage saved when each screenshot of the script is taken, in order.
    const std::vector<int> stages = {0, 1, 2, 3, 4, 5, 6, 6, 7, 8, 8};
    std::size_t shot = 0;
    for (desktop::ScriptCommand command : script.commands) {
        if (command.kind != desktop::ScriptCommand::Kind::Screenshot) {
            player.play(command);
            continue;
        }
        ASSERT_LT(shot, stages.size());
        engine::Dictionary* saved = savedGame();
        SCOPED_TRACE(command.path);
        EXPECT_EQ(integerIn(saved, "tutorialStage", 0), stages[shot]);
        EXPECT_EQ(saved && saved->stringForKey("tutorialCompleted") == "true", shot + 1 == stages.size());
        ++shot;
    }
    EXPECT_EQ(shot, stages.size());
    program.close();
}

}  // namespace
