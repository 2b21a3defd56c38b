#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Dictionary.h"
#include "engine/data/PropertyList.h"
#include "engine/director/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "game/app/SavedState.h"
#include "game/location/DailyRewardElement.h"
#include "game/location/KitchenLayer.h"
#include "game/location/LevelUpElement.h"
#include "game/location/LocationLayer.h"
#include "game/logic/Coins.h"
#include "game/logic/LevelData.h"
#include "game/minigames/BubbleGame.h"
#include "game/minigames/ChangeColor.h"
#include "game/minigames/CommonLayer.h"
#include "game/minigames/EggsGame.h"
#include "game/minigames/MainmenuLayer.h"
#include "game/minigames/SlideColor.h"
#include "game/utility/Util.h"
#include "platform/desktop/DesktopProgram.h"
#include "tests/support/Devices.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/SavedGame.h"
#include "tests/support/ScriptRecorder.h"
#include "tests/support/program/ScriptCommands.h"

namespace {

namespace fs = std::filesystem;

constexpr int kExperienceBefore = 5;
constexpr double kFunBefore = 40;

fs::path script() { return fs::path(TOBBLE_TEST_FIXTURES).parent_path() / "colourgames.script"; }

// Past the tutorial, in the living room.
void writeSavedGame(const fs::path& file) {
    EXPECT_TRUE(testing_support::SavedGame::pastTheTutorial()
                    .set(savedstate::EXP, kExperienceBefore)
                    .set(savedstate::FUN_INDICATOR, kFunBefore)
                    .writeTo(file.parent_path()));
}

// An egg two taps from breaking.
void writeEggProgress(const fs::path& file) {
    std::ofstream(file) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
	<key>CurrentEgg</key><string>1</string>
	<key>CurrentCount</key><string>2</string>
	<key>CurrentMaxCount</key><string>1000</string>
</dict></plist>
)";
}

int scoreIn(const engine::Dictionary* scores, const char* game) {
    return scores ? std::stoi(scores->stringForKey(game)) : -2;
}

constexpr long kSeed = 2026;
// The game's clock of every run, moved on by their frames alone: the same day, the same ageing.
constexpr std::int64_t kClockStart = 1800000000;
constexpr int kEggTapsLeft = 2;
using Recorder = testing_support::ScriptRecorder;
using testing_support::worldPointOf;

template <typename Screen>
Screen* runningScreen() {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->children()) {
        if (auto* screen = dynamic_cast<Screen*>(child)) return screen;
    }
    return nullptr;
}

// The first node of that kind below `root`, depth first.
template <typename Kind>
Kind* descendant(engine::Node* root) {
    if (!root) return nullptr;
    for (engine::Node* child : root->children()) {
        if (auto* found = dynamic_cast<Kind*>(child)) return found;
        if (Kind* found = descendant<Kind>(child)) return found;
    }
    return nullptr;
}

// Taps the OK of the daily gift's pop-up; false when there is none.
bool closeTheDailyGift(Recorder& recorder) {
    auto* gift = descendant<location::DailyRewardElement>(runningScreen<LocationLayer>());
    engine::MenuItem* ok = descendant<engine::MenuItem>(gift);
    if (!ok) return false;
    recorder.tap(worldPointOf(ok));
    return descendant<location::DailyRewardElement>(runningScreen<LocationLayer>()) == nullptr;
}

// Frames until `done`, at most `frames` of them; whether it came.
template <typename Condition>
bool waitFor(Recorder& recorder, Condition done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) recorder.frame();
    return done();
}

// The menu springs in and its rows coast to a stop: its entries are tapped once they have all but
// stopped (under a twentieth of a point a frame).
void waitForTheMenuToSettle(Recorder& recorder) {
    auto positions = [] {
        std::vector<engine::Vec2> out;
        for (const auto& entry : MainmenuLayer::shared()->gameIcons())
            out.push_back({entry->getPositionX(), entry->getPositionY()});
        return out;
    };
    std::vector<engine::Vec2> last = positions();
    for (int frames = 0; frames < 400; ++frames) {
        recorder.frame();
        std::vector<engine::Vec2> now = positions();
        float most = 0;
        for (std::size_t i = 0; i < now.size(); ++i)
            most = std::max({most, std::abs(now[i].x - last[i].x), std::abs(now[i].y - last[i].y)});
        if (most < 0.05f) return;
        last = std::move(now);
    }
    ADD_FAILURE() << "the menu did not settle";
}

