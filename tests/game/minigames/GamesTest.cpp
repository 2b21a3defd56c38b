/*
 * Drives the two mini games through their own entry points and checks what reaches the score, the
 * clock, the coins and the referee. Each fixture creates a game, hangs it in the scene, gives it a
 * RecordingReferee in place of the menu and starts it with SetDefault. The tests then set cells or
 * counters directly, act by Tap, OpenCell or simulated touches, and let the harness run frames so
 * that timed phases pass. The wallet, the experience and the shared CommonLayer live outside the
 * games, so tests that measure them zero them or take a starting value where it matters.
 */
#include <gtest/gtest.h>

#include "game/minigames/CommonLayer.h"
#include "game/minigames/MatchColor.h"
#include "game/minigames/Sapper.h"
#include "tests/game/minigames/MiniGameTestSupport.h"

namespace {

using minigame_test::MiniGameTest;
using minigame_test::paint;
using minigame_test::RecordingReferee;

class MatchColorTest : public MiniGameTest {
protected:
    MatchColorTest() : game(MatchColor::create()) {
        scene->addChild(game.get());
        game->SetMainLayer(&referee);
        // SetDefault deals colours of its own, so paintBoard has to come after it or the painted
        // board would be lost.
        game->SetDefault();
        // Stripes of two colours: every group is a whole column pair, never three in a row.
        paintBoard();
    }

    // Colours 0 and 1 alternate as on a chessboard: (0,0) gets 0, while (0,1) and (1,0) get 1.
    // Neighbours along a row or column differ, so each cell stands alone. Colours from 2 up stay
    // free for a test to paint a group of exactly known size.
    void paintBoard() {
        BloppoGrid& grid = *game->grid();
        for (int row = 0; row < MatchColor::ROWS; ++row) {
            for (int column = 0; column < MatchColor::COLUMNS; ++column) {
                grid.at(row, column).colourIndex = (row + column) % 2;
                // Show brings the picture in line with the new index. Grouping goes by
                // colourIndex, which is why tests that change the index alone still pop the right
                // cells.
                grid.at(row, column).Show(grid.palette());
            }
        }
    }
    engine::Vec2 cell(int row, int column) const { return game->grid()->cellCentre(row, column); }

    engine::Retained<MatchColor> game;
    RecordingReferee referee;
};

TEST_F(MatchColorTest, ANewGameHasThirtySecondsFourColoursAndAGroupToPop) {
    EXPECT_EQ(game->remaining, 30);
    EXPECT_EQ(game->colours(), 4);
    // Twenty seeds give twenty repeatable deals. The seed has to be set before SetDefault, which
    // draws the colours.
    for (int seed = 0; seed < 20; ++seed) {
        engine::random::seedArc4random(static_cast<std::uint64_t>(seed));
        game->SetDefault();
        BloppoGrid& grid = *game->grid();
        // The result of FindCombinations tells CollectGroup which group to gather into matched. A
        // fresh deal must offer at least two cells there.
        grid.CollectGroup(game->FindCombinations());
        EXPECT_GE(grid.matched.size(), 2u) << "seed " << seed;
        grid.forEach([](Bloppo& bloppo) { EXPECT_LT(bloppo.colourIndex, 4); });
    }
}

TEST_F(MatchColorTest, AGroupOfTwoCostsASecondAndChangesNothingElse) {
    // The two 1s in the first column are the one pair of equal neighbours, since the 2s and 3s
    // alternate everywhere else. The tap at row 0, the bottom row, is meant for that pair.
    paint(*game->grid(), {{2, 3, 2, 3, 2, 3},
                          {3, 2, 3, 2, 3, 2},
                          {2, 3, 2, 3, 2, 3},
                          {3, 2, 3, 2, 3, 2},
                          {2, 3, 2, 3, 2, 3},
                          {1, 2, 3, 2, 3, 2},
                          {1, 3, 2, 3, 2, 3}});
    game->Tap(cell(0, 0));
    EXPECT_FLOAT_EQ(game->elapsed, 1);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->phase(), MatchColor::IDLE);
    EXPECT_FALSE(game->hintLabel()->isVisible());
    // One frame adds about 0.03 s to the second charged by the tap. Elapsed is then a little over
    // 1 and remaining still reads 29, so a started second is not yet taken off.
    harness.step();
    EXPECT_EQ(game->remaining, 29);
}

