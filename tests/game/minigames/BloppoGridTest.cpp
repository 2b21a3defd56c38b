/*
 * Tests the grid of creatures that the colour games build on, and the clock and referee messages
 * of the mini-game base. A grid test paints colours, collects a group, hides it, sets up the falls
 * and runs them a frame at a time. Two conventions are easily mixed up: paint takes the top row
 * first although row 0 is the bottom one, and a BloppoIndex is written column first while at() and
 * cellCentre() take the row first. The clock tests feed GameTimer by hand and read the outcome
 * from a recording referee.
 */
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "game/minigames/MatchColor.h"
#include "tests/game/minigames/MiniGameTestSupport.h"

namespace {

using minigame_test::MiniGameTest;
using minigame_test::paint;
using minigame_test::RecordingReferee;

// A grid of 3 × 3 cells of 100 points from the origin (no inch cap at this density).
class GridTest : public MiniGameTest {
protected:
    // A centre of (150, 150) and a size of 300 × 300 put the lower left corner at the origin. At a
    // density of 10000 the limit of 0.6 inch is 6000 points, far above the 100 that fit.
    GridTest()
        : holder(engine::Node::create()),
          grid({150, 150}, {300, 300}, 3, 3, 10000, BloppoGrid::GamePalette(),
               BloppoGrid::GAME_EMPTIED_COLOUR, gameRandom) {
        // The creatures have to exist before CreateBloppoGrid can lay them out in cells.
        grid.CreateBloppoObjects(holder.get(), false);
        grid.CreateBloppoGrid(3, 3);
    }

    BloppoIndex hit(engine::Vec2 point) {
        // Starts at an index no cell has, so a miss cannot pass for cell (0, 0).
        BloppoIndex found{-1, -1};
        EXPECT_TRUE(grid.FindBloppo(point, &found));
        return found;
    }

    // Runs every pending fall to its end, a frame at a time.
    int fallFrames() {
        int frames = 0;
        bool falling = true;
        while (falling && frames < 100) {
            falling = false;
            // ShiftDown stands left of the || so that it runs for every pair in every frame, even
            // once one is known to be falling. It is called again on pairs that have already
            // landed and has to keep returning true for them. The limit of 100 frames ends a fall
            // that never finishes.
            for (ShiftingPair& pair : grid.shiftingPairs)
                falling = !grid.ShiftDown(pair, 1.0f / 30) || falling;
            ++frames;
        }
        return frames;
    }