engine::Vec2 entryPoint(const std::string& title) {
    for (const auto& entry : MainmenuLayer::shared()->gameIcons()) {
        if (entry->title() == title) return {entry->getPositionX(), entry->getPositionY()};
    }
    ADD_FAILURE() << title << " is not in the menu";
    return {};
}

// Opens a game from the settled menu and presses play on its start panel.
template <typename Game>
Game* startGame(Recorder& recorder, const std::string& title) {
    waitForTheMenuToSettle(recorder);
    recorder.tap(entryPoint(title));
    CommonLayer* display = CommonLayer::SharedLayer();
    if (display->state() != CommonLayer::START) return nullptr;
    recorder.tap(worldPointOf(display->playButton.get()));
    auto* game = dynamic_cast<Game*>(MainmenuLayer::shared()->currentGame());
    return game && game->isVisible() ? game : nullptr;
}

// From the living room: a swipe to the kitchen, whose flower opens the egg game; null when a step
// did not come.
EggsGame* openTheEgg(Recorder& recorder) {
    recorder.drag({370, 120}, {170, 120}, 0.1f);
    if (!waitFor(recorder, [] { return runningScreen<KitchenLayer>() != nullptr; }, 90)) {
        ADD_FAILURE() << "the swipe did not lead to the kitchen";
        return nullptr;
    }
    recorder.wait(1);
    KitchenLayer* kitchen = runningScreen<KitchenLayer>();
    engine::Node* flower = utility::Util::getChildByTag(LocationLayer::TAG_FLOWER, kitchen);
    const std::optional<engine::Rect> area = flower ? kitchen->touchArea(flower) : std::nullopt;
    if (!area) {
        ADD_FAILURE() << "the kitchen has no flower to tap";
        return nullptr;
    }
    recorder.tap(kitchen->convertToWorldSpace({area->midX(), area->midY()}));
    if (!waitFor(recorder, [] { return runningScreen<EggsGame>() != nullptr; }, 60)) {
        ADD_FAILURE() << "the flower did not open the egg";
        return nullptr;
    }
    recorder.wait(0.5f);
    return runningScreen<EggsGame>();
}

// --- the boards as the games' own rules see them: colour indexes by [row][column]

using Colours = std::vector<std::vector<int>>;

Colours coloursOf(BloppoGrid& grid, int rows, int columns, int emptyColour) {
    Colours out(static_cast<std::size_t>(rows), std::vector<int>(static_cast<std::size_t>(columns)));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Bloppo& bloppo = grid.at(row, column);
            out[row][column] = bloppo.IsHeadVisible() ? bloppo.colourIndex : emptyColour;
        }
    }
    return out;
}