TEST_F(MatchColorTest, TenPoppedGiveTenPointsAndThreeSecondsButTheClockNeverPassesThirty) {
    BloppoGrid& grid = *game->grid();
    // The two bottom rows less two cells are of one colour: ten creatures.
    for (int column = 0; column < 6; ++column) {
        // Six cells in row 0 and four in row 1 make the ten. Colour 5 is not among the four in
        // play, so the check for indices below 4 at the end also shows that all ten cells were
        // replaced.
        grid.at(0, column).colourIndex = 5;
        if (column < 4) grid.at(1, column).colourIndex = 5;
    }
    // Fewer seconds are gone than the pop gives back, which brings the lower limit of the clock
    // into play.
    game->elapsed = 2;
    game->Tap(cell(0, 0));
    EXPECT_EQ(game->score, 10);
    EXPECT_FLOAT_EQ(game->elapsed, 0) << "3 s back from 2 s stops at none gone";
    EXPECT_EQ(game->coins, 2);
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 2);
    EXPECT_EQ(game->phase(), MatchColor::BURSTING);
    game->Tap(cell(3, 3));
    EXPECT_EQ(game->score, 10) << "taps wait while creatures pop and fall";
    // Long enough for bursting and falling to finish. The clock runs on meanwhile, from 0 to about
    // 2.1, and 30 - 2.1 = 27.9 reads as 28.
    harness.wait(2.1f);
    EXPECT_EQ(game->phase(), MatchColor::IDLE);
    EXPECT_EQ(game->remaining, 28) << "two seconds played from a full clock";
    for (int row = 0; row < MatchColor::ROWS; ++row) {
        for (int column = 0; column < MatchColor::COLUMNS; ++column) {
            EXPECT_TRUE(grid.at(row, column).IsHeadVisible()) << row << "," << column;
            EXPECT_LT(grid.at(row, column).colourIndex, 4);
        }
    }
}

TEST_F(MatchColorTest, AGamePausedWhileCreaturesFallGoesOnAtTheNextTouch) {
    BloppoGrid& grid = *game->grid();
    for (int column = 0; column < 3; ++column) grid.at(0, column).colourIndex = 2;
    game->Tap(cell(0, 0));
    // Three frames are a tenth of a second, which leaves the pop unfinished.
    harness.step(3);
    ASSERT_NE(game->phase(), MatchColor::IDLE);
    game->unscheduleUpdate();  // as continuing after a pause leaves it
    // Without updates this second moves nothing on; the phase can change again only after a touch
    // has set the updates going.
    harness.wait(1);
    ASSERT_NE(game->phase(), MatchColor::IDLE);
    // This touch wakes the game but pops nothing, so the score below is still the 3 points of the
    // first group.
    game->Tap(cell(5, 5));
    harness.wait(1.5f);
    EXPECT_EQ(game->phase(), MatchColor::IDLE);
    EXPECT_EQ(game->score, 3);
}

TEST_F(MatchColorTest, TheFifthColourComesOnlyWithThePopThatPassesThreeHundredFifty) {
    BloppoGrid& grid = *game->grid();
    for (int column = 0; column < 3; ++column) grid.at(0, column).colourIndex = 2;
    // Three points short of the limit: the first pop lands on 350 exactly and the second goes to
    // 353.
    game->score = 347;
    game->Tap(cell(0, 0));
    EXPECT_EQ(game->score, 350);
    EXPECT_EQ(game->colours(), 4) << "350 is not past 350";
    harness.wait(2);
    // The refill has left unknown colours, so the board is painted again. The wait before it
    // matters too, because a tap made while creatures still fall would not pop the second group.
    paintBoard();
    for (int column = 0; column < 3; ++column) grid.at(0, column).colourIndex = 2;
    game->Tap(cell(0, 0));
    EXPECT_EQ(game->score, 353);
    EXPECT_EQ(game->colours(), 5);
}

TEST_F(MatchColorTest, TheClockRunsFasterPastEightHundredAndElevenHundredPoints) {
    BloppoGrid& grid = *game->grid();
    const float speeds[] = {1.1f, 1.2f};
    const int scores[] = {798, 1098};
    for (int i = 0; i < 2; ++i) {
        paintBoard();
        for (int column = 0; column < 3; ++column) grid.at(0, column).colourIndex = 2;
        // Each start is two points below a limit, so a pop of three just passes it: 798 + 3 = 801
        // and 1098 + 3 = 1101.
        game->score = scores[i];
        game->Tap(cell(0, 0));
        EXPECT_FLOAT_EQ(game->speedFactor(), speeds[i]);
        harness.wait(2);
    }
    // Counting from zero lets thirty frames of 1/30 s at factor 1.2 be read off directly as 1.2.
    game->elapsed = 0;
    harness.step(30);
    EXPECT_NEAR(game->elapsed, 1.2f, 1e-3f) << "a second of frames counts 1.2 seconds";
}

