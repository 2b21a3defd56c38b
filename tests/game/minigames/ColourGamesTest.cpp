/*
 * Plays three colour-matching minigames (SlideColor, ChangeColor and BubbleGame) through their
 * touch handlers and frame updates, and checks the boards, scores, clocks and phases that follow.
 * Each fixture creates its game, puts it into the scene and calls SetDefault, and the fixtures
 * that judge the end of a game also connect a recording referee whose messages show it. Boards are
 * partly random, so a test either overwrites colours by hand or deals again until a board suits
 * it. Time passes only when a test calls update or steps the harness, which makes frame counts
 * exact. Loops that wait for a phase carry a guard count, so a stuck game fails instead of
 * hanging.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/render/Texture2D.h"
#include "game/minigames/BubbleGame.h"
#include "game/minigames/ChangeColor.h"
#include "game/minigames/SlideColor.h"
#include "tests/game/minigames/MiniGameTestSupport.h"
#include "tests/support/Devices.h"

namespace {

using minigame_test::MiniGameTest;
using minigame_test::paint;
using minigame_test::RecordingReferee;

// One thirtieth of a second per update, so thirty calls make one second on a game's clock.
constexpr float kFrame = 1.0f / 30;

// Returns a copy taken in column order, so a snapshot from before a move can still be compared
// after the grid has changed.
std::vector<int> coloursOfRow(BloppoGrid& grid, int row) {
    std::vector<int> colours;
    for (int column = 0; column < grid.columns(); ++column) colours.push_back(grid.at(row, column).colourIndex);
    return colours;
}

// ---- Slide Color

class SlideColorTest : public MiniGameTest {
protected:
    // SetDefault has to run before the recolouring, because it prepares the grid that the loops
    // below then overwrite.
    SlideColorTest() : game(SlideColor::create()) {
        scene->addChild(game.get());
        game->SetMainLayer(&referee);
        game->SetDefault();
        // Neighbours always differ by one across and three up: no group anywhere.
        BloppoGrid& grid = *game->grid();
        for (int row = 0; row < SlideColor::ROWS; ++row) {
            for (int column = 0; column < SlideColor::COLUMNS; ++column) {
                // Row 3 becomes 2 3 4 5 6 0 and row 5 becomes 1 2 3 4 5 6. Several tests below
                // count on these values.
                grid.at(row, column).colourIndex = (row * 3 + column) % 7;
                // Show comes after the index is set, so that the picture agrees with the new
                // colour.
                grid.at(row, column).Show(grid.palette());
            }
        }
    }

    float cell() const { return game->grid()->cellSize(); }
    engine::Vec2 centre(int row, int column) const { return game->grid()->cellCentre(row, column); }

    // A finger put down on a cell and moved by `cells` along the row (or column) in small steps.
    void drag(int row, int column, float cells, bool alongRow, bool lift = true) {
        // The start is the exact centre of the cell, so `cells` measures the whole distance the
        // finger travels.
        engine::Vec2 p = centre(row, column);
        engine::Touch touch(0, p);
        game->touchesBegan({&touch});
        const int steps = 10;
        for (int i = 0; i < steps; ++i) {
            // Each step is a tenth of the way: 2.7 cells are covered in ten moves of 0.27 cells,
            // so the game sees the finger cross each cell instead of jumping.
            const float by = cells * cell() / steps;
            p = alongRow ? engine::Vec2{p.x + by, p.y} : engine::Vec2{p.x, p.y + by};
            touch.moveTo(p);
            game->touchesMoved({&touch});
        }
        // Lifting the finger is what gets the move judged. With `lift` false the drag stays open.
        if (lift) game->touchesEnded({&touch});
    }
    void frames(int n) {
        // Calls update directly, past the scheduler, so it moves the game on even when its frame
        // update is switched off.
        for (int i = 0; i < n; ++i) game->update(kFrame);
    }

    engine::Retained<SlideColor> game;
    RecordingReferee referee;
};

// Follows a fruitless move from drag to rest. Row 3 turns from 2 3 4 5 6 0 into 6 0 2 3 4 5, which
// puts 6 and 0 next to the 6 and 0 of row 2. Those are two pairs, one short of a group of three,
// so the move is undone.
TEST_F(SlideColorTest, ARowDraggedTwoAndSevenTenthsCellsSettlesTwoCellsOnThenSlidesBackInTwentyFrames) {
    BloppoGrid& grid = *game->grid();
    const std::vector<int> before = coloursOfRow(grid, 3);
    drag(3, 1, 2.7f, true);
    EXPECT_TRUE(game->slidingRow());
    EXPECT_EQ(game->slideRow(), 3);
    // The shift counts whole cells and drops the remaining 0.7. Its sign is opposite to the
    // finger's: two cells to the right give -2.
    EXPECT_EQ(game->shift(), -2);
    for (int column = 0; column < 6; ++column) {
        // The row wraps round, so a column holds what lay two to its left. Adding 4 instead of
        // subtracting 2 keeps the index from going negative: column 0 takes before[4].
        EXPECT_EQ(grid.at(3, column).colourIndex, before[static_cast<std::size_t>((column + 4) % 6)]) << column;
        EXPECT_FLOAT_EQ(grid.at(3, column).GetPosition().x, centre(3, column).x) << column;
    }
    EXPECT_FLOAT_EQ(game->slideOffset(), -2 * cell());
    ASSERT_EQ(game->phase(), SlideColor::SLIDING_BACK) << "no group of three: the move is given back";
    // Nineteen frames must leave the row still moving and the twentieth must end it, which pins
    // the length from both sides.
    frames(19);
    EXPECT_EQ(game->phase(), SlideColor::SLIDING_BACK);
    frames(1);
    EXPECT_EQ(game->phase(), SlideColor::IDLE);
    EXPECT_EQ(coloursOfRow(grid, 3), before);
    for (int column = 0; column < 6; ++column)
        EXPECT_FLOAT_EQ(grid.at(3, column).GetPosition().x, centre(3, column).x) << column;
    EXPECT_EQ(game->score, 0);
}

// Covers two ways to end with a shift of zero: never reaching a whole cell, and going out and
// coming back under one finger. Neither may burst or slide anything, and each case relies on the
// one before it having left the board as it was.
TEST_F(SlideColorTest, MovesThatEndWhereTheyBeganAreNotJudged) {
    struct Case {
        const char* what;
        std::vector<float> legs;
        bool alongRow;
    };
    const std::vector<Case> cases = {
        {"nine tenths of a cell right", {0.9f}, true},
        {"nine tenths of a cell up", {0.9f}, false},
        {"one cell right and back", {1.2f, -1.2f}, true},
        {"two cells down and back", {-2.3f, 2.3f}, false},
    };
    BloppoGrid& grid = *game->grid();
    for (const Case& c : cases) {
        const std::vector<int> row = coloursOfRow(grid, 2);
        engine::Vec2 p = centre(2, 2);
        engine::Touch touch(0, p);
        game->touchesBegan({&touch});
        // One touch object lives through all the legs, so going out and back is a single move and
        // not two.
        for (float leg : c.legs) {
            for (int i = 0; i < 10; ++i) {
                const float by = leg * cell() / 10;
                p = c.alongRow ? engine::Vec2{p.x + by, p.y} : engine::Vec2{p.x, p.y + by};
                touch.moveTo(p);
                game->touchesMoved({&touch});
            }
        }
        game->touchesEnded({&touch});
        EXPECT_EQ(game->shift(), 0) << c.what;
        EXPECT_EQ(game->phase(), SlideColor::IDLE) << c.what;
        EXPECT_EQ(coloursOfRow(grid, 2), row) << c.what;
        // Cell (4, 2) lies in the column that the vertical cases drag but outside the row compared
        // above, so it shows whether a column was left off its cells.
        EXPECT_FLOAT_EQ(grid.at(4, 2).GetPosition().y, centre(4, 2).y) << c.what;
    }
}

// A group counts only if it reaches beyond the line that was moved. The row here ends with two
// threes of its own and must neither score nor be given back.
TEST_F(SlideColorTest, GroupsLyingOnlyInsideTheDraggedRowNeitherBurstNorSlideBack) {
    BloppoGrid& grid = *game->grid();
    // This lays out 0 0 1 1 1 0. One step right wraps the last 0 to the front and gives 0 0 0 1 1
    // 1.
    for (int column = 0; column < 6; ++column) grid.at(3, column).colourIndex = column == 5 || column < 2 ? 0 : 1;
    // Keep row 3's new colours from touching their own above or below.
    for (int column = 0; column < 6; ++column) {
        grid.at(2, column).colourIndex = 2 + column % 2;
        grid.at(4, column).colourIndex = 4 + column % 2;
    }
    drag(3, 0, 1.3f, true);
    EXPECT_EQ(coloursOfRow(grid, 3), (std::vector<int>{0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(game->phase(), SlideColor::IDLE);
    EXPECT_TRUE(game->exploding().empty());
}

// Takes one move through its whole course: the burst, the growing of new creatures, a chain burst
// and the return to rest. The drag turns row 3 from 0 4 5 6 1 0 into 0 0 4 5 6 1.
TEST_F(SlideColorTest, FiveBurstGiveFivePointsAndTwoSecondsThenTheNewColoursMayBurstAgain) {
    BloppoGrid& grid = *game->grid();
    // After one step right, row 3 starts 0 0 over the three 0s of row 2: a group of five.
    for (int column = 0; column < 6; ++column) {
        grid.at(3, column).colourIndex = (std::vector<int>{0, 4, 5, 6, 1, 0})[static_cast<std::size_t>(column)];
        grid.at(2, column).colourIndex = column < 3 ? 0 : 2 + column % 2;
        grid.at(4, column).colourIndex = 2 + (column + 1) % 2;
    }
    // The three cells beneath the 0s of row 2 get other colours, so the group stays at exactly
    // five.
    grid.at(1, 0).colourIndex = 5;
    grid.at(1, 1).colourIndex = 6;
    grid.at(1, 2).colourIndex = 4;
    // The clock is moved on first so that there is time to give back: 10 seconds less 2 leaves 8.
    game->elapsed = 10;
    drag(3, 2, 1.2f, true);
    EXPECT_EQ(game->phase(), SlideColor::BURSTING);
    EXPECT_EQ(game->exploding().size(), 5u);
    EXPECT_EQ(game->score, 5);
    EXPECT_EQ(game->coins, 1);
    EXPECT_FLOAT_EQ(game->elapsed, 8);

    // A touch while they burst is ignored entirely.
    engine::Touch touch(0, centre(5, 1));
    game->touchesBegan({&touch});
    touch.moveTo(centre(5, 3));
    game->touchesMoved({&touch});
    game->touchesEnded({&touch});
    EXPECT_EQ(game->slideRow(), 3) << "the line of the move that burst";
    EXPECT_EQ(game->shift(), -1);
    EXPECT_EQ(coloursOfRow(grid, 5), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // One guard runs through the three loops below, so their limits of 300, 600 and 2000 are
    // totals and not separate allowances.
    int guard = 0;
    while (game->phase() == SlideColor::BURSTING && ++guard < 300) frames(1);
    ASSERT_EQ(game->phase(), SlideColor::GROWING);
    // The new colours make one group of the five with a 0 left beside them: a chain.
    for (const BloppoIndex& index : game->exploding()) grid.at(index).colourIndex = 0;
    grid.at(2, 3).colourIndex = 0;
    while (game->phase() == SlideColor::GROWING && ++guard < 600) frames(1);
    EXPECT_EQ(game->phase(), SlideColor::BURSTING);
    // Six more points for the five recoloured cells and the one at (2, 3), added to the first 5.
    EXPECT_EQ(game->score, 11);
    while (game->phase() != SlideColor::IDLE && ++guard < 2000) frames(1);
    EXPECT_EQ(game->phase(), SlideColor::IDLE);
    // After the last burst no creature may stay hidden or half collapsed, or the board would have
    // holes at rest.
    grid.forEach([](Bloppo& bloppo) {
        EXPECT_TRUE(bloppo.IsHeadVisible());
        EXPECT_FALSE(bloppo.collapsing);
    });
}

TEST_F(SlideColorTest, AGameContinuedInTheMiddleOfASlideBackGoesOnAtTheNextTouch) {
    drag(3, 1, 1.2f, true);
    ASSERT_EQ(game->phase(), SlideColor::SLIDING_BACK);
    // The menu's continue leaves the game waiting for a touch, its frame update off.
    game->unscheduleUpdate();
    engine::Touch touch(0, centre(0, 0));
    game->touchesBegan({&touch});
    game->touchesEnded({&touch});
    // These frames go through the harness, because frames() would call update itself and pass even
    // if the touch had not switched it on again. Twenty-five is more than the twenty a slide back
    // takes.
    for (int frame = 0; frame < 25; ++frame) harness.step();
    EXPECT_EQ(game->phase(), SlideColor::IDLE);
}

// The upward counterpart of the row drag. Column 4 reads 4 0 3 6 2 5 1 from row 0 up, and one step
// up wraps the top 1 round to row 0.
TEST_F(SlideColorTest, AColumnIsChosenWhenTheFingerMovesMoreUpThanAcross) {
    BloppoGrid& grid = *game->grid();
    std::vector<int> column;
    for (int row = 0; row < 7; ++row) column.push_back(grid.at(row, 4).colourIndex);
    drag(1, 4, 1.1f, false);
    EXPECT_TRUE(game->slidingColumn());
    EXPECT_EQ(game->slideColumn(), 4);
    // Up gives a negative shift just as right does, and the extra tenth of a cell is dropped.
    EXPECT_EQ(game->shift(), -1);
    EXPECT_EQ(grid.at(0, 4).colourIndex, column[6]);
    EXPECT_EQ(grid.at(1, 4).colourIndex, column[0]);
}

TEST_F(SlideColorTest, TheClockEndsTheGameWhateverIsMoving) {
    // A tenth of a second is left of thirty. Five frames last about 0.17 seconds, so time runs out
    // well within the twenty frames of the slide back.
    game->elapsed = 29.9f;
    drag(3, 1, 2.7f, true);
    ASSERT_EQ(game->phase(), SlideColor::SLIDING_BACK);
    for (int i = 0; i < 5 && referee.messages.empty(); ++i) frames(1);
    EXPECT_EQ(game->remaining, 0);
    // Comparing the whole list also proves that the end is reported once and not again.
    EXPECT_EQ(referee.messages, (std::vector<int>{MiniGameReferee::GAME_OVER}));
}

// ---- Change Color

class ChangeColorTest : public MiniGameTest {
protected:
    // Creates the game with a first board already dealt. Tests that need a certain board replace
    // it through dealUntil.
    ChangeColorTest() : game(ChangeColor::create()) {
        scene->addChild(game.get());
        game->SetMainLayer(&referee);
        game->SetDefault();
    }
    // Deals boards until one is of the given size, or with so many of the first colour.
    bool dealUntil(int rows, int columns, int firstAtStart = -1) {
        // Deals are random, so the wanted board is found by trying. The limit turns an impossible
        // wish into a failed ASSERT in the caller.
        for (int tries = 0; tries < 2000; ++tries) {
            game->CreateBloppoGrid();
            const BloppoGrid& grid = *game->grid();
            // Zero rows means that the size does not matter, and a negative firstAtStart, the
            // default, leaves the count of the first colour open.
            if (rows > 0 && (grid.rows() != rows || grid.columns() != columns)) continue;
            if (firstAtStart >= 0 && game->firstAtStart() != firstAtStart) continue;
            return true;
        }
        return false;
    }
    std::vector<BloppoIndex> cellsOf(int flag) {
        std::vector<BloppoIndex> cells;
        BloppoGrid& grid = *game->grid();
        for (int row = 0; row < grid.rows(); ++row) {
            for (int column = 0; column < grid.columns(); ++column) {
                // Flag 0 marks the first colour and 1 the second. The index is built with the
                // column first, although at() takes the row first.
                if (grid.at(row, column).gameFlag == flag) cells.push_back({column, row});
            }
        }
        // The list is a copy, so it still names the cells chosen at the start while taps turn
        // their flags over.
        return cells;
    }
    void tap(const BloppoIndex& index) { game->Tap(game->grid()->cellCentre(index.row, index.column)); }

    engine::Retained<ChangeColor> game;
    RecordingReferee referee;
};

// Checks the limits of what can be dealt over 200 random boards. Columns run from 2 to 4 and rows
// from 2 to 6 with at most 16 cells, so four columns allow no more than four rows.
TEST_F(ChangeColorTest, BoardsHoldBothColoursFromTwoFamiliesAndFitTheGrid) {
    for (int i = 0; i < 200; ++i) {
        game->SetColors();
        game->CreateBloppoGrid();
        const BloppoGrid& grid = *game->grid();
        ASSERT_GE(grid.columns(), 2);
        ASSERT_LE(grid.columns(), 4);
        ASSERT_GE(grid.rows(), 2);
        ASSERT_LE(grid.rows() * grid.columns(), 16);
        ASSERT_LE(grid.rows(), 6);
        EXPECT_GE(game->firstCount(), 1);
        EXPECT_GE(game->secondCount(), 1);
        // On a 2 × 2 board this bound is 1, which is why the next test can count on a single
        // creature of the second colour.
        EXPECT_LE(game->secondCount(), (grid.rows() - 1) * (grid.columns() - 1));
        // The game gives only the shades, so the family of each is found by looking it up in the
        // colour table.
        int familyOfFirst = -1, familyOfSecond = -1;
        for (int family = 0; family < 3; ++family) {
            for (const engine::Color3B& shade : ChangeColor::ColourTable()[static_cast<std::size_t>(family)]) {
                if (shade == game->firstColour()) familyOfFirst = family;
                if (shade == game->secondColour()) familyOfSecond = family;
            }
        }
        EXPECT_NE(familyOfFirst, familyOfSecond);
    }
}

// A board is finished when either colour is gone, and it pays as many points as that colour had
// creatures at the start: 1 for the lone second one, 3 for the others.
TEST_F(ChangeColorTest, ATwoByTwoBoardScoresOneOrThreeByWhichColourVanishes) {
    ASSERT_TRUE(dealUntil(2, 2));
    std::vector<BloppoIndex> second = cellsOf(1);
    ASSERT_EQ(second.size(), 1u) << "one draw on a 2 × 2 board";
    tap(second.front());
    EXPECT_EQ(game->score, 1);

    ASSERT_TRUE(dealUntil(2, 2));
    const int scoreBefore = game->score;
    const std::vector<BloppoIndex> first = cellsOf(0);
    ASSERT_EQ(first.size(), 3u);
    // The third tap finishes the board and deals another, so the loop must end there. A further
    // tap would fall on the new board.
    for (const BloppoIndex& index : first) tap(index);
    EXPECT_EQ(game->score, scoreBefore + 3);
    EXPECT_EQ(game->firstCount() + game->secondCount(), game->grid()->rows() * game->grid()->columns())
        << "a new board is dealt at once";
}

TEST_F(ChangeColorTest, SevenOfTheFirstColourTurnedGiveSevenPointsAndOneSecondAndFourTenthsBack) {
    ASSERT_TRUE(dealUntil(0, 0, 7));
    game->elapsed = 5;
    for (const BloppoIndex& index : cellsOf(0)) tap(index);
    EXPECT_EQ(game->score, 7);
    // 5 less 1.4 leaves 3.6, which comes to 0.2 seconds for each of the seven creatures.
    EXPECT_NEAR(game->elapsed, 3.6f, 1e-5);
    EXPECT_EQ(game->coinsLabel()->string(), "1");
}

// A tap turns a creature to the other colour and a second tap turns it back, so both counts end
// where they started and nothing is paid.
TEST_F(ChangeColorTest, TappingTheSameCreatureTwiceLeavesTheCounts) {
    ASSERT_TRUE(dealUntil(3, 3));
    const int first = game->firstCount(), second = game->secondCount();
    const BloppoIndex any = cellsOf(1).front();
    tap(any);
    tap(any);
    EXPECT_EQ(game->firstCount(), first);
    EXPECT_EQ(game->secondCount(), second);
    EXPECT_EQ(game->score, 0);
    // The point (1, 1) is in the corner of the layer, away from the creatures.
    game->Tap({1, 1});
    EXPECT_EQ(game->firstCount(), first) << "a tap beside the board changes nothing";
}

TEST_F(ChangeColorTest, TwentyFourPointsShowFourCoinsAndTheClockEndsAtFifteenSeconds) {
    ASSERT_TRUE(dealUntil(2, 2));
    // Starting at 23 saves playing many boards: the lone second creature adds the one point that
    // makes 24.
    game->score = 23;
    tap(cellsOf(1).front());
    EXPECT_EQ(game->score, 24);
    EXPECT_EQ(game->coinsLabel()->string(), "4");
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 4);
    EXPECT_EQ(game->remaining, 15);
    // The limit is fifteen seconds of frames and one second to spare, 480 in all.
    for (int i = 0; i < 15 * 30 + 30 && referee.messages.empty(); ++i) game->update(kFrame);
    EXPECT_EQ(referee.messages, (std::vector<int>{MiniGameReferee::GAME_OVER}));
}

// ---- Blow Bubble

class ChangeColorOnScreen : public MiniGameTest, public testing::WithParamInterface<engine::Size> {
protected:
    // The screen size goes to the base fixture, so the scene already has it when the test creates
    // its game.
    ChangeColorOnScreen() : MiniGameTest(GetParam()) {}
};

// The rug the board stands on was part of a background fitted to the width: on a tablet it ran
// under the strip and off the bottom. It now stands whole under the strip, around the board.
TEST_P(ChangeColorOnScreen, TheRugStandsWholeUnderTheStripAroundTheBoard) {
    engine::Retained<ChangeColor> game = ChangeColor::create();
    scene->addChild(game.get());
    game->SetDefault();
    const engine::Sprite* rug = nullptr;
    // The rug is recognised by the end of its texture's path. Children that are no sprites turn
    // into null in the cast and are passed over.
    for (engine::Node* child : game->children()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->texture() && sprite->texture()->sourcePath().ends_with(ChangeColor::RUG))
            rug = sprite;
    }
    ASSERT_NE(rug, nullptr);
    const engine::Size area = game->PlayArea();
    const engine::Rect box = rug->boundingBox();
    EXPECT_GE(box.minY(), 0);
    EXPECT_LE(box.maxY(), area.height);
    EXPECT_GE(box.minX(), 0);
    EXPECT_LE(box.maxX(), area.width);
    const BloppoGrid& grid = *game->grid();
    // The centres may differ by one unit at most, which leaves room for rounding but not for a rug
    // that is out of place.
    EXPECT_NEAR(box.midX(), grid.gridLeft() + grid.gridSize().width / 2, 1);
    EXPECT_NEAR(box.midY(), grid.gridBottom() + grid.gridSize().height / 2, 1);
    // The game is local to this test while the scene belongs to the fixture, so it is taken out
    // here.
    game->removeFromParent();
}

INSTANTIATE_TEST_SUITE_P(Frames, ChangeColorOnScreen,
                         testing::ValuesIn(testing_support::SCREEN_FRAMES),
                         testing_support::frameTestName);

class BubbleGameTest : public MiniGameTest {
protected:
    BubbleGameTest() : game(BubbleGame::create()) {
        scene->addChild(game.get());
        game->SetMainLayer(&referee);
        game->SetDefault();
    }
    float cell() const { return game->grid()->cellSize(); }
    // Empties the field but for the given cells, which take the given colours.
    void field(const std::vector<std::pair<BloppoIndex, int>>& cells) {
        BloppoGrid& grid = *game->grid();
        // Both the index and the picture are cleared, since a creature that kept either one would
        // still count or still show.
        grid.forEach([](Bloppo& bloppo) {
            bloppo.colourIndex = BubbleGame::EMPTY;
            bloppo.Hide();
        });
        for (const auto& [index, colour] : cells) {
            grid.at(index).colourIndex = colour;
            grid.at(index).Show(grid.palette());
        }
        // The colours were written straight into the cells, so the counts per colour have to be
        // taken again before the game relies on them.
        game->CountTypes();
    }
    // Holds the bubble still over a column, pops it and plays until the creature has landed.
    void dropOn(int column, int colour) {
        game->shooter().colourIndex = colour;
        const float x = game->grid()->at(0, column).GetPosition().x;
        // The x comes from the column's lowest cell, so the bubble hangs exactly over that column.
        game->moveBubbleTo({x, game->aimArea().midY()});
        game->setBubbleVelocity({0, 0});
        // Setting the flag directly skips the tap, so this works even while the game still waits
        // for its first touch.
        game->bubble().popping = true;
        int guard = 0;
        while (game->phase() == BubbleGame::DRIFTING && ++guard < 100) {
            // The speed is set to zero again before each frame, so the bubble cannot drift to
            // another column while it pops.
            game->setBubbleVelocity({0, 0});
            game->update(kFrame);
        }
        while (game->phase() == BubbleGame::FALLING && ++guard < 400) game->update(kFrame);
    }
    void settle() {
        int guard = 0;
        while (game->phase() != BubbleGame::DRIFTING && ++guard < 1000) game->update(kFrame);
    }

    engine::Retained<BubbleGame> game;
    RecordingReferee referee;
};

// The field has 14 rows of 10 cells. Five filled rows make 50 creatures and leave 90 of the 140
// cells empty, and row 0 lies at the bottom.
TEST_F(BubbleGameTest, ANewGameHasFiveRowsOfTwoColoursAndNoClock) {
    EXPECT_FALSE(game->timerLabel()->isVisible());
    EXPECT_EQ(game->filledRows(), 5);
    EXPECT_EQ(game->colourCount(0) + game->colourCount(1), 50);
    EXPECT_EQ(game->colourCount(BubbleGame::EMPTY), 90);
    EXPECT_TRUE(game->waitingFirstTouch());
    EXPECT_FLOAT_EQ(game->grid()->at(0, 0).GetPosition().y, cell() / 2);
    EXPECT_FLOAT_EQ(game->grid()->at(13, 0).GetPosition().y, cell() / 2 + 13 * cell());
}

// No frame runs between these taps, so the bubble stays at the centre read at the start and the
// distances are exact.
TEST_F(BubbleGameTest, TheFirstTouchOnlyStartsAndLaterTapsPopWithinTwoCells) {
    const engine::Vec2 centre = game->bubblePos();
    game->Tap(centre);
    EXPECT_FALSE(game->waitingFirstTouch());
    EXPECT_FALSE(game->bubble().popping) << "the first touch never pops";
    game->Tap({centre.x + 2 * cell() + 1, centre.y});
    EXPECT_FALSE(game->bubble().popping);
    // Exactly two cells still counts as a hit, while one unit more, tried just above, does not.
    game->Tap({centre.x + 2 * cell(), centre.y});
    EXPECT_TRUE(game->bubble().popping);
    for (int frame = 0; frame < 13; ++frame) {
        game->update(kFrame);
        EXPECT_EQ(game->phase(), BubbleGame::DRIFTING) << frame;
    }
    game->update(kFrame);
    EXPECT_EQ(game->phase(), BubbleGame::FALLING) << "the burst shows for fourteen frames";
    // The bound is inclusive because the sprites run from 0 to POP_FRAMES, one more than the
    // number itself.
    for (int i = 0; i <= Bubble::POP_FRAMES; ++i) EXPECT_FALSE(game->bubble().sprite(i)->isVisible()) << i;
}

TEST_F(BubbleGameTest, ALandingBesideTwoOfItsColourBurstsThreeAndTheCountDropsByTwo) {
    std::vector<std::pair<BloppoIndex, int>> cells;
    for (int column = 0; column < 10; ++column) {
        for (int row = 0; row < 5; ++row) cells.push_back({{column, row}, 1});
    }
    // Cells were added column by column, five to each, so column 3 row 3 is entry 18 and row 4 is
    // entry 19. These two become the top of the stack in column 3.
    cells[3 * 5 + 3].second = 0;
    cells[3 * 5 + 4].second = 0;
    field(cells);
    ASSERT_EQ(game->colourCount(0), 2);
    dropOn(3, 0);
    EXPECT_EQ(game->landingRow(), 5);
    EXPECT_EQ(game->phase(), BubbleGame::BURSTING);
    EXPECT_EQ(game->score, 3);
    // Three burst but the count falls from 2 to 0, because the third creature came from the bubble
    // and was not among the two counted before.
    EXPECT_EQ(game->colourCount(0), 0);
    EXPECT_EQ(game->shooter().colourIndex, 1) << "the next creature matches a colour still there";
    settle();
    for (int row = 3; row < 14; ++row) EXPECT_FALSE(game->grid()->at(row, 3).IsHeadVisible()) << row;
    EXPECT_TRUE(game->grid()->at(2, 3).IsHeadVisible());
}

// Clears the field six times to see both limits reached. Rows go from 5 to 6 and then stay at 7,
// while the colour level rises by one each time until it stays at 4.
TEST_F(BubbleGameTest, ClearedFieldsGrowByARowAndAColourUpToSevenOfEach) {
    const std::vector<int> levels = {0, 1, 2, 3, 4, 4};
    const std::vector<int> rows = {6, 7, 7, 7, 7, 7};
    for (std::size_t clearing = 0; clearing < levels.size(); ++clearing) {
        // Two creatures of colour 2 lie side by side, and the third dropped on column 5 lands on
        // top of one of them. That group of three is the whole field, so its burst clears it.
        field({{{5, 0}, 2}, {{6, 0}, 2}});
        dropOn(5, 2);
        ASSERT_EQ(game->phase(), BubbleGame::BURSTING) << clearing;
        settle();
        EXPECT_EQ(game->colourLevel(), levels[clearing]) << clearing;
        EXPECT_EQ(game->filledRows(), rows[clearing]) << clearing;
        int highest = 0;
        game->grid()->forEach([&](Bloppo& bloppo) {
            if (bloppo.IsHeadVisible()) highest = std::max(highest, bloppo.colourIndex);
        });
        // Level 0 allows indices 0 to 2, which is three colours, and level 4 allows 0 to 6, which
        // is seven.
        EXPECT_LE(highest, levels[clearing] + 2) << clearing;
        EXPECT_EQ(game->colourCount(BubbleGame::EMPTY), 140 - 10 * rows[clearing]) << clearing;
    }
}

TEST_F(BubbleGameTest, ABubbleTouchingTheUpperStacksPopsByItself) {
    field({{{4, 9}, 0}});
    const engine::Vec2 high = game->grid()->at(9, 4).GetPosition();
    // The bubble is 1.4 cells to the side at the same height, so it is close enough without being
    // over the creature.
    game->moveBubbleTo({high.x + cell() * 1.4f, high.y});
    game->setBubbleVelocity({0, 0});
    game->update(kFrame);
    EXPECT_TRUE(game->bubble().popping);

    field({{{4, 8}, 0}});
    // Only one frame of the burst has run, so clearing the flag is enough to put the bubble back
    // to drifting.
    game->bubble().popping = false;
    const engine::Vec2 low = game->grid()->at(8, 4).GetPosition();
    game->moveBubbleTo({low.x, low.y + cell()});
    game->setBubbleVelocity({0, 0});
    game->update(kFrame);
    EXPECT_FALSE(game->bubble().popping) << "row 8 is below the rows that touch";
}

// Only the column beneath the bubble decides. The same full column is first passed over with the
// bubble above column 7 and then ends the game once the bubble hangs over it.
TEST_F(BubbleGameTest, TheGameEndsWhenTheColumnUnderTheBubbleIsFull) {
    std::vector<std::pair<BloppoIndex, int>> cells;
    // Colours alternate from row to row, so the full column contains no group.
    for (int row = 0; row < 14; ++row) cells.push_back({{2, row}, row % 2});
    field(cells);
    game->moveBubbleTo({game->grid()->at(0, 7).GetPosition().x, game->aimArea().maxY() - 10});
    game->setBubbleVelocity({0, 0});
    game->update(kFrame);
    EXPECT_TRUE(referee.messages.empty()) << "a full column elsewhere does not end it";
    game->moveBubbleTo({game->grid()->at(0, 2).GetPosition().x, game->aimArea().maxY() - 10});
    game->update(kFrame);
    EXPECT_EQ(game->targetColumn(), 2);
    EXPECT_EQ(referee.messages, (std::vector<int>{MiniGameReferee::GAME_OVER}));
}

}  // namespace