// The 4-connected cells of `from`'s colour.
std::vector<BloppoIndex> groupOf(const Colours& board, BloppoIndex from) {
    const int rows = static_cast<int>(board.size()), columns = static_cast<int>(board[0].size());
    const int colour = board[from.row][from.column];
    std::vector<BloppoIndex> group{from};
    std::set<std::pair<int, int>> seen{{from.row, from.column}};
    for (std::size_t next = 0; next < group.size(); ++next) {
        const BloppoIndex at = group[next];
        for (auto [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int row = at.row + dr, column = at.column + dc;
            if (row < 0 || row >= rows || column < 0 || column >= columns) continue;
            if (board[row][column] != colour || !seen.insert({row, column}).second) continue;
            group.push_back({column, row});
        }
    }
    return group;
}

// A Slide Color move: a row dragged right, or a column up, by whole cells.
struct SlideMove {
    bool row = true;
    int line = 0;
    int cells = 0;
    int bursting = 0;
};

// What a move bursts under the game's rule: after the line wraps, the groups of three or more
// that reach outside it.
int burstBy(Colours board, const SlideMove& move) {
    const int length = move.row ? SlideColor::COLUMNS : SlideColor::ROWS;
    auto cell = [&](int i) -> int& { return move.row ? board[move.line][i] : board[i][move.line]; };
    std::vector<int> before;
    for (int i = 0; i < length; ++i) before.push_back(cell(i));
    for (int i = 0; i < length; ++i) cell(i) = before[static_cast<std::size_t>((i - move.cells + length) % length)];
    std::set<std::pair<int, int>> bursting;
    for (int i = 0; i < length; ++i) {
        const std::vector<BloppoIndex> group = groupOf(board, move.row ? BloppoIndex{i, move.line}
                                                                       : BloppoIndex{move.line, i});
        const bool reachesOut = std::any_of(group.begin(), group.end(), [&](const BloppoIndex& at) {
            return move.row ? at.row != move.line : at.column != move.line;
        });
        if (group.size() < SlideColor::SMALLEST_GROUP || !reachesOut) continue;
        for (const BloppoIndex& at : group) bursting.insert({at.row, at.column});
    }
    return static_cast<int>(bursting.size());
}

SlideMove bestSlide(SlideColor& game) {
    const Colours board = coloursOf(*game.grid(), SlideColor::ROWS, SlideColor::COLUMNS, -1);
    SlideMove best;
    for (bool row : {true, false}) {
        const int lines = row ? SlideColor::ROWS : SlideColor::COLUMNS;
        const int length = row ? SlideColor::COLUMNS : SlideColor::ROWS;
        for (int line = 0; line < lines; ++line) {
            for (int cells = 1; cells < length; ++cells) {
                SlideMove move{row, line, cells, 0};
                move.bursting = burstBy(board, move);
                if (move.bursting > best.bursting) best = move;
            }
        }
    }
    return best;
}

// Where the bubble's creature lands when the bubble is tapped now: the pop's frames go by while
// the bubble drifts on, turning only at the sides of its area. -1 when it would land between two
// columns, too close to call.
int landingColumn(BubbleGame& game) {
    BloppoGrid& grid = *game.grid();
    const float c = grid.cellSize();
    float x = game.bubblePos().x, vx = game.bubbleVelocity().x;
    for (int frame = 0; frame <= Bubble::POP_FRAMES; ++frame) {
        const float next = x + vx * desktop::ScriptPlayer::kFrameSeconds;
        if (next >= game.aimArea().maxX() + c / 2 || next <= static_cast<float>(grid.gridLeft())) vx = -vx;
        x += vx * desktop::ScriptPlayer::kFrameSeconds;
    }
    for (int column = 0; column < BubbleGame::COLUMNS; ++column) {
        if (std::abs(grid.at(0, column).GetPosition().x - x) < 0.3f * c) return column;
    }
    return -1;
}

int landingRow(const Colours& field, int column) {
    int row = BubbleGame::ROWS;
    while (row > 0 && field[row - 1][column] == BubbleGame::EMPTY) --row;
    return row;
}

bool burstsOn(Colours field, int column, int colour) {
    const int row = landingRow(field, column);
    if (row >= BubbleGame::ROWS) return false;
    field[row][column] = colour;
    return groupOf(field, {column, row}).size() >= BubbleGame::SMALLEST_GROUP;
}

// Blow Bubble's player: drops that burst while `scoring` and some stack offers one; otherwise a
// pile of drops that do not burst on the tallest stack, until it reaches the top.
bool wantsToDrop(BubbleGame& game, int column, bool scoring) {
    const Colours field = coloursOf(*game.grid(), BubbleGame::ROWS, BubbleGame::COLUMNS, BubbleGame::EMPTY);
    const int colour = game.shooter().colourIndex;
    std::vector<int> quiet, all;
    for (int other = 0; other < BubbleGame::COLUMNS; ++other) {
        all.push_back(other);
        if (!burstsOn(field, other, colour)) quiet.push_back(other);
    }
    const bool anyBurst = quiet.size() < all.size();
    if (scoring && anyBurst) return burstsOn(field, column, colour);
    const std::vector<int>& choice = quiet.empty() ? all : quiet;
    int tallest = -1;
    for (int other : choice) tallest = std::max(tallest, landingRow(field, other));
    return std::find(choice.begin(), choice.end(), column) != choice.end() && landingRow(field, column) == tallest;
}

int wallet() { return logic::Coins::shared()->getCoinAmount(); }
int experience() { return logic::LevelData::shared()->getExp(); }

// What a game gave by its end: its score, the coins paid into the wallet and the experience.
struct Result {
    int score = 0;
    int coins = 0;
    int experience = 0;
};

// The whole visit with a fixed seed, played in-process by players that choose their moves from the
// boards the seed deals: Change Color, Slide Color and Blow Bubble to their ends, then the kitchen's
// flower and the egg, two taps from breaking. What was played is kept beside this test as a script
// and replayed by the program, and the saved game it leaves is checked.
TEST(ColourGamesEndToEnd, TheGamesArePlayedTheEggBreaksAndTheSavedGameHoldsWhatTheyGave) {
    const testing_support::GameFolder gameFolder("colourgames");
    const fs::path& folder = gameFolder.path();
    for (const char* data : {"data", "replay"}) {
        fs::create_directories(folder / data);
        writeSavedGame(folder / data / "settings.plist");
        writeEggProgress(folder / data / "EggsData.plist");
    }

    desktop::Options options;
    options.headless = true;
    options.dataDir = (folder / "data").string();
    options.seeded = true;
    options.seed = kSeed;
    options.clocked = true;
    options.clockStart = kClockStart;
    desktop::DesktopProgram program(options);
    ASSERT_TRUE(program.start());
    Recorder recorder(program);
    recorder.wait(1);
    recorder.note("# The daily gift.");
    ASSERT_TRUE(closeTheDailyGift(recorder)) << "a saved game that never took a gift is offered one";
    recorder.wait(0.5f);
    recorder.note("# The television opens the games.");
    recorder.tap({105, 335});
    ASSERT_TRUE(waitFor(recorder, [] { return MainmenuLayer::exists() && MainmenuLayer::shared()->isVisible(); }, 60));
    CommonLayer* display = CommonLayer::SharedLayer();
    std::vector<Result> results;
    // Checks a game's end and leaves its game-over panel by `button` (back to the menu, or close).
    auto finish = [&](MiniGame& game, int walletBefore, int experienceBeforeGame, const engine::Node* button) {
        EXPECT_EQ(display->state(), CommonLayer::OVER);
        EXPECT_FALSE(game.isVisible());
        results.push_back({game.score, wallet() - walletBefore, experience() - experienceBeforeGame});
        const Result& result = results.back();
        EXPECT_GT(result.score, 0);
        EXPECT_EQ(result.coins, result.score / 5);
        EXPECT_EQ(result.experience, result.score / 20);
        EXPECT_EQ(display->resultLabel->string(), "New record: " + std::to_string(result.score));
        recorder.tap(worldPointOf(button));
    };

    // --- Change Color: every creature of the first colour turned, board after board, until the
    // score passes 40; then the clock runs out.
    recorder.note("# Change Color: the first colour turned on every board until 40 points; the clock runs out.");
    {
        const int walletBefore = wallet(), experienceBeforeGame = experience();
        auto* game = startGame<ChangeColor>(recorder, "Change Color");
        ASSERT_NE(game, nullptr);
        int boards = 0;
        for (int steps = 0; display->state() != CommonLayer::OVER && steps < 3000; ++steps) {
            BloppoGrid& grid = *game->grid();
            bool tapped = false;
            for (int row = 0; row < grid.rows() && game->score < 40 && !tapped; ++row) {
                for (int column = 0; column < grid.columns() && !tapped; ++column) {
                    if (grid.at(row, column).gameFlag != 0) continue;
                    const int scoreBefore = game->score;
                    recorder.tap(grid.cellCentre(row, column));
                    boards += game->score > scoreBefore ? 1 : 0;
                    tapped = true;
                }
            }
            if (!tapped) recorder.frame();
        }
        EXPECT_GE(boards, 3);
        finish(*game, walletBefore, experienceBeforeGame, display->backButton.get());
    }

    // --- Slide Color: the move that bursts the most, a dozen times; then the clock runs out.
    recorder.note("# Slide Color: the drag that bursts the most, twelve times; the clock runs out.");
    {
        const int walletBefore = wallet(), experienceBeforeGame = experience();
        auto* game = startGame<SlideColor>(recorder, "Slide Color");
        ASSERT_NE(game, nullptr);
        int moves = 0;
        for (int steps = 0; display->state() != CommonLayer::OVER && steps < 3000; ++steps) {
            const SlideMove move = moves < 12 && game->phase() == SlideColor::IDLE ? bestSlide(*game) : SlideMove{};
            if (move.bursting == 0) {
                recorder.frame();
                continue;
            }
            BloppoGrid& grid = *game->grid();
            // A third of a cell past the wraps: the settling gives it back.
            const float along = (static_cast<float>(move.cells) + 0.3f) * grid.cellSize();
            const engine::Vec2 from = move.row ? grid.cellCentre(move.line, 0) : grid.cellCentre(0, move.line);
            const engine::Vec2 to = move.row ? engine::Vec2{from.x + along, from.y} : engine::Vec2{from.x, from.y + along};
            const int scoreBefore = game->score;
            recorder.drag(from, to, 0.3f);
            EXPECT_GE(game->score - scoreBefore, move.bursting) << "the move burst what it joined";
            ++moves;
        }
        EXPECT_EQ(moves, 12);
        finish(*game, walletBefore, experienceBeforeGame, display->backButton.get());
    }

    // --- Blow Bubble: drops that burst until 20 points, then a pile on the tallest stack.
    recorder.note("# Blow Bubble: bubbles popped over stacks where they burst, then piled up to the top.");
    {
        const int walletBefore = wallet(), experienceBeforeGame = experience();
        auto* game = startGame<BubbleGame>(recorder, "Blow Bubble");
        ASSERT_NE(game, nullptr);
        recorder.tap(game->bubblePos());
        EXPECT_FALSE(game->waitingFirstTouch());
        EXPECT_FALSE(game->bubble().popping) << "the first touch only starts the game";
        int drops = 0;
        for (int steps = 0; display->state() != CommonLayer::OVER && steps < 9000; ++steps) {
            const bool ready = game->phase() == BubbleGame::DRIFTING && !game->bubble().popping;
            const int column = ready ? landingColumn(*game) : -1;
            if (column >= 0 && wantsToDrop(*game, column, game->score < 20)) {
                recorder.tap(game->bubblePos());
                ++drops;
            } else {
                recorder.frame();
            }
        }
        EXPECT_GT(drops, 10);
        EXPECT_EQ(game->landingRow(), BubbleGame::ROWS) << "it ended over a stack full to the top";
        finish(*game, walletBefore, experienceBeforeGame, display->closeButton.get());
    }

    // --- the kitchen's flower: the egg breaks and its prize is put on.
    recorder.note("# Closed from the last game to the room; to the kitchen and its flower; the egg broken, the prize put on.");
    ASSERT_TRUE(waitFor(recorder, [] { return runningScreen<LocationLayer>() != nullptr; }, 90));
    recorder.wait(1);
    // The games' experience made a new level: its pop-up is closed first.
    location::LevelUpElement* levelUp = descendant<location::LevelUpElement>(runningScreen<LocationLayer>());
    ASSERT_NE(levelUp, nullptr);
    recorder.tap(worldPointOf(descendant<engine::MenuItem>(levelUp)));
    recorder.wait(1);
    EXPECT_EQ(descendant<location::LevelUpElement>(runningScreen<LocationLayer>()), nullptr);
    EggsGame* eggs = openTheEgg(recorder);
    ASSERT_NE(eggs, nullptr);
    const int experienceBeforeEgg = experience();
    recorder.tap(worldPointOf(eggs->playItem.get()));
    ASSERT_TRUE(eggs->armed());
    for (int tap = 0; tap < kEggTapsLeft; ++tap) recorder.tap(worldPointOf(eggs->egg()->whole()));
    ASSERT_TRUE(waitFor(recorder, [&] { return eggs->putOnItem->isVisible(); }, 150)) << "the prize is shown";
    EXPECT_EQ(experience() - experienceBeforeEgg, 100) << "the first egg pays 100";
    recorder.tap(worldPointOf(eggs->putOnItem.get()));
    recorder.wait(1.5f);
    EXPECT_NE(runningScreen<KitchenLayer>(), nullptr) << "putting the prize on goes back to the kitchen";
    program.close();

    // The moves written down make the script beside this test; the program plays it to the same ends.
    std::ostringstream played;
    played << "# Made by tests/e2e/colourgames/ColourGamesTest.cpp, which chooses each move from the board\n"
           << "# that --seed " << kSeed << " deals and checks the saved game the replay leaves; play it with\n"
           << "# --seed " << kSeed << " --clock " << kClockStart << ". From a saved game\n"
           << "# past the tutorial in the living room whose egg needs " << kEggTapsLeft << " more taps.\n";
    for (const std::string& text : recorder.lines()) played << text << "\n";
    // A change of the boards or the screens changes the moves: the script is then written anew with
    // TOBBLE_WRITE_SCRIPTS=1 and looked at before it is kept.
    if (std::getenv("TOBBLE_WRITE_SCRIPTS")) std::ofstream(script()) << played.str();
    std::ifstream kept(script());
    std::stringstream keptText;
    keptText << kept.rdbuf();
    EXPECT_EQ(keptText.str(), played.str())
        << "tests/e2e/colourgames/colourgames.script is not what this seed plays (TOBBLE_WRITE_SCRIPTS=1 rewrites it)";

    const testing_support::ProgramRun run = testing_support::runTobble(
        "--headless --seed " + std::to_string(kSeed) + " --clock " + std::to_string(kClockStart) +
            " --data-dir replay --script '" + script().string() + "'",
        folder);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Increase exp: 100"), std::string::npos) << "the first egg pays 100";

    engine::Retained<engine::Dictionary> scores =
        engine::plist::dictionaryFromFile((folder / "replay" / "HighScores.plist").string());
    ASSERT_TRUE(scores);
    EXPECT_EQ(scoreIn(scores.get(), "Change Color"), results[0].score);
    EXPECT_EQ(scoreIn(scores.get(), "Slide Color"), results[1].score);
    EXPECT_EQ(scoreIn(scores.get(), "Blow Bubble"), results[2].score);

    engine::Retained<engine::Dictionary> saved =
        engine::plist::dictionaryFromFile((folder / "replay" / "settings.plist").string());
    ASSERT_TRUE(saved);
    int paid = 0, learned = 100;
    for (const Result& result : results) {
        paid += result.coins;
        learned += result.experience;
    }
    // The rooms' own animations add a little experience on top of what the games and the egg paid.
    EXPECT_EQ(saved->find("SETTING_KEY_EXP")->asInt(), experience()) << "the same experience as in-process";
    EXPECT_GE(experience(), kExperienceBefore + learned);
    const engine::Value* coins = saved->find("logicCoinsCoinAmount");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->asInt(), wallet()) << "the same coins as in-process";
    EXPECT_GE(paid, 1);
    EXPECT_GT(saved->find("FUN_INDICATOR_DOUBLE")->asDouble(), kFunBefore + 20) << "minutes of play";

    engine::Retained<engine::Dictionary> egg =
        engine::plist::dictionaryFromFile((folder / "replay" / "EggsData.plist").string());
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->stringForKey("CurrentCount"), "6000");
    EXPECT_EQ(egg->stringForKey("CurrentMaxCount"), "6000");
    const int design = std::stoi(egg->stringForKey("CurrentEgg"));
    EXPECT_TRUE(design >= 0 && design <= 2) << design;

    // The prize is put on: one wearable of the five kinds is enabled in a colour just unlocked.
    int enabled = 0;
    for (const char* file : {"WearableHat.plist", "WearableScarf.plist", "WearableGloves.plist",
                             "WearableBoots.plist", "WearableGlasses.plist"}) {
        engine::Retained<engine::Dictionary> catalogue =
            engine::plist::dictionaryFromFile((folder / "replay" / file).string());
        const engine::Dictionary* items = catalogue ? catalogue->dictionaryForKey("ItemDictionary") : nullptr;
        if (!items) continue;
        for (const auto& entry : *items) {
            const engine::Dictionary* item = entry.value.asDictionary();
            if (item && item->stringForKey("IsEnabled") == "true" && item->stringForKey("IsLocked") == "false")
                ++enabled;
        }
    }
    EXPECT_GE(enabled, 1);
}

