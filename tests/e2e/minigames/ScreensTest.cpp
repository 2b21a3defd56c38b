/*
 * Plays both mini-games through one long run of the desktop program, started headless inside the
 * test, and repeats it for each device in SCREEN_DEVICES. The saved game is written first, then
 * the program starts on that folder, and only then is the script player made that taps, waits and
 * pictures go through. Each screen is reached from the one before it, so the order of the steps
 * matters, and a state check guards most moves to a new panel. Points to tap are nearly all read
 * from the live menu, display and games, which keeps the test free of board layouts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/director/Director.h"
#include "game/app/SavedState.h"
#include "game/minigames/CommonLayer.h"
#include "game/minigames/MainmenuLayer.h"
#include "game/minigames/MatchColor.h"
#include "game/minigames/Sapper.h"
#include "platform/desktop/DesktopProgram.h"
#include "platform/desktop/Script.h"
#include "tests/support/Devices.h"
#include "tests/support/GameFolder.h"
#include "tests/support/SavedGame.h"
#include "tests/support/program/ScriptCommands.h"

namespace {

namespace fs = std::filesystem;
using Kind = desktop::ScriptCommand::Kind;

using Screen = testing_support::Device;
using testing_support::nameOf;
using testing_support::worldPointOf;

// The game's clock, moved on by the frames alone, so that "today" is the same day in every run.
constexpr std::int64_t kScreensClockStart = 1800000000;

// A player past the tutorial in the living room, today's gift taken, at level 1.
void writeFinishedTutorial(const fs::path& data) {
    // The gift time has to stay the instant the program's clock starts from, which is why both use
    // kScreensClockStart.
    ASSERT_TRUE(testing_support::SavedGame()
                    .set(savedstate::TUTORIAL_STAGE, 8)
                    .set(savedstate::LAST_LOCATION, 1)
                    .set(savedstate::LEVEL, 1)
                    .set(savedstate::LAST_LEVEL, 1)
                    .set(savedstate::LEVEL_UP_AFTER_TUTORIAL_SHOWN, true)
                    .set(savedstate::LAST_TIME_DAILY_REWARD_GIVEN, static_cast<int>(kScreensClockStart))
                    .writeTo(data));
}

// Every mini-game screen on one device and in one language, drawn and saved: the menu, each panel
// of the head-up display and both games in play. TOBBLE_SCREENSHOT_DIR keeps the pictures for
// people to look at; otherwise they go with the test's folder.
class MiniGameScreens : public testing::TestWithParam<Screen> {
protected:
    MiniGameScreens() {
        const char* kept = std::getenv("TOBBLE_SCREENSHOT_DIR");
        shots_ = kept ? fs::path(kept) : folder_.path();
        fs::create_directories(shots_);
    }

    void tap(engine::Vec2 point) { play(testing_support::tapCommand(point)); }
    void wait(float seconds) { play(testing_support::waitCommand(seconds)); }
    // The device's name is part of the file name, so the pictures of all devices can share one
    // folder. Only the file's size is checked, not what the picture shows.
    void shoot(const std::string& what) {
        const fs::path file = shots_ / ("minigames_" + nameOf(GetParam()) + "_" + what + ".png");
        desktop::ScriptCommand command;
        command.kind = Kind::Screenshot;
        command.path = file.string();
        EXPECT_TRUE(play(command)) << what;
        EXPECT_GT(fs::file_size(file), 10000u) << what;
    }
    // Points picked from the live game, in its design.
    bool play(const desktop::ScriptCommand& command) {
        // The result says whether the command succeeded, but only shoot looks at it. A tap that
        // fails shows up later, in the checks on the display's state.
        return player_->play(testing_support::inScreenPoints(command));
    }
    engine::Vec2 entryPoint(const std::string& title) {
        for (const auto& entry : MainmenuLayer::shared()->gameIcons()) {
            if (entry->title() == title) return {entry->getPositionX(), entry->getPositionY()};
        }
        // An unknown title marks the test as failed but does not stop it; the caller goes on with
        // a default point.
        ADD_FAILURE() << title;
        return {};
    }

    const testing_support::GameFolder folder_{"minigame-screens"};
    fs::path shots_;
    // Empty until the test has started the program, so tap, wait and shoot must not be called
    // before that.
    std::unique_ptr<desktop::ScriptPlayer> player_;
};

TEST_P(MiniGameScreens, EveryScreenOfTheGamesIsDrawn) {
    const Screen screen = GetParam();
    writeFinishedTutorial(folder_.data());
    desktop::Options options;
    options.headless = true;
    options.width = screen.width;
    options.height = screen.height;
    options.language = screen.language;
    options.dataDir = folder_.data().string();
    options.seeded = true;
    options.seed = 11;
    options.clocked = true;
    options.clockStart = kScreensClockStart;
    desktop::DesktopProgram program(options);
    ASSERT_TRUE(program.start());
    player_ = std::make_unique<desktop::ScriptPlayer>(program, engine::Director::shared());
    wait(1);
    // This is a design point that play turns into screen points, so one pair of numbers serves
    // every device.
    tap({105, 335});  // the television
    wait(1);
    // Asked before the first call to shared(), so that the answer speaks for the tap on the
    // television alone.
    ASSERT_TRUE(MainmenuLayer::exists());
    MainmenuLayer* menu = MainmenuLayer::shared();
    CommonLayer* display = CommonLayer::SharedLayer();
    ASSERT_TRUE(menu->isVisible());
    shoot("1-menu");

    // Choosing an entry only brings up the start panel. The game is read from the menu after the
    // play button has been tapped.
    tap(entryPoint("Match Color"));
    ASSERT_EQ(display->state(), CommonLayer::START);
    wait(0.5f);
    shoot("2-match-start");
    tap(worldPointOf(display->playButton.get()));
    auto* match = dynamic_cast<MatchColor*>(menu->currentGame());
    ASSERT_NE(match, nullptr);
    BloppoGrid& grid = *match->grid();
    // The game finds a group for itself, and the first cell of that group is tapped. The board
    // must offer at least one group, because front() needs an entry.
    grid.CollectGroup(match->FindCombinations());
    tap(grid.cellCentre(grid.matched.front().row, grid.matched.front().column));
    wait(0.1f);
    shoot("3-match-playing");
    wait(1);
    // Going to the background pauses the game and keeps its best score.
    desktop::ScriptCommand away;
    away.kind = Kind::Background;
    play(away);
    away.kind = Kind::Foreground;
    play(away);
    // Coming back to the foreground does not resume play: the pause panel stays and the game is
    // hidden until the continue button is tapped.
    ASSERT_EQ(display->state(), CommonLayer::PAUSED);
    EXPECT_FALSE(match->isVisible());
    tap(worldPointOf(display->continueButton.get()));
    ASSERT_TRUE(match->isVisible());
    // The second way to pause, by the game's own button, must lead to the same panel.
    tap(worldPointOf(match->pauseButton()));
    ASSERT_EQ(display->state(), CommonLayer::PAUSED);
    shoot("4-match-paused");
    tap(worldPointOf(display->continueButton.get()));
    tap(grid.cellCentre(0, 0));
    match->elapsed = match->timeLimit;  // the clock runs out at the next frame
    wait(0.1f);
    ASSERT_EQ(display->state(), CommonLayer::OVER);
    shoot("5-match-over");

    // The menu's entries are tapped again next, so the finished game has to be left first.
    tap(worldPointOf(display->backButton.get()));
    tap(entryPoint("Minesweeper"));
    ASSERT_EQ(display->state(), CommonLayer::START);
    shoot("6-mines-start");
    tap(worldPointOf(display->playButton.get()));
    auto* sapper = dynamic_cast<Sapper*>(menu->currentGame());
    ASSERT_NE(sapper, nullptr);
    int mineRow = -1, mineColumn = -1, dug = 0;
    // Walks the cells inside the border, rows and columns 1 to 6 on a side of 8, noting the first
    // mine and digging up to four cells without one. isOpen is asked just before each tap, because
    // an earlier dig may have opened the cell already. If no inner cell has a mine, mineRow stays
    // -1 and the check below ends the test.
    for (int row = 1; row < sapper->boardSide() - 1; ++row) {
        for (int column = 1; column < sapper->boardSide() - 1; ++column) {
            if (sapper->hasMine(row, column)) {
                if (mineRow < 0) mineRow = row, mineColumn = column;
            } else if (dug < 4 && !sapper->isOpen(row, column)) {
                tap(sapper->screenPointOf(row, column));
                ++dug;
            }
        }
    }
    ASSERT_GE(mineRow, 0);
    const engine::Vec2 flag = sapper->flagToolPoint();
    const engine::Vec2 cell = sapper->screenPointOf(mineRow, mineColumn);
    desktop::ScriptCommand drag;
    drag.kind = Kind::Drag;
    drag.point = flag;
    drag.to = cell;
    drag.seconds = 0.3f;
    play(drag);
    EXPECT_TRUE(sapper->hasFlag(mineRow, mineColumn));
    shoot("7-mines-playing");
    tap(cell);  // takes the flag away
    // With the flag gone, this tap digs the mine. The picture is taken 0.4 seconds later, and the
    // game must be over after one more second.
    tap(cell);
    wait(0.4f);
    shoot("8-mines-exploding");
    wait(1);
    ASSERT_EQ(display->state(), CommonLayer::OVER);
    shoot("9-mines-over");
    program.close();
}

INSTANTIATE_TEST_SUITE_P(Devices, MiniGameScreens, testing::ValuesIn(testing_support::SCREEN_DEVICES),
                         testing_support::deviceTestName);

}  // namespace
