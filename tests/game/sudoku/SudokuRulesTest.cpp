#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/minigames/sudoku/SudokuRules.h"

namespace {

// A 540 x 960 screen at 240 dpi: margin 24, the boards fit 540 x (960 - 84 - 24).
constexpr float kWidth = 540;
constexpr int kMargin = 24;
constexpr engine::Size kArea{540, 852};
constexpr float kPictureWidth = 110;
constexpr float kFrameWidth = 120;

class SudokuRulesTest : public testing::Test {
protected:
    void SetUp() override {
        engine::random::seedArc4random(19);
        rules.SetDefault();
    }

    // Drags what lies under `from` so that the picture ends on `to` (it rides one cell above the
    // finger, so the finger lifts one cell lower).
    bool drag(engine::Vec2 from, engine::Vec2 to) {
        rules.TouchBegan(from);
        rules.TouchMoved({to.x, to.y - rules.board().cellSize()});
        return rules.TouchEnded();
    }
    engine::Vec2 palette(int kind) const { return rules.cells()[kind].frame; }
    engine::Vec2 cell(int row, int column) const { return rules.cells()[rules.CellOf(row, column)].frame; }
    int pictureOn(int row, int column) const { return rules.cells()[rules.CellOf(row, column)].picture; }

    // A filling of the current board that keeps its givens, found by trying kinds cell by cell.
    std::map<std::pair<int, int>, int> solution() const {
        const GameArray& board = rules.board();
        const int n = board.size();
        std::vector<int> values(n * n);
        for (int i = 0; i < n * n; ++i) {
            const int v = board.value(i / n, i % n);
            values[i] = v == GameArray::EMPTY ? -1 : v;
        }
        std::vector<int> given = values;
        auto allowed = [&](int at, int kind) {
            for (int k = 0; k < n; ++k) {
                if (k != at % n && values[(at / n) * n + k] == kind) return false;
                if (k != at / n && values[k * n + at % n] == kind) return false;
            }
            return true;
        };
        std::function<bool(int)> fill = [&](int at) {
            if (at == n * n) return true;
            if (given[at] >= 0) return fill(at + 1);
            for (int kind = 0; kind < n; ++kind) {
                if (!allowed(at, kind)) continue;
                values[at] = kind;
                if (fill(at + 1)) return true;
            }
            values[at] = -1;
            return false;
        };
        EXPECT_TRUE(fill(0));
        std::map<std::pair<int, int>, int> result;
        for (int i = 0; i < n * n; ++i) result[{i / n, i % n}] = values[i];
        return result;
    }
    // A kind that none of the current board's givens shows.
    int kindWithoutGivens() const {
        std::set<int> shown;
        const GameArray& board = rules.board();
        for (int r = 0; r < board.size(); ++r) {
            for (int c = 0; c < board.size(); ++c) {
                if (board.fixed(r, c)) shown.insert(board.value(r, c));
            }
        }
        for (int kind = 0;; ++kind) {
            if (!shown.count(kind)) return kind;
        }
    }

    SudokuRules rules{kWidth, kMargin, kArea, kPictureWidth, kFrameWidth};
};

TEST_F(SudokuRulesTest, ANewFiveByFiveBoardHasNineGivensOfTwoNeighbouringKindsThatNeverClash) {
    for (int seed = 1; seed <= 20; ++seed) {
        engine::random::seedArc4random(seed);
        rules.SetDefault();
        const GameArray& board = rules.board();
        ASSERT_EQ(board.size(), 5);
        std::map<int, int> kinds;
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                if (board.fixed(r, c)) {
                    ++kinds[board.value(r, c)];
                } else {
                    EXPECT_EQ(board.value(r, c), GameArray::EMPTY);
                }
            }
        }
        ASSERT_EQ(kinds.size(), 2u) << "seed " << seed;
        const int a = kinds.begin()->first;
        EXPECT_EQ(kinds[a], 5);
        EXPECT_EQ(kinds[a + 1], 4);
        GameArray copy = board;
        EXPECT_TRUE(copy.Correct()) << "givens clash with seed " << seed;
    }
}