    engine::Retained<engine::Node> holder;
    BloppoGrid grid;
};

TEST_F(GridTest, CellsAreLaidOutFromTheBottomLeftAndATapOnABorderTakesTheLowerRowThenTheLeftColumn) {
    EXPECT_FLOAT_EQ(grid.cellSize(), 100);
    EXPECT_EQ(grid.gridLeft(), 0);
    EXPECT_EQ(grid.gridBottom(), 0);
    EXPECT_EQ(hit({150, 250}), (BloppoIndex{1, 2}));
    EXPECT_EQ(hit({50, 100}), (BloppoIndex{0, 0})) << "between rows 0 and 1";
    EXPECT_EQ(hit({100, 150}), (BloppoIndex{0, 1})) << "between columns 0 and 1";
    // The nearest centres, (50, 150) and (150, 150), are 50 across and 22 down from this point. At
    // the same 50 across but level with them, as in the check before, the tap still hits, so a
    // creature's area narrows away from its middle and does not fill the square cell.
    EXPECT_FALSE(grid.FindBloppo({100, 100 + 72}, nullptr)) << "a corner between cells is in none";
    grid.HideAllBloppo();
    EXPECT_EQ(hit({50, 50}), (BloppoIndex{0, 0})) << "hidden creatures are found too";
}

TEST_F(GridTest, AGroupIsTheFourConnectedCellsOfTheSeedsColourSeedFirst) {
    paint(grid, {{1, 2, 2},  //
                 {0, 2, 3},  //
                 {2, 2, 1}});
    grid.CollectGroup({1, 1});
    // The walk is depth first: from the seed down to (1, 0) and on to (0, 0), then up to (1, 2)
    // and on to (2, 2). Going outward ring by ring would put (1, 2) before (0, 0).
    EXPECT_EQ(grid.matched, (std::vector<BloppoIndex>{{1, 1}, {1, 0}, {0, 0}, {1, 2}, {2, 2}}));
    grid.CollectGroup({0, 1});
    EXPECT_EQ(grid.matched, (std::vector<BloppoIndex>{{0, 1}})) << "a single creature is a group of one";
    grid.CollectGroup({2, 0});
    EXPECT_EQ(grid.matched, (std::vector<BloppoIndex>{{2, 0}})) << "diagonal neighbours do not count";
    // FindInMatch takes the row first, so this asks for row 0, column 2, the cell collected just
    // above as {2, 0}.
    EXPECT_TRUE(grid.FindInMatch(0, 2));
    EXPECT_FALSE(grid.FindInMatch(2, 0));
}

TEST_F(GridTest, TheCreaturesAboveAPoppedGroupFallIntoItsPlaceInTheirOrder) {
    paint(grid, {{3, 4, 5},  //
                 {1, 1, 6},  //
                 {1, 0, 2}});
    grid.CollectGroup({0, 0});  // the three 1s: column 0 rows 0 and 1, column 1 row 1
    for (const BloppoIndex& index : grid.matched) grid.at(index).Hide();
    grid.SetShiftingPairs();
    ASSERT_EQ(grid.shiftingPairs.size(), 2u);
    EXPECT_EQ(grid.shiftingPairs[0].fromRow, 2);
    EXPECT_EQ(grid.shiftingPairs[0].toRow, 0) << "column 0 closes up two rows";
    EXPECT_EQ(grid.shiftingPairs[1].fromColumn, 1);
    EXPECT_EQ(grid.shiftingPairs[1].fromRow, 2);
    EXPECT_EQ(grid.shiftingPairs[1].toRow, 1);
    EXPECT_GT(fallFrames(), 3) << "a fall takes a few frames";
    EXPECT_EQ(grid.at(0, 0).colourIndex, 3);
    EXPECT_EQ(grid.at(1, 1).colourIndex, 4);
    EXPECT_EQ(grid.at(0, 1).colourIndex, 0) << "below the gap nothing moves";
    // What falls is the colour and not the object: row 2 gives its colour to row 0, takes the
    // emptied colour, hides its head and is back at its own centre.
    EXPECT_EQ(grid.at(2, 0).colourIndex, BloppoGrid::GAME_EMPTIED_COLOUR);
    EXPECT_FALSE(grid.at(2, 0).IsHeadVisible());
    EXPECT_TRUE(grid.at(0, 0).IsHeadVisible());
    EXPECT_EQ(grid.at(2, 0).GetPosition(), grid.cellCentre(2, 0)) << "the creature stays in its cell";
}

TEST_F(GridTest, AGroupInTheTopRowMakesNothingFall) {
    paint(grid, {{1, 1, 1},  //
                 {2, 3, 2},  //
                 {3, 2, 3}});
    grid.CollectGroup({0, 2});
    ASSERT_EQ(grid.matched.size(), 3u);
    grid.SetShiftingPairs();
    EXPECT_TRUE(grid.shiftingPairs.empty());
}

TEST_F(GridTest, OneVisibleCreatureClosesItsEyesForSixFramesInSeventy) {
    paint(grid, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    auto closed = [&] {
        int count = 0;
        grid.forEach([&](Bloppo& bloppo) { count += bloppo.AreEyesClosed() ? 1 : 0; });
        return count;
    };
    // At most one creature has its eyes closed at a time, so adding up the counts gives the number
    // of frames with closed eyes.
    int framesClosed = 0;
    for (int frame = 0; frame < 70; ++frame) {
        grid.BlinkTimer();
        EXPECT_LE(closed(), 1);
        framesClosed += closed();
    }
    EXPECT_EQ(framesClosed, 6);
    grid.HideAllBloppo();
    grid.BlinkTimer();
    EXPECT_EQ(closed(), 0) << "with nobody to blink the search gives up";
}

TEST_F(MiniGameTest, CellsAreNoWiderThanSixTenthsOfAnInchAndTheGridIsCentred) {
    engine::Retained<engine::Node> holder = engine::Node::create();
    // The area would allow 960 / 7, about 137, but 0.6 inch at a density of 100 is 60. Six columns
    // and seven rows then measure 360 × 420, and their halves, 180 and 210, give the edges below.
    BloppoGrid tablet({540, 480}, {1080, 960}, 7, 6, 100, BloppoGrid::GamePalette(),
                      BloppoGrid::GAME_EMPTIED_COLOUR, gameRandom);
    EXPECT_FLOAT_EQ(tablet.cellSize(), 60);
    EXPECT_EQ(tablet.gridLeft(), 540 - 180);
    EXPECT_EQ(tablet.gridBottom(), 480 - 210);
    // Here 540 / 6 = 90 is the smallest limit, below 864 / 7, about 123, and 0.6 × 240 = 144.
    BloppoGrid phone({270, 432}, {540, 864}, 7, 6, 240, BloppoGrid::GamePalette(),
                     BloppoGrid::GAME_EMPTIED_COLOUR, gameRandom);
    EXPECT_FLOAT_EQ(phone.cellSize(), 90) << "the width decides on a tall screen";
    EXPECT_LT(phone.bloppoScale(), 90.0f / 180 * 0.9f);
}

// A game with a 15-second clock and nothing else.
class ClockGame : public MiniGame {
public:
    static ClockGame* create() { return engine::createAutoreleased<ClockGame>(); }
};

TEST_F(MiniGameTest, TheClockTurnsRedAndPulsesAtFiveAndEndsTheGameInTheFrameItReachesZero) {
    engine::Retained<ClockGame> game = ClockGame::create();
    ASSERT_TRUE(game);
    RecordingReferee referee;
    game->SetMainLayer(&referee);
    game->SetDefault();
    EXPECT_EQ(game->remaining, 15);
    VisualObject<engine::Label>* timer = game->timerLabel();
    // Taken while the label is at rest, as the size that the pulse is measured against and has to
    // return to.
    const float fitted = timer->scaleXFactor();
    // The seconds left are rounded up: 15 − 9.5 = 5.5 counts as 6, still white, and the next half
    // second makes it exactly 5, where the warning starts. The steps are multiples of a half,
    // which floats hold exactly, so the borders are met precisely.
    game->GameTimer(9.5f);
    EXPECT_EQ(game->remaining, 6);
    EXPECT_EQ(timer->color(), engine::Color3B::white());
    game->GameTimer(0.5f);
    EXPECT_EQ(game->remaining, 5);
    EXPECT_EQ(timer->color(), MiniGame::WARNING_COLOUR);
    EXPECT_GT(timer->scaleX(), fitted * 1.1f) << "pulsing by up to a fifth at five seconds";
    EXPECT_TRUE(referee.messages.empty());
    // 14.5 seconds are gone and the half second left counts as 1, so the game must not be over
    // yet.
    game->GameTimer(4.5f);
    EXPECT_EQ(game->remaining, 1);
    EXPECT_TRUE(referee.messages.empty());
    game->GameTimer(0.5f);
    EXPECT_EQ(game->remaining, 0);
    EXPECT_EQ(referee.messages, (std::vector<int>{MiniGameReferee::GAME_OVER}));
    EXPECT_FLOAT_EQ(timer->scaleX(), fitted) << "the pulse stops with the game";
    game->SetDefault();
    EXPECT_EQ(timer->color(), engine::Color3B::white());
    EXPECT_EQ(timer->string(), "15");
}

TEST_F(MiniGameTest, TheBackKeyAndThePauseButtonAskForAPause) {
    engine::Retained<ClockGame> game = ClockGame::create();
    RecordingReferee referee;
    game->SetMainLayer(&referee);
    game->keyBackClicked();
    game->PauseCallback(nullptr);
    game->SaveScore();
    EXPECT_EQ(referee.messages, (std::vector<int>{MiniGameReferee::PAUSE, MiniGameReferee::PAUSE}));
    EXPECT_EQ(referee.saves, 1);
}

}  // namespace
