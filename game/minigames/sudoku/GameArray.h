#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// One board of the picture Sudoku: n x n cells, each holding a picture kind 0 to n - 1 or EMPTY,
// some of them given at the start. Row 0 is the bottom row.
class GameArray {
public:
    static constexpr int MAX_SIZE = 10;
    static constexpr std::uint8_t EMPTY = 100;

    // The cells fit an area of w x h points with room for the palette row under the board.
    GameArray(int size, float areaWidth, float areaHeight);

    // A new puzzle: 2n - 1 givens of two neighbouring kinds on the main diagonal and the one above
    // it, shuffled by whole columns and rows, so the givens never clash; every other cell empty.
    void SetDefault();
    // Collects the clashing cells into conflicts(); true when there are none.
    bool Correct();

    int size() const { return size_; }
    float cellSize() const { return cellSize_; }
    std::uint8_t value(int row, int column) const { return values_[row][column]; }
    void setValue(int row, int column, std::uint8_t kind) { values_[row][column] = kind; }
    bool fixed(int row, int column) const { return fixed_[row][column]; }
    bool full() const;
    // (row, column) pairs; a cell may stand in the list more than once.
    const std::vector<std::pair<int, int>>& conflicts() const { return conflicts_; }
    void clearConflicts() { conflicts_.clear(); }

private:
    void swapColumns(int a, int b);
    void swapRows(int a, int b);

    std::uint8_t values_[MAX_SIZE][MAX_SIZE];
    bool fixed_[MAX_SIZE][MAX_SIZE];
    int size_;
    float cellSize_;
    std::vector<std::pair<int, int>> conflicts_;
};