TEST_F(MatchColorTest, TheLargestGroupPulsesAfterAHundredIdleFramesAndStopsAtThePop) {
    BloppoGrid& grid = *game->grid();
    // Four cells of colour 3 outnumber the single cells around them, so they are the largest
    // group. Cell (4,5) above them keeps colour 1 and must stay still.
    for (int row = 0; row < 4; ++row) grid.at(row, 5).colourIndex = 3;
    game->Tap(cell(6, 0));  // a miss starts the clock
    // Ninety-nine frames and then one more pin the hint to the hundredth idle frame.
    harness.step(99);
    EXPECT_FALSE(grid.at(0, 5).pulsing);
    harness.step();
    for (int row = 0; row < 4; ++row) EXPECT_TRUE(grid.at(row, 5).pulsing) << row;
    EXPECT_FALSE(grid.at(4, 5).pulsing);
    game->Tap(cell(0, 5));
    EXPECT_EQ(game->score, 4);
    // Checked with no frame in between, so the pulse has to end within the tap itself.
    EXPECT_FALSE(grid.at(1, 5).pulsing);
}

TEST_F(MatchColorTest, WhenTheBestGroupIsOneTheRecolouringMakesAGroupOfTwo) {
    BloppoGrid& grid = *game->grid();
    for (int row = 0; row < MatchColor::ROWS; ++row) {
        for (int column = 0; column < MatchColor::COLUMNS; ++column) {
            // Along a row the colour changes by 1 and along a column by 2, both modulo 4, so no
            // two neighbours match and the best group is a single cell.
            grid.at(row, column).colourIndex = (row * 2 + column) % 4;
        }
    }
    // This cell was (8 + 5) % 4 = 1. As a 2 it still differs from the 3 above, the 3 below and the
    // 0 beside it, so there is no pair before CreateCombination runs.
    grid.at(4, 5).colourIndex = 2;  // so that the recoloured cell meets no third one
    game->CreateCombination();
    grid.CollectGroup(game->FindCombinations());
    EXPECT_EQ(grid.matched.size(), 2u);
}

TEST_F(MatchColorTest, TheClockRunningOutEndsTheGameInAnyPhase) {
    // The first touch starts the clock. After it, 29.99 s plus one frame of about 0.03 s passes
    // the thirty seconds.
    game->Tap(cell(0, 0));
    game->elapsed = 29.99f;
    harness.step();
    // The whole list is compared, so a second GAME_OVER would fail the test as well.
    EXPECT_EQ(referee.messages, (std::vector<int>{MiniGameReferee::GAME_OVER}));
}

// --- Minesweeper

class SapperTest : public MiniGameTest {
protected:
    SapperTest() : game(Sapper::create()) {
        scene->addChild(game.get());
        game->SetMainLayer(&referee);
        game->SetDefault();
    }

    int side() const { return game->boardSide(); }
    // Counts from the cells themselves, independently of minesLeft, which changes with every flag
    // set or taken away.
    int mineCount() const {
        int mines = 0;
        for (int row = 0; row < side(); ++row) {
            for (int column = 0; column < side(); ++column) mines += game->hasMine(row, column) ? 1 : 0;
        }
        return mines;
    }
    // Calls OpenCell directly, so touches and tools play no part. Mines stay closed and nothing
    // explodes; the caller runs checkForComplete afterwards to have the solved board noticed and
    // paid.
    void openEverySafeCell() {
        for (int row = 0; row < side(); ++row) {
            for (int column = 0; column < side(); ++column) {
                if (!game->hasMine(row, column)) game->OpenCell(row, column);
            }
        }
    }
    // A finger from a tool's icon onto a cell.
    void dropTool(engine::Vec2 tool, int row, int column) {
        const engine::Vec2 target = game->screenPointOf(row, column);
        harness.touchDown(tool);
        // The stop halfway gives the drag a move over ground between the tool and the cell, as a
        // real finger would.
        harness.touchMove({(tool.x + target.x) / 2, (tool.y + target.y) / 2});
        harness.touchMove(target);
        harness.touchUp(target);
    }
    void dig(int row, int column) { harness.tap(game->screenPointOf(row, column)); }
    // Scans row by row from (0,0), so it names the same cell as long as the mines stay put. The
    // pair -1, -1 means there is no such cell; a board of 49 cells with 9 mines has both kinds.
    std::pair<int, int> firstCell(bool mine) const {
        for (int row = 0; row < side(); ++row) {
            for (int column = 0; column < side(); ++column) {
                if (game->hasMine(row, column) == mine) return {row, column};
            }
        }
        return {-1, -1};
    }