// --- every colour game in play and the egg's prize, drawn on three devices in both languages

using testing_support::Device;
using testing_support::nameOf;

// TOBBLE_SCREENSHOT_DIR keeps the pictures for people to look at; otherwise they go with the
// test's folder.
class ColourGameScreens : public testing::TestWithParam<Device> {
protected:
    ColourGameScreens() {
        const char* kept = std::getenv("TOBBLE_SCREENSHOT_DIR");
        shots_ = kept ? fs::path(kept) : folder_.path();
        fs::create_directories(shots_);
    }

    void shoot(Recorder& recorder, const std::string& what) {
        const fs::path file = shots_ / ("colourgames_" + nameOf(GetParam()) + "_" + what + ".png");
        desktop::ScriptCommand command;
        command.kind = desktop::ScriptCommand::Kind::Screenshot;
        command.path = file.string();
        recorder.replay(command);
        ASSERT_TRUE(fs::exists(file)) << what;
        EXPECT_GT(fs::file_size(file), 10000u) << what;
    }
    // Pauses the game in play and goes back to the menu.
    static void leaveGame(Recorder& recorder) {
        recorder.back();
        ASSERT_EQ(CommonLayer::SharedLayer()->state(), CommonLayer::PAUSED);
        recorder.tap(worldPointOf(CommonLayer::SharedLayer()->backButton.get()));
        ASSERT_TRUE(MainmenuLayer::shared()->isVisible());
    }