TEST_F(SudokuRulesTest, GivensAreDimmedAndOwnedByNoCellAndThePaletteHoldsOneOfEachKind) {
    const GameArray& board = rules.board();
    int givens = 0;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            if (!board.fixed(r, c)) continue;
            ++givens;
            EXPECT_EQ(pictureOn(r, c), SudokuRules::NONE);
            EXPECT_FALSE(rules.cells()[rules.CellOf(r, c)].frameShown);
            const int given = rules.PictureAt(r, c);
            ASSERT_NE(given, SudokuRules::NONE);
            EXPECT_EQ(rules.pictures()[given].opacity, SudokuRules::GIVEN_OPACITY);
        }
    }
    EXPECT_EQ(givens, 9);
    for (int kind = 0; kind < 5; ++kind) {
        const int picture = rules.cells()[kind].picture;
        ASSERT_NE(picture, SudokuRules::NONE);
        EXPECT_EQ(rules.pictures()[picture].kind, kind);
        // The palette sits under the board: its top at margin + c, the board from margin + 1.5 c.
        EXPECT_FLOAT_EQ(palette(kind).y, kMargin + rules.board().cellSize() / 2);
    }
    // Touching a given picture picks nothing up.
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            if (!board.fixed(r, c)) continue;
            rules.TouchBegan(rules.pictures()[rules.PictureAt(r, c)].position);
            EXPECT_EQ(rules.dragged(), SudokuRules::NONE);
            rules.TouchEnded();
        }
    }
}

TEST_F(SudokuRulesTest, AClashOnTheLastCellKeepsPlayingWithTheClashingPicturesPulsingUntilTheNextTouch) {
    auto answer = solution();
    // Fill all but one free cell correctly, then put a wrong kind on the last one.
    std::pair<int, int> last{-1, -1};
    for (auto [place, kind] : answer) {
        auto [r, c] = place;
        if (rules.board().fixed(r, c)) continue;
        if (last.first < 0) {
            last = place;
            continue;
        }
        ASSERT_FALSE(drag(palette(kind), cell(r, c)));
    }
    const int wrong = (answer[last] + 1) % 5;
    EXPECT_FALSE(drag(palette(wrong), cell(last.first, last.second)));
    ASSERT_TRUE(rules.showsConflicts());
    ASSERT_FALSE(rules.board().conflicts().empty());
    const int clashing = pictureOn(last.first, last.second);
    rules.Update(0.3f);
    const float pulsed = rules.pictures()[clashing].scale;
    EXPECT_NE(pulsed, rules.pictureScale());
    EXPECT_GE(pulsed, rules.pictureScale() * 0.4f - 1e-4f);
    EXPECT_LE(pulsed, rules.pictureScale() * 1.2f + 1e-4f);
    // Every clashing picture pulses, givens included.
    for (auto [r, c] : rules.board().conflicts()) {
        EXPECT_FLOAT_EQ(rules.pictures()[rules.PictureAt(r, c)].scale, pulsed);
    }
    rules.TouchBegan({5, 5});
    EXPECT_FALSE(rules.showsConflicts());
    EXPECT_FLOAT_EQ(rules.pictures()[clashing].scale, rules.pictureScale());
    rules.TouchEnded();
    // Putting the right picture on the last cell (a move from the palette onto a free cell needs it
    // emptied first: throw the wrong one out) wins.
    drag(cell(last.first, last.second), {kWidth / 2, 900});
    EXPECT_EQ(pictureOn(last.first, last.second), SudokuRules::NONE);
    EXPECT_TRUE(drag(palette(answer[last]), cell(last.first, last.second)));
    EXPECT_EQ(rules.reward().coins, 40);
    EXPECT_EQ(rules.reward().experience, 20);
}

