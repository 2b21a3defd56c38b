#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/data/Dictionary.h"
#include "engine/data/PropertyList.h"
#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// The first-run tutorial played by its script in the real program, from an empty saved game.
TEST(TutorialEndToEnd, TheScriptTakesAFreshGameThroughTheWholeTutorial) {
    const fs::path folder = fs::temp_directory_path() / ("tobble-tutorial-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The script lies beside this test, for people to run by hand too.
    const std::string script = (fs::path(TOBBLE_TEST_FIXTURES).parent_path() / "tutorial.script").string();

    const testing_support::ProgramRun run =
        testing_support::runTobble("--headless --data-dir data --script '" + script + "'", folder);
    ASSERT_EQ(run.status, 0) << run.output;

    engine::Dictionary* saved = engine::plist::dictionaryFromFile((folder / "data/settings.plist").string());
    ASSERT_NE(saved, nullptr) << run.output;
    EXPECT_EQ(saved->stringForKey("tutorialCompleted"), "true");
    EXPECT_EQ(saved->find("tutorialStage") ? saved->find("tutorialStage")->asInt() : -1, 8);
    // The television's mini-games are not built yet: the last step asks for them and is refused.
    EXPECT_NE(run.output.find("not built yet"), std::string::npos) << run.output;
    for (const char* shot :
         {"tutorial-0-greeting.png", "tutorial-6-asleep.png", "tutorial-9-completed.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
    fs::remove_all(folder);
}

}  // namespace
