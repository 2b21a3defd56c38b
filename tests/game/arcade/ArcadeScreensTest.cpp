/*
 * Plays basketball, fruit cutting and sudoku through their screens: touches and frames go in, and
 * the rules' state, the pictures shown and the calls made on a recording referee are checked.
 * ScreenTest puts a game into the scene, connects the referee and starts it. Time passes when a
 * test calls update(), so frame counts are exact. Touches go either straight to the game or
 * through the harness.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "game/logic/Coins.h"
#include "game/logic/LevelData.h"
#include "game/minigames/CommonLayer.h"
#include "game/minigames/basketball/Basketball.h"
#include "game/minigames/ninja/Ninja.h"
#include "game/minigames/sudoku/Sudoku.h"
#include "tests/game/minigames/MiniGameTestSupport.h"

namespace {

using minigame_test::MiniGameTest;
using minigame_test::RecordingReferee;

constexpr float kFrame = 1.0f / 30;

template <typename Game>
class ScreenTest : public MiniGameTest {
protected:
    // Both members exist before the body runs, so the referee can be handed over although it is
    // declared after the game. It is connected before SetDefault() starts the game.
    ScreenTest() : game(Game::create()) {
        scene->addChild(game.get());
        game->SetMainLayer(&referee);
        game->SetDefault();
    }
    engine::Retained<Game> game;
    RecordingReferee referee;
};

using BasketballScreenTest = ScreenTest<Basketball>;
using NinjaScreenTest = ScreenTest<Ninja>;
using SudokuScreenTest = ScreenTest<Sudoku>;

// A finger held a little above the ball in hand and to its side throws it low along the floor: a miss.
void throwLow(Basketball& court) {
    // Needs a ball in hand, since ballInHand() is used as an index.
    const engine::Vec2 ball = court.rules().balls()[court.rules().ballInHand()].position;
    engine::Touch touch(0, ball);
    court.touchesBegan({&touch});
    // Height runs along x on this sideways court, so 50 lifts the finger and -100 moves it to the
    // side.
    touch.moveTo(ball + engine::Vec2{50, -100});
    court.touchesMoved({&touch});
    court.touchesEnded({&touch});
}

TEST_F(BasketballScreenTest, TheFlightMovesOneFixedStepAFrameSoASlowerFrameRateSlowsIt) {
    // Two games thrown alike, one played at 30 frames a second and one at 15.
    engine::Retained<Basketball> slow = Basketball::create();
    scene->addChild(slow.get());
    slow->SetMainLayer(&referee);
    slow->SetDefault();
    std::vector<engine::Vec2> starts;
    for (Basketball* court : {game.get(), slow.get()}) {
        const engine::Vec2 ball = court->rules().balls()[court->rules().ballInHand()].position;
        // Kept for each court, because the flights are compared as distances from their own start.
        starts.push_back(ball);
        const engine::Vec2 pull = ball - engine::Vec2{80, 60};
        engine::Touch touch(0, ball);
        court->touchesBegan({&touch});
        touch.moveTo(pull);
        court->touchesMoved({&touch});
        court->touchesEnded({&touch});
    }
    for (int frame = 0; frame < 12; ++frame) {
        game->update(kFrame);
        // Both games get twelve updates, but this one is told that twice the time has passed. If
        // the flight followed the clock, its ball would be well ahead of the other.
        slow->update(2 * kFrame);
    }
    // Each thrown the first ball; both flew the same way from their spots.
    ASSERT_TRUE(game->rules().balls()[0].inFlight);
    ASSERT_TRUE(slow->rules().balls()[0].inFlight);
    const engine::Vec2 fast = game->rules().balls()[0].position - starts[0];
    const engine::Vec2 slowed = slow->rules().balls()[0].position - starts[1];
    EXPECT_NEAR(fast.x, slowed.x, 0.01f);
    EXPECT_NEAR(fast.y, slowed.y, 0.01f);
    // Two balls that never moved would agree as well, so the flight must also have covered some
    // distance.
    EXPECT_GT(fast.length(), 20);
    // The play time follows the clock all the same.
    EXPECT_NEAR(slow->playTime, 2 * game->playTime, 1e-6);
}

TEST_F(BasketballScreenTest, TheThirdMissSavesTheBestScoreAndStartsANewRunKeepingThePlayTime) {
    for (int miss = 1; miss <= 3; ++miss) {
        // Waits for a ball to come to hand, but for at most 900 frames, so a game that never
        // readies one fails the next line and does not hang.
        for (int frame = 0; frame < 900 && !game->rules().holding(); ++frame) game->update(kFrame);
        ASSERT_TRUE(game->rules().holding()) << "miss " << miss;
        throwLow(*game);
        // The miss count alone cannot end this loop on the third miss, because the new run sets it
        // back to 0. The life pictures do: they stand at 4 - 3 = 1 before that miss and jump to 3
        // after it.
        for (int frame = 0; frame < 300 && game->rules().misses() < miss && game->livesShown() == 4 - miss;
             ++frame) {
            game->update(kFrame);
        }
        // The third miss is checked after the loop, as by then the counts belong to the new run.
        if (miss < 3) {
            EXPECT_EQ(game->livesShown(), 3 - miss);
            EXPECT_EQ(game->rules().ballsAllowed(), 3 - miss);
        }
    }
    EXPECT_EQ(referee.saves, 1);
    EXPECT_TRUE(referee.messages.empty()) << "the game-over panel is never shown";
    EXPECT_EQ(game->livesShown(), 3);
    EXPECT_EQ(game->rules().misses(), 0);
    EXPECT_EQ(game->rules().ballsAllowed(), 3);
    // More than 30 frames have been played, so a play time restarted with the run would show here.
    EXPECT_GT(game->playTime, 1.0);
    ASSERT_TRUE(game->hintLabel());
    EXPECT_FALSE(game->hintLabel()->isVisible());
}

// The effects are drawn upright for the player holding the phone sideways, as the court is: the net
// at its first frame, a new ball's ring and, after a miss, the life going.
TEST_F(BasketballScreenTest, EveryEffectIsDrawnUprightForThePlayer) {
    std::set<std::string> seen;
    // Notes which effects it met, so that the final comparison proves the rotation check really
    // ran for them.
    auto checkShownEffects = [&] {
        for (engine::Node* child : game->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // Hidden sprites are passed over, as their rotation does not matter until they are
            // shown.
            if (!sprite || !sprite->isVisible() || !sprite->texture()) continue;
            const std::string& picture = sprite->texture()->sourcePath();
            for (const char* effect : {"BasketAnimation", "Splash", "BallCollapse", "BallLocation"}) {
                if (picture.find(effect) == std::string::npos) continue;
                seen.insert(effect);
                EXPECT_FLOAT_EQ(sprite->rotation(), SidewaysMiniGame::UPRIGHT) << picture;
            }
        }
    };
    game->update(kFrame);
    checkShownEffects();
    throwLow(*game);
    for (int frame = 0; frame < 300 && game->rules().misses() == 0; ++frame) game->update(kFrame);
    ASSERT_EQ(game->rules().misses(), 1);
    // One more frame after the miss, so that the picture of the life going is up when the effects
    // are checked.
    game->update(kFrame);
    checkShownEffects();
    // Splash is searched for too, and equality also demands that it did not appear.
    EXPECT_EQ(seen, (std::set<std::string>{"BasketAnimation", "BallCollapse", "BallLocation"}));
}

TEST_F(NinjaScreenTest, ACutBombEndsTheGameAfterItsTwelveExplosionFrames) {
    FruitCutterRules::Bomb& bomb = game->editRules().bomb(1);
    // Puts the bomb in the air by hand, so the test need not wait for a launch.
    bomb.launched = true;
    bomb.position = {260, 500};
    engine::Touch touch(0, {250, 490});
    game->touchesBegan({&touch});
    // The stroke has to move to cut; it ends exactly on the bomb.
    touch.moveTo({260, 500});
    game->touchesMoved({&touch});
    game->touchesEnded({&touch});
    // Updates 1 to 59 must stay silent and the 60th must report the end. Over twelve pictures that
    // averages five updates a picture.
    for (int frame = 1; frame < 60; ++frame) {
        game->update(kFrame);
        ASSERT_TRUE(referee.messages.empty()) << "over at frame " << frame;
    }
    game->update(kFrame);
    EXPECT_EQ(referee.messages, (std::vector<int>{MiniGameReferee::GAME_OVER}));
}

TEST_F(NinjaScreenTest, AFruitLetFallTakesALifePicture) {
    FruitCutterRules::Lane& lane = game->editRules().lane(0);
    // Sets the lane flying at once, without waiting for its countdown.
    lane.countdown = FruitCutterRules::FLYING;
    // Limits the wait to 200 updates; if the fruit never falls, the check on misses fails and the
    // loop still ends.
    int frames = 0;
    while (game->rules().misses() == 0 && frames++ < 200) game->update(kFrame);
    EXPECT_EQ(game->rules().misses(), 1);
    EXPECT_EQ(game->livesShown(), 2);
}

TEST_F(SudokuScreenTest, SolvingTheBoardPaysFortyCoinsAndTwentyExperienceAndEndsWithCongratulations) {
    const int experienceBefore = logic::LevelData::shared()->getExp();
    const SudokuRules& rules = game->rules();
    const GameArray& board = rules.board();
    const int n = board.size();
    // One entry per cell, row after row: the kind of picture in it, or -1 while it is open.
    std::vector<int> values(n * n);
    for (int i = 0; i < n * n; ++i) {
        const int v = board.value(i / n, i % n);
        values[i] = v == GameArray::EMPTY ? -1 : v;
    }
    // A copy, because fill() writes into values and must still tell the given cells from its own
    // guesses.
    const std::vector<int> given = values;
    // Solves the board by trial: it takes the cells in order, tries each kind that fits, and goes
    // back a cell when none does. With n = 5, cell 7 is row 1, column 2. It is a std::function
    // because it calls itself.
    std::function<bool(int)> fill = [&](int at) {
        if (at == n * n) return true;
        if (given[at] >= 0) return fill(at + 1);
        for (int kind = 0; kind < n; ++kind) {
            bool allowed = true;
            for (int k = 0; k < n; ++k) {
                // A kind may stand once in a row and once in a column; no smaller boxes are
                // considered.
                allowed = allowed && values[(at / n) * n + k] != kind && values[k * n + at % n] != kind;
            }
            if (!allowed) continue;
            values[at] = kind;
            if (fill(at + 1)) return true;
        }
        // Opens the cell again before going back, or the failed guess would block that kind in its
        // row and column.
        values[at] = -1;
        return false;
    };
    ASSERT_TRUE(fill(0));
    for (int i = 0; i < n * n; ++i) {
        if (given[i] >= 0) continue;
        // The first cells of the screen are the palette, indexed by kind, so the drag starts at
        // the picture to be placed.
        const engine::Vec2 from = rules.cells()[values[i]].frame;
        const engine::Vec2 to = rules.cells()[rules.CellOf(i / n, i % n)].frame;
        harness.touchDown(from);
        // The dragged picture hangs one cell above the finger, so the finger stops one cell below
        // the target. With a cell of 80 and a target at y = 400, it stops at 320.
        harness.touchMove({to.x, to.y - board.cellSize()});
        harness.touchUp({to.x, to.y - board.cellSize()});
    }
    EXPECT_EQ(referee.messages, (std::vector<int>{MiniGameReferee::GAME_OVER}));
    // An absolute amount, so the test relies on a purse that starts empty; experience is compared
    // with its value before the game.
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 40);
    EXPECT_EQ(game->coins, 40);
    EXPECT_EQ(logic::LevelData::shared()->getExp(), experienceBefore + 20);
    EXPECT_EQ(CommonLayer::SharedLayer()->gameOverTitle, "Congratulations!");
    EXPECT_FALSE(CommonLayer::SharedLayer()->showsScore);
}

TEST_F(SudokuScreenTest, TheSizeButtonsSwitchBoardsAndTheDraggedPictureFollowsTheFinger) {
    game->SevenCallback(nullptr);
    EXPECT_EQ(game->rules().board().size(), 7);
    game->TenCallback(nullptr);
    EXPECT_EQ(game->rules().board().size(), 10);
    game->FiveCallback(nullptr);
    EXPECT_EQ(game->rules().board().size(), 5);
    // Read after the last change of size, since the palette's place belongs to the board now
    // shown.
    const engine::Vec2 palette = game->rules().cells()[0].frame;
    harness.touchDown(palette);
    harness.touchMove({270, 600});
    const int dragged = game->rules().dragged();
    // Must stop the test on failure, as the value is an index into the pictures below.
    ASSERT_NE(dragged, SudokuRules::NONE);
    EXPECT_EQ(game->rules().pictures()[dragged].position, (engine::Vec2{270, 600 + game->rules().board().cellSize()}));
    harness.touchUp({270, 600});
}

}  // namespace
