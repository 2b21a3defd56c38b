#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Dictionary.h"
#include "engine/data/PropertyList.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "game/location/LocationLayer.h"
#include "game/logic/Coins.h"
#include "game/logic/LevelData.h"
#include "game/minigames/CommonLayer.h"
#include "game/minigames/MainmenuLayer.h"
#include "game/minigames/MatchColor.h"
#include "game/minigames/Sapper.h"
#include "platform/desktop/DesktopProgram.h"
#include "platform/desktop/Script.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScriptRecorder.h"
#include "tests/support/program/ScriptCommands.h"

namespace {

namespace fs = std::filesystem;
using Kind = desktop::ScriptCommand::Kind;

constexpr long kSeed = 2026;
// The game's clock of both runs, moved on by their frames alone.
constexpr std::int64_t kClockStart = 1800000000;
constexpr float kFrame = desktop::ScriptPlayer::kFrameSeconds;

fs::path here() { return fs::path(TOBBLE_TEST_FIXTURES).parent_path(); }
std::string tutorialScript() { return (here().parent_path() / "tutorial" / "tutorial.script").string(); }
// Written by the in-process run for people (and the second test) to replay with --seed.
fs::path playedScript() { return here() / "minigames.script"; }

// The figures a finished game leaves in the saved game and the best scores.
struct Outcome {
    // The wallet and the experience as the game holds them; the saved game gets them on leaving.
    static Outcome now(double fun, double energy) {
        return {0, logic::Coins::shared()->getCoinAmount(), logic::LevelData::shared()->getExp(), fun,
                energy};
    }

    int score = 0;
    int coins = 0;
    int experience = 0;
    double fun = 0;
    double energy = 0;
};

double numberIn(const engine::Dictionary* saved, const char* key) {
    const engine::Value* value = saved ? saved->find(key) : nullptr;
    return value ? value->asDouble() : -1;
}

class MiniGamesEndToEnd : public testing::Test {
protected:
    engine::Dictionary* savedGame() const { return folder_.dataFile(); }
    engine::Dictionary* highScores() const { return folder_.dataFile("HighScores.plist"); }
    // Meters are stored the moment they change; coins and experience are the game's own.
    Outcome saved() const {
        engine::Dictionary* game = savedGame();
        return Outcome::now(numberIn(game, "FUN_INDICATOR_DOUBLE"),
                            numberIn(game, "ENERGY_INDICATOR_DOUBLE"));
    }
    Outcome savedOnDisk() const {
        engine::Dictionary* game = savedGame();
        return {0, static_cast<int>(numberIn(game, "logicCoinsCoinAmount")),
                static_cast<int>(numberIn(game, "SETTING_KEY_EXP")), numberIn(game, "FUN_INDICATOR_DOUBLE"),
                numberIn(game, "ENERGY_INDICATOR_DOUBLE")};
    }

    const testing_support::GameFolder folder_{"minigames"};
};

using Player = testing_support::ScriptRecorder;
using testing_support::worldPointOf;

engine::Vec2 entryPoint(const std::string& title) {
    for (const auto& entry : MainmenuLayer::shared()->gameIcons()) {
        if (entry->title() == title) return {entry->getPositionX(), entry->getPositionY()};
    }
    ADD_FAILURE() << title << " is not in the menu";
    return {};
}

bool inRoom() {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene) return false;
    for (engine::Node* child : scene->children()) {
        if (dynamic_cast<LocationLayer*>(child)) return true;
    }
    return false;
}

// A group of three or more that the board offers, by its first cell; none when there is none.
bool poppable(MatchColor& game, engine::Vec2* point) {
    BloppoGrid& grid = *game.grid();
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columns(); ++column) {
            grid.CollectGroup({column, row});
            if (grid.matched.size() >= 3) {
                *point = grid.cellCentre(row, column);
                return true;
            }
        }
    }
    return false;
}

// A finger on a cell this close to a tool's icon would pick the tool up instead.
bool nearATool(const Sapper& game, int row, int column) {
    const engine::Vec2 cell = game.screenPointOf(row, column);
    for (engine::Vec2 tool : {game.flagToolPoint(), game.questionToolPoint()}) {
        if (std::hypot(cell.x - tool.x, cell.y - tool.y) < 80) return true;
    }
    return false;
}