    const testing_support::GameFolder folder_{"colourgame-screens"};
    fs::path shots_;
};

TEST_P(ColourGameScreens, EveryColourGameInPlayAndTheEggPrizeAreDrawn) {
    const Device device = GetParam();
    writeSavedGame(folder_.data() / "settings.plist");
    writeEggProgress(folder_.data() / "EggsData.plist");
    desktop::Options options;
    options.headless = true;
    options.width = device.width;
    options.height = device.height;
    options.language = device.language;
    options.dataDir = folder_.data().string();
    options.seeded = true;
    options.seed = kSeed;
    options.clocked = true;
    options.clockStart = kClockStart;
    desktop::DesktopProgram program(options);
    ASSERT_TRUE(program.start());
    Recorder recorder(program);
    recorder.wait(1);
    ASSERT_TRUE(closeTheDailyGift(recorder));
    recorder.wait(0.5f);
    recorder.tap({105, 335});  // the television
    ASSERT_TRUE(waitFor(recorder, [] { return MainmenuLayer::exists() && MainmenuLayer::shared()->isVisible(); }, 60));

    {
        auto* game = startGame<ChangeColor>(recorder, "Change Color");
        ASSERT_NE(game, nullptr);
        recorder.tap(game->grid()->cellCentre(0, 0));
        recorder.wait(0.3f);
        shoot(recorder, "1-change-color");
        leaveGame(recorder);
    }
    {
        auto* game = startGame<SlideColor>(recorder, "Slide Color");
        ASSERT_NE(game, nullptr);
        const SlideMove move = bestSlide(*game);
        BloppoGrid& grid = *game->grid();
        const engine::Vec2 from = move.row ? grid.cellCentre(move.line, 0) : grid.cellCentre(0, move.line);
        // Held half a cell on: the line stands between its cells, the wrapping creature showing.
        const float along = (static_cast<float>(move.cells) + 0.5f) * grid.cellSize();
        desktop::ScriptCommand command;
        command.kind = desktop::ScriptCommand::Kind::Down;
        command.point = from;
        recorder.play(command);
        for (int step = 1; step <= 8; ++step) {
            command.kind = desktop::ScriptCommand::Kind::Move;
            const float by = along * static_cast<float>(step) / 8;
            command.point = move.row ? engine::Vec2{from.x + by, from.y} : engine::Vec2{from.x, from.y + by};
            recorder.play(command);
        }
        shoot(recorder, "2-slide-color");
        command.kind = desktop::ScriptCommand::Kind::Up;
        recorder.play(command);
        recorder.wait(2);
        leaveGame(recorder);
    }
    {
        auto* game = startGame<BubbleGame>(recorder, "Blow Bubble");
        ASSERT_NE(game, nullptr);
        recorder.tap(game->bubblePos());
        recorder.wait(1);
        shoot(recorder, "3-blow-bubble");
        recorder.tap(game->bubblePos());
        recorder.wait(0.25f);
        shoot(recorder, "4-blow-bubble-popped");
        ASSERT_TRUE(waitFor(recorder, [&] { return game->phase() == BubbleGame::DRIFTING && !game->bubble().popping; }, 150));
        leaveGame(recorder);
    }

    // Out of the games to the kitchen, whose flower opens the egg.
    recorder.back();
    ASSERT_TRUE(waitFor(recorder, [] { return runningScreen<LocationLayer>() != nullptr; }, 90));
    recorder.wait(1);
    EggsGame* eggs = openTheEgg(recorder);
    ASSERT_NE(eggs, nullptr);
    shoot(recorder, "5-egg-start");
    recorder.tap(worldPointOf(eggs->playItem.get()));
    recorder.tap(worldPointOf(eggs->egg()->whole()));
    shoot(recorder, "6-egg-cracked");
    recorder.tap(worldPointOf(eggs->egg()->whole()));
    ASSERT_TRUE(waitFor(recorder, [&] { return eggs->putOnItem->isVisible(); }, 150));
    recorder.wait(1);
    shoot(recorder, "7-egg-prize");
    program.close();
}

INSTANTIATE_TEST_SUITE_P(Devices, ColourGameScreens, testing::ValuesIn(testing_support::SCREEN_DEVICES),
                         testing_support::deviceTestName);

}  // namespace