TEST_F(SudokuRulesTest, MovingAPictureEmptiesItsCellAndThrowingOutOrDroppingBetweenCellsActAsTold) {
    auto answer = solution();
    std::vector<std::pair<int, int>> free;
    for (auto [place, kind] : answer) {
        if (!rules.board().fixed(place.first, place.second)) free.push_back(place);
    }
    auto [r1, c1] = free[0];
    auto [r2, c2] = free[1];
    drag(palette(0), cell(r1, c1));
    const int picture = pictureOn(r1, c1);
    ASSERT_NE(picture, SudokuRules::NONE);
    // The palette got a fresh picture of the kind.
    EXPECT_NE(rules.cells()[0].picture, SudokuRules::NONE);
    EXPECT_NE(rules.cells()[0].picture, picture);

    drag(cell(r1, c1), cell(r2, c2));
    EXPECT_EQ(pictureOn(r1, c1), SudokuRules::NONE);
    EXPECT_EQ(rules.board().value(r1, c1), GameArray::EMPTY);
    EXPECT_EQ(pictureOn(r2, c2), picture);
    EXPECT_EQ(rules.board().value(r2, c2), 0);

    // Between cells inside the board's square: back where it came from.
    const float c = rules.board().cellSize();
    const engine::Vec2 between = cell(r2, c2) + engine::Vec2{c / 2, c / 2};
    drag(cell(r2, c2), between);
    EXPECT_EQ(pictureOn(r2, c2), picture);
    EXPECT_TRUE(rules.pictures()[picture].shown);
    EXPECT_EQ(rules.pictures()[picture].position, cell(r2, c2));

    // Outside the square: thrown out, the cell empty again.
    drag(cell(r2, c2), {kWidth / 2, 900});
    EXPECT_EQ(pictureOn(r2, c2), SudokuRules::NONE);
    EXPECT_EQ(rules.board().value(r2, c2), GameArray::EMPTY);
    EXPECT_FALSE(rules.pictures()[picture].shown);

    // A palette picture dropped off the board goes back to the palette.
    const int onPalette = rules.cells()[1].picture;
    drag(palette(1), {kWidth / 2, 900});
    EXPECT_EQ(rules.cells()[1].picture, onPalette);
    EXPECT_EQ(rules.pictures()[onPalette].position, palette(1));
}

TEST_F(SudokuRulesTest, AKindRunsOutAfterItsPoolAndComesBackWhenAPictureLeavesTheBoard) {
    // A 5 x 5 board has six pictures of a kind: once six are placed (clashing), the palette is empty.
    const int kind = kindWithoutGivens();
    auto answer = solution();
    int placed = 0;
    std::pair<int, int> lastPlace;
    for (const auto& [place, unused] : answer) {
        if (rules.board().fixed(place.first, place.second) || placed == 6) continue;
        drag(palette(kind), cell(place.first, place.second));
        if (pictureOn(place.first, place.second) != SudokuRules::NONE) ++placed, lastPlace = place;
    }
    ASSERT_EQ(placed, 6);
    EXPECT_EQ(rules.cells()[kind].picture, SudokuRules::NONE);
    drag(cell(lastPlace.first, lastPlace.second), {kWidth / 2, 900});
    EXPECT_NE(rules.cells()[kind].picture, SudokuRules::NONE);
}

TEST_F(SudokuRulesTest, WinningTheTenByTenBoardPaysTwoHundredCoinsAndAHundredExperience) {
    rules.ShowBoard(3);
    ASSERT_EQ(rules.board().size(), 10);
    auto answer = solution();
    bool won = false;
    for (auto [place, kind] : answer) {
        if (rules.board().fixed(place.first, place.second)) continue;
        ASSERT_FALSE(won);
        won = drag(palette(kind), cell(place.first, place.second));
    }
    EXPECT_TRUE(won);
    EXPECT_EQ(rules.reward().coins, 200);
    EXPECT_EQ(rules.reward().experience, 100);
    EXPECT_TRUE(rules.board().conflicts().empty());
}

TEST_F(SudokuRulesTest, SwitchingToSevenAndBackShowsTheFiveByFiveBoardAsThePlayerLeftIt) {
    auto answer = solution();
    std::vector<std::pair<std::pair<int, int>, int>> placed;
    for (auto [place, kind] : answer) {
        if (rules.board().fixed(place.first, place.second) || placed.size() == 3) continue;
        drag(palette(kind), cell(place.first, place.second));
        placed.push_back({place, kind});
    }
    rules.ShowBoard(2);
    EXPECT_EQ(rules.board().size(), 7);
    // The seven board starts with only its givens.
    int filled = 0;
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) filled += rules.board().value(r, c) != GameArray::EMPTY ? 1 : 0;
    }
    EXPECT_EQ(filled, 13);
    rules.ShowBoard(1);
    for (auto [place, kind] : placed) {
        const int picture = pictureOn(place.first, place.second);
        ASSERT_NE(picture, SudokuRules::NONE);
        EXPECT_EQ(rules.pictures()[picture].kind, kind);
        EXPECT_EQ(rules.pictures()[picture].position, cell(place.first, place.second));
    }
    // A new game makes new boards.
    rules.SetDefault();
    for (auto [place, kind] : placed) EXPECT_EQ(pictureOn(place.first, place.second), SudokuRules::NONE);
}

}  // namespace