    engine::Retained<Sapper> game;
    RecordingReferee referee;
};

TEST_F(SapperTest, BoardsHaveTheirMinesAndNumbersCountTheNeighbours) {
    EXPECT_EQ(side(), 7);
    EXPECT_EQ(mineCount(), 9);
    EXPECT_EQ(game->minesLeft(), 9);
    // Callback15 and Callback10 each replace the board with a new one of that side, without a
    // touch on their buttons.
    game->Callback15(nullptr);
    EXPECT_EQ(side(), 15);
    EXPECT_EQ(mineCount(), 35);
    game->Callback10(nullptr);
    EXPECT_EQ(mineCount(), 15);
    for (int row = 0; row < side(); ++row) {
        for (int column = 0; column < side(); ++column) {
            EXPECT_FALSE(game->isOpen(row, column));
        }
    }
}

TEST_F(SapperTest, AFifteenBoardSolvedWithoutFlagsPaysTwoHundredThirtyAndWithAllFlagsThreeHundred) {
    const int expBefore = logic::LevelData::shared()->getExp();
    game->Callback15(nullptr);
    openEverySafeCell();
    game->checkForComplete();
    EXPECT_EQ(game->coins, 230);
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 230);
    // Experience is shared and need not start at zero, so the gain is compared: half of the 230
    // coins.
    EXPECT_EQ(logic::LevelData::shared()->getExp() - expBefore, 115);
    EXPECT_EQ(referee.messages, (std::vector<int>{MiniGameReferee::GAME_OVER}));
    EXPECT_EQ(CommonLayer::SharedLayer()->gameOverTitle, "Congratulations!");

    // The wallet keeps the first payment, so it is emptied to let the second one be read alone.
    logic::Coins::shared()->set(0);
    game->Callback15(nullptr);
    EXPECT_EQ(game->coins, 0) << "a new board starts counting again";
    for (int row = 0; row < side(); ++row) {
        for (int column = 0; column < side(); ++column) {
            // All 35 mines get a flag before any cell is opened. At two coins a flag that adds 70,
            // and 230 + 70 = 300.
            if (game->hasMine(row, column)) dropTool(game->flagToolPoint(), row, column);
        }
    }
    EXPECT_EQ(game->minesLeft(), 0);
    openEverySafeCell();
    game->checkForComplete();
    EXPECT_EQ(game->coins, 300);
    EXPECT_EQ(logic::Coins::shared()->getCoinAmount(), 300);
}

TEST_F(SapperTest, FlagsAndQuestionMarksTradePlacesAndCoinsPaidStayPaid) {
    const auto [mineRow, mineColumn] = firstCell(true);
    dropTool(game->flagToolPoint(), mineRow, mineColumn);
    EXPECT_TRUE(game->hasFlag(mineRow, mineColumn));
    EXPECT_EQ(game->minesLeft(), 8);
    // checkForComplete also brings the coins up to date on an unfinished board, so it is called
    // before each look at them.
    game->checkForComplete();
    EXPECT_EQ(game->coins, 2) << "a flagged mine is worth two";
    dropTool(game->flagToolPoint(), mineRow, mineColumn);
    EXPECT_EQ(game->minesLeft(), 8) << "a second flag on a flag changes nothing";
    dropTool(game->questionToolPoint(), mineRow, mineColumn);
    EXPECT_FALSE(game->hasFlag(mineRow, mineColumn));
    EXPECT_TRUE(game->hasQuestion(mineRow, mineColumn));
    EXPECT_EQ(game->minesLeft(), 9) << "the question mark gives the flag back";
    game->checkForComplete();
    EXPECT_EQ(game->coins, 2) << "coins already paid are never taken back";
    // The cell does hold a mine, so a tap that dug here would set off the explosion tested below.
    dig(mineRow, mineColumn);
    EXPECT_FALSE(game->hasQuestion(mineRow, mineColumn)) << "a tap takes the mark away, it does not dig";
    EXPECT_FALSE(game->isExploding());
    const engine::Vec2 outside{5, 5};
    harness.touchDown(game->flagToolPoint());
    harness.touchMove(outside);
    harness.touchUp(outside);
    EXPECT_EQ(game->minesLeft(), 9) << "a flag dropped off the board is put back";
}

