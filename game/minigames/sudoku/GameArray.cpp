/*
 * Builds and checks one board on which no kind may repeat in a row or a column. SetDefault deals
 * the givens, setValue fills further cells, full tells when none is EMPTY, and Correct rebuilds
 * the conflict list from a pass over the rows and one over the columns. A value and its fixed flag
 * move together through each swap.
 */
#include "game/minigames/sudoku/GameArray.h"

#include <algorithm>

#include "game/minigames/RangeRand.h"

// The height is shared by size_ + 2 rows and the width by size_ columns, and the tighter fit wins:
// size 5 in 320 x 420 gives min(60, 64) = 60.
GameArray::GameArray(int size, float areaWidth, float areaHeight)
    : size_(std::clamp(size, 1, MAX_SIZE)),
      cellSize_(std::min(areaHeight / (size_ + 2), areaWidth / size_)) {
    // 255 is neither a kind nor EMPTY, so SetDefault has to run before the board is played.
    for (auto& row : values_) std::fill(std::begin(row), std::end(row), 255);
    for (auto& row : fixed_) std::fill(std::begin(row), std::end(row), false);
}

void GameArray::SetDefault() {
    conflicts_.clear();
    for (auto& row : values_) std::fill(std::begin(row), std::end(row), EMPTY);
    for (auto& row : fixed_) std::fill(std::begin(row), std::end(row), false);
    const int n = size_;
    // Stopping at n - 2 keeps first + 1 a valid kind. A solution exists: (first + column - row)
    // mod n agrees with both diagonals, and the swaps below preserve it.
    const int first = RangeRand(0, n - 2);
    for (int i = 0; i < n; ++i) {
        values_[i][i] = static_cast<std::uint8_t>(first);
        fixed_[i][i] = true;
        if (i + 1 < n) {
            values_[i][i + 1] = static_cast<std::uint8_t>(first + 1);
            fixed_[i][i + 1] = true;
        }
    }
    for (int i = 0; i < n; ++i) {
        const int b = RangeRand(0, n - 1), c = RangeRand(0, n - 1);
        swapColumns(b, c);
    }
    for (int i = 0; i < n; ++i) {
        const int b = RangeRand(0, n - 1), c = RangeRand(0, n - 1);
        swapRows(b, c);
    }
}

void GameArray::swapColumns(int a, int b) {
    for (int row = 0; row < size_; ++row) {
        std::swap(values_[row][a], values_[row][b]);
        std::swap(fixed_[row][a], fixed_[row][b]);
    }
}

void GameArray::swapRows(int a, int b) {
    for (int column = 0; column < size_; ++column) {
        std::swap(values_[a][column], values_[b][column]);
        std::swap(fixed_[a][column], fixed_[b][column]);
    }
}

bool GameArray::full() const {
    for (int row = 0; row < size_; ++row) {
        for (int column = 0; column < size_; ++column) {
            if (values_[row][column] == EMPTY) return false;
        }
    }
    return true;
}

bool GameArray::Correct() {
    conflicts_.clear();
    const int n = size_;
    // Each clashing pair is listed later cell first, then the earlier one.
    for (int i = 0; i < n; ++i) {
        // A row 3 1 3 3 lists columns 2, 3, 0 for j = 0, then 3, 2 for j = 2.
        for (int j = 0; j + 1 < n; ++j) {
            const std::uint8_t v = values_[i][j];
            if (v == EMPTY) continue;
            bool clash = false;
            for (int k = j + 1; k < n; ++k) {
                if (values_[i][k] == v) conflicts_.emplace_back(i, k), clash = true;
            }
            if (clash) conflicts_.emplace_back(i, j);
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j + 1 < n; ++j) {
            const std::uint8_t v = values_[j][i];
            if (v == EMPTY) continue;
            bool clash = false;
            for (int k = j + 1; k < n; ++k) {
                if (values_[k][i] == v) conflicts_.emplace_back(k, i), clash = true;
            }
            if (clash) conflicts_.emplace_back(j, i);
        }
    }
    return conflicts_.empty();
}