// The whole journey with a fixed seed: the tutorial's last tap opens the menu, Match Color and
// Minesweeper are played to their ends by taps chosen from the boards the seed deals, and the
// player goes back to the room. The saved game and the best scores are checked at each end.
TEST_F(MiniGamesEndToEnd, TheTutorialOpensTheGamesAndBothGamesArePlayedToTheirEnd) {
    desktop::ParsedScript tutorial = desktop::loadScript(tutorialScript());
    ASSERT_TRUE(tutorial.ok()) << tutorial.error;
    desktop::Options options;
    options.headless = true;
    options.dataDir = folder_.data().string();
    options.seeded = true;
    options.seed = kSeed;
    options.clocked = true;
    options.clockStart = kClockStart;
    desktop::DesktopProgram program(options);
    ASSERT_TRUE(program.start());
    Player player(program);
    // The tutorial as its own script says, less its screenshots.
    std::ifstream tutorialText(tutorialScript());
    for (std::string text; std::getline(tutorialText, text);) {
        if (!text.starts_with("screenshot")) player.note(text);
    }
    for (const desktop::ScriptCommand& command : tutorial.commands) {
        if (command.kind != Kind::Screenshot) player.replay(command);
    }
    ASSERT_TRUE(MainmenuLayer::exists()) << "the television opened the games";
    MainmenuLayer* menu = MainmenuLayer::shared();
    CommonLayer* display = CommonLayer::SharedLayer();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(display->isVisible());
    EXPECT_EQ(savedGame()->stringForKey("tutorialCompleted"), "true");
    EXPECT_EQ(engine::Director::shared().designResolutionSize(), engine::Director::shared().frameSize());
    engine::Retained<engine::Dictionary> scores = highScores();
    ASSERT_TRUE(scores);
    EXPECT_EQ(scores->stringForKey("Match Color"), "-1");
    EXPECT_EQ(scores->stringForKey("Minesweeper"), "-1");

    // --- Match Color: pop the first group the board offers until the clock runs out.
    player.tap(entryPoint("Match Color"));
    ASSERT_NE(menu->currentGame(), nullptr);
    player.tap(worldPointOf(display->playButton.get()));
    auto* match = dynamic_cast<MatchColor*>(menu->currentGame());
    ASSERT_NE(match, nullptr);
    ASSERT_TRUE(match->isVisible());
    const Outcome before = saved();
    // Each pop winds the clock back, so the player stops after a while and lets it run out.
    constexpr int kPops = 20;
    int pops = 0, steps = 0;
    Outcome last = before;
    double playTime = 0;
    while (display->state() != CommonLayer::OVER && ++steps < 3000) {
        engine::Vec2 point;
        last = saved();
        playTime = match->playTime;
        if (pops < kPops && match->phase() == MatchColor::IDLE && poppable(*match, &point)) {
            player.tap(point);
            ++pops;
        } else {
            player.frame();
        }
    }
    ASSERT_EQ(display->state(), CommonLayer::OVER);
    EXPECT_FALSE(match->isVisible());
    const int score = match->score;
    EXPECT_GT(score, 30) << "the taps popped groups";
    const Outcome after = saved();
    EXPECT_EQ(after.coins - before.coins, score / 5);
    EXPECT_EQ(after.experience - before.experience, score / 20);
    // The last frame's play time and everything before it turn into fun and tiredness.
    const double x = (playTime + kFrame) * 0.2;
    EXPECT_NEAR(after.fun - last.fun, x, 1e-4);
    EXPECT_NEAR(last.energy - after.energy, x / 100, 1e-4);
    scores = highScores();
    EXPECT_EQ(scores->stringForKey("Match Color"), std::to_string(score)) << "a new best";
    EXPECT_EQ(display->resultLabel->string(), "New record: " + std::to_string(score));

    // --- back to the menu, then Minesweeper: three safe cells dug, then a mine.
    player.tap(worldPointOf(display->backButton.get()));
    EXPECT_TRUE(menu->isVisible());
    player.tap(entryPoint("Minesweeper"));
    player.tap(worldPointOf(display->playButton.get()));
    auto* sapper = dynamic_cast<Sapper*>(menu->currentGame());
    ASSERT_NE(sapper, nullptr);
    ASSERT_TRUE(sapper->isVisible());
    const Outcome beforeDigging = saved();
    int paidExperience = 0;
    int dug = 0;
    for (int row = 0; row < sapper->boardSide() && dug < 3; ++row) {
        for (int column = 0; column < sapper->boardSide() && dug < 3; ++column) {
            if (sapper->hasMine(row, column) || sapper->isOpen(row, column) ||
                nearATool(*sapper, row, column))
                continue;
            const int coinsBefore = sapper->coins;
            player.tap(sapper->screenPointOf(row, column));
            EXPECT_TRUE(sapper->isOpen(row, column));
            paidExperience += (sapper->coins - coinsBefore) / 2;
            ++dug;
        }
    }
    int open = 0;
    int mineRow = -1, mineColumn = -1;
    for (int row = 0; row < sapper->boardSide(); ++row) {
        for (int column = 0; column < sapper->boardSide(); ++column) {
            open += sapper->isOpen(row, column) ? 1 : 0;
            if (sapper->hasMine(row, column) && mineRow < 0 && !nearATool(*sapper, row, column)) {
                mineRow = row;
                mineColumn = column;
            }
        }
    }
    EXPECT_EQ(sapper->coins, static_cast<int>(open * 1.025f * 2));
    ASSERT_GE(mineRow, 0);
    player.tap(sapper->screenPointOf(mineRow, mineColumn));
    EXPECT_TRUE(sapper->isExploding());
    for (int frames = 0; display->state() != CommonLayer::OVER && frames < 100; ++frames) {
        last = saved();
        playTime = sapper->playTime;
        player.frame();
    }
    ASSERT_EQ(display->state(), CommonLayer::OVER);
    const Outcome dugUp = saved();
    EXPECT_EQ(dugUp.coins - beforeDigging.coins, sapper->coins);
    EXPECT_EQ(dugUp.experience - beforeDigging.experience, paidExperience)
        << "no score, no experience at the end";
    EXPECT_NEAR(dugUp.fun - last.fun, (playTime + kFrame) * 0.2, 1e-4);
    EXPECT_EQ(display->titleLabel->string(), "Game over");
    EXPECT_FALSE(display->resultLabel->isVisible());
    EXPECT_EQ(highScores()->stringForKey("Minesweeper"), "-1") << "Minesweeper keeps no score";

    // --- the close button goes back to the room.
    player.tap(worldPointOf(display->closeButton.get()));
    player.wait(1);
    EXPECT_TRUE(inRoom());
    EXPECT_EQ(engine::Director::shared().designResolutionSize(), (engine::Size{540, 960}));
    EXPECT_EQ(menu->currentGame(), nullptr);
    program.close();

    const Outcome inProcess = saved();

    // The taps written down make a script that the program plays to the same ends.
    std::ostringstream played;
    played
        << "# Made by tests/e2e/minigames/MiniGamesTest.cpp; play it with --seed " << kSeed << " --clock "
        << kClockStart << " from an empty saved game:\n"
        << "# the tutorial, Match Color to the end of its clock, Minesweeper to its first mine, the room.\n";
    for (const std::string& text : player.lines()) played << text << "\n";
    const fs::path script = folder_.path() / "minigames.script";
    std::ofstream(script) << played.str();
    // A change of the boards or the screens changes the taps: the script beside this test is then
    // written anew with TOBBLE_WRITE_SCRIPTS=1 and looked at before it is kept.
    if (std::getenv("TOBBLE_WRITE_SCRIPTS")) std::ofstream(playedScript()) << played.str();
    std::ifstream kept(playedScript());
    std::stringstream keptText;
    keptText << kept.rdbuf();
    EXPECT_EQ(keptText.str(), played.str()) << "tests/e2e/minigames/minigames.script is not what this seed "
                                               "plays (TOBBLE_WRITE_SCRIPTS=1 rewrites it)";

    const testing_support::ProgramRun run =
        testing_support::runTobble("--headless --seed " + std::to_string(kSeed) + " --clock " +
                                       std::to_string(kClockStart) + " --data-dir replay --script '" +
                                       script.string() + "'",
                                   folder_.path());
    ASSERT_EQ(run.status, 0) << run.output;
    engine::Retained<engine::Dictionary> replayed =
        engine::plist::dictionaryFromFile((folder_.path() / "replay/settings.plist").string());
    ASSERT_TRUE(replayed);
    EXPECT_EQ(static_cast<int>(numberIn(replayed.get(), "logicCoinsCoinAmount")), inProcess.coins);
    EXPECT_EQ(static_cast<int>(numberIn(replayed.get(), "SETTING_KEY_EXP")), inProcess.experience);
    // Both runs' clocks went with their frames, so the host's updater aged the meters alike.
    EXPECT_DOUBLE_EQ(numberIn(replayed.get(), "FUN_INDICATOR_DOUBLE"), inProcess.fun);
    engine::Retained<engine::Dictionary> replayedScores =
        engine::plist::dictionaryFromFile((folder_.path() / "replay/HighScores.plist").string());
    ASSERT_TRUE(replayedScores);
    EXPECT_EQ(replayedScores->stringForKey("Match Color"), std::to_string(score));
}

}  // namespace