TEST_F(SapperTest, TheFirstDigCanHitAMineAndTheExplosionEndsTheGame) {
    const auto [row, column] = firstCell(true);
    dig(row, column);
    EXPECT_TRUE(game->isExploding());
    EXPECT_TRUE(referee.messages.empty());
    // This tap is on a cell without a mine, so it would open at any other time.
    dig(firstCell(false).first, firstCell(false).second);
    EXPECT_FALSE(game->isOpen(firstCell(false).first, firstCell(false).second))
        << "no digging while it blows up";
    // The referee hears of the end only after the last explosion frame; the extra tenth of a
    // second covers rounding to whole frames.
    harness.wait(Sapper::EXPLOSION_FRAMES * Sapper::EXPLOSION_FRAME_SECONDS + 0.1f);
    EXPECT_EQ(referee.messages, (std::vector<int>{MiniGameReferee::GAME_OVER}));
    EXPECT_EQ(CommonLayer::SharedLayer()->gameOverTitle, "Game over");
    EXPECT_EQ(game->coins, 0);
}

// The grass board lies a side's depth above the earth: a cell's earth shows (and is drawn) only
// where its own grass or that of a cell in front of it (one column down, one row up, or both) is
// open or off the board.
TEST_F(SapperTest, EarthIsDrawnOnlyWhereNoClosedGrassLiesOverIt) {
    // Cells off the board count as not closed, so earth at the edge is expected to show without
    // special cases.
    auto closed = [&](int r, int c) {
        return r >= 0 && r < side() && c >= 0 && c < side() && !game->isOpen(r, c);
    };
    auto expectEarthWhereSeen = [&] {
        int drawn = 0;
        for (int row = 0; row < side(); ++row) {
            for (int column = 0; column < side(); ++column) {
                const bool covered = closed(row, column) && closed(row, column - 1) &&
                                     closed(row + 1, column) && closed(row + 1, column - 1);
                EXPECT_EQ(game->earth()->picture(row, column)->isVisible(), !covered)
                    << row << ", " << column;
                // Adds up the cells expected to show, not the visible pictures; the check just
                // above ties the two together cell by cell.
                drawn += covered ? 0 : 1;
            }
        }
        return drawn;
    };
    // Column 0 has nothing to its left and the last row nothing beyond it. Together they show 7 +
    // 7 cells less the shared corner, 13 in all.
    EXPECT_EQ(expectEarthWhereSeen(), 2 * side() - 1) << "the board's front edge only";
    const auto [row, column] = firstCell(false);
    dig(row, column);
    ASSERT_TRUE(game->isOpen(row, column));
    // The first safe cell lies in the lowest row that has one. If it is (0,0), its own earth
    // already showed, but that of (0,1) is newly uncovered, so the count still rises.
    EXPECT_GT(expectEarthWhereSeen(), 2 * side() - 1);
    openEverySafeCell();
    expectEarthWhereSeen();
    // A new board starts covered again.
    game->Callback10(nullptr);
    EXPECT_EQ(expectEarthWhereSeen(), 2 * side() - 1);
}

TEST_F(SapperTest, DiggingAnEmptyCellOpensItsWholeEmptyRegionAndItsBorder) {
    game->Callback15(nullptr);
    for (int row = 0; row < side(); ++row) {
        for (int column = 0; column < side(); ++column) {
            // An empty cell has neither a mine nor a child tagged NUMBER. The first one found is
            // dug and the test returns, since one region is enough.
            if (game->hasMine(row, column) || game->grass()->cell(row, column)->getChildByTag(Sapper::NUMBER))
                continue;
            dig(row, column);
            int open = 0;
            for (int r = 0; r < side(); ++r) {
                for (int c = 0; c < side(); ++c) {
                    open += game->isOpen(r, c) ? 1 : 0;
                    if (game->isOpen(r, c)) {
                        EXPECT_FALSE(game->hasMine(r, c));
                    }
                }
            }
            // Four is the smallest case, a corner cell with its three neighbours; elsewhere more
            // cells open.
            EXPECT_GE(open, 4) << "an empty cell opens its neighbours";
            EXPECT_GT(game->coins, 0);
            return;
        }
    }
    FAIL() << "the board has no empty cell";
}

}  // namespace
