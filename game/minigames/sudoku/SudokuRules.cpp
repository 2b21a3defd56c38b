/*
 * Runs the picture Sudoku without drawing: it lays out cells, hands out pictures from a fixed pool
 * and turns drags into board values. Cells 0 to n - 1 are the palette, one per kind, and the n * n
 * after them are the board. A drag goes through TouchBegan, TouchMoved and TouchEnded, with
 * dragged_ and sourceCell_ carrying it between the calls. What lies where is kept twice, as a
 * picture index in cells_ and as a kind in the GameArray, so each drop must change both.
 */
#include "game/minigames/sudoku/SudokuRules.h"

#include <cmath>

namespace {

float distance(engine::Vec2 a, engine::Vec2 b) { return (a - b).length(); }

}  // namespace

SudokuRules::SudokuRules(float screenWidth, int margin, engine::Size area, float pictureWidth,
                         float frameWidth)
    : screenWidth_(screenWidth),
      margin_(margin),
      pictureWidth_(pictureWidth),
      frameWidth_(frameWidth),
      boards_{GameArray(BOARD_SIZES[0], area.width, area.height),
              GameArray(BOARD_SIZES[1], area.width, area.height),
              GameArray(BOARD_SIZES[2], area.width, area.height)},
      pictures_(KINDS * OBJECTS_PER_KIND) {
    for (int i = 0; i < static_cast<int>(pictures_.size()); ++i) {
        pictures_[i].kind = static_cast<std::uint8_t>(i / OBJECTS_PER_KIND);
    }
}

// The boards are dealt before CreateGrid, which reads the givens from the current one.
void SudokuRules::SetDefault() {
    boardIndex_ = 1;
    for (GameArray& board : boards_) board.SetDefault();
    CreateGrid();
    showConflicts_ = false;
    pulseClock_ = 0;
}

void SudokuRules::ShowBoard(int boardIndex) {
    if (boardIndex < 1 || boardIndex > BOARDS) return;
    boardIndex_ = boardIndex;
    CreateGrid();
    showConflicts_ = false;
}

// With n = 5, row 2 and column 3 give 5 + 10 + 3 = 18; rowColumnOf turns 18 back into 13 / 5 = 2
// and 13 % 5 = 3.
int SudokuRules::CellOf(int row, int column) const { return boardSize() + boardSize() * row + column; }

void SudokuRules::rowColumnOf(int cell, int& row, int& column) const {
    const int n = boardSize();
    row = (cell - n) / n;
    column = (cell - n) % n;
}

// Finds a hidden picture of the kind. At most n + 1 are used, enough for n on the board and one in
// the palette; when all are shown the result is NONE and the palette cell stays empty.
int SudokuRules::GetObject(int kind) const {
    const int first = kind * OBJECTS_PER_KIND;
    for (int i = first; i < first + boardSize() + 1; ++i) {
        if (!pictures_[i].shown) return i;
    }
    return NONE;
}

// Updates the new cell and the picture only. The caller empties the old cell and sets the board
// value.
void SudokuRules::putOn(int picture, int cell) {
    Picture& p = pictures_[picture];
    cells_[cell].picture = picture;
    p.position = cells_[cell].frame;
    p.scale = pictureScale_;
    p.shown = true;
}

void SudokuRules::hideCellPicture(Cell& cell) {
    if (cell.picture != NONE) pictures_[cell.picture].shown = false;
    cell.picture = NONE;
}

// Rebuilds the whole layout from the current board's values and drops any drag. Cells the board
// doesn't use stay at PARKED, because TouchBegan tests all cells by distance alone.
void SudokuRules::CreateGrid() {
    for (Cell& cell : cells_) {
        hideCellPicture(cell);
        cell.frameShown = false;
        cell.frame = PARKED;
    }
    for (Picture& p : pictures_) {
        p.shown = false;
        p.opacity = 255;
        p.row = p.column = -1;
    }
    const int n = boardSize();
    const float c = cellSide();
    pictureScale_ = c / pictureWidth_;
    frameScale_ = c / frameWidth_;
    // Centres the board: a screen 320 wide with five cells of 60 leaves 10 on each side, so x0 =
    // 40. With a margin of 20 the palette's centre is at y = 50 and row 0 at 140.
    const float x0 = c / 2 + (screenWidth_ - n * c) / 2;
    GameArray& board = currentBoard();
    for (int r = 0; r < n; ++r) {
        for (int k = 0; k < n; ++k) {
            Cell& cell = cells_[CellOf(r, k)];
            cell.frame = {x0 + k * c, margin_ + 2 * c + r * c};
            cell.frameShown = true;
            const std::uint8_t v = board.value(r, k);
            if (v == GameArray::EMPTY) continue;
            const int picture = GetObject(v);
            if (picture == NONE) continue;
            putOn(picture, CellOf(r, k));
            if (board.fixed(r, k)) {
                // A given picture belongs to no cell: it can be neither picked up nor covered.
                Picture& given = pictures_[picture];
                // Must follow putOn, which takes the picture's position from the cell's frame
                // before it is parked. Row and column let PictureAt still find the given.
                cell.picture = NONE;
                cell.frameShown = false;
                cell.frame = PARKED;
                given.opacity = GIVEN_OPACITY;
                given.row = r;
                given.column = k;
            }
        }
    }
    for (int k = 0; k < n; ++k) {
        cells_[k].frame = {x0 + k * c, margin_ + c / 2};
        cells_[k].frameShown = true;
        const int picture = GetObject(k);
        if (picture != NONE) putOn(picture, k);
    }
    dragged_ = NONE;
}

int SudokuRules::PictureAt(int row, int column) const {
    const int onCell = cells_[CellOf(row, column)].picture;
    if (onCell != NONE) return onCell;
    for (int i = 0; i < static_cast<int>(pictures_.size()); ++i) {
        const Picture& p = pictures_[i];
        if (p.shown && p.row == row && p.column == column) return i;
    }
    return NONE;
}

bool SudokuRules::near(engine::Vec2 point, const Cell& cell) const {
    return distance(point, cell.frame) <= cellSide() / 2;
}

// Givens are never found, as their cells are parked.
int SudokuRules::nearBoardCell(engine::Vec2 point) const {
    const int n = boardSize();
    for (int cell = n; cell < n + n * n; ++cell) {
        if (near(point, cells_[cell])) return cell;
    }
    return NONE;
}

bool SudokuRules::insideBoard(engine::Vec2 point) const {
    const int n = boardSize();
    const float c = cellSide();
    const float left = (screenWidth_ - n * c) / 2, bottom = margin_ + 1.5f * c;
    return point.x >= left && point.x <= left + n * c && point.y >= bottom && point.y <= bottom + n * c;
}

bool SudokuRules::TouchBegan(engine::Vec2 point) {
    if (showConflicts_) {
        // The scales are restored before the list is cleared, since only the list tells which
        // pictures were pulsing.
        for (auto [row, column] : currentBoard().conflicts()) {
            const int picture = PictureAt(row, column);
            if (picture != NONE) pictures_[picture].scale = pictureScale_;
        }
        currentBoard().clearConflicts();
    }
    showConflicts_ = false;
    if (dragged_ != NONE) return false;
    for (int cell = 0; cell < CELLS; ++cell) {
        if (distance(point, cells_[cell].frame) <= cellSide() / 2) {
            sourceCell_ = cell;
            // May be NONE for an empty cell; the later move and end then do nothing.
            dragged_ = cells_[cell].picture;
            break;
        }
    }
    return true;
}

void SudokuRules::TouchMoved(engine::Vec2 point) {
    if (dragged_ == NONE) return;
    // Held one cell above the finger to stay visible, and the drop is judged by this position:
    // with the numbers in CreateGrid, a finger at (100, 80) aims at (100, 140), row 0 and column
    // 1.
    pictures_[dragged_].position = {point.x, point.y + cellSide()};
}

void SudokuRules::refillPalette(int kind) {
    if (cells_[kind].picture != NONE) return;
    const int fresh = GetObject(kind);
    if (fresh != NONE) putOn(fresh, kind);
}

bool SudokuRules::dropFromPalette() {
    const Picture& picture = pictures_[dragged_];
    const int kind = picture.kind;
    int target = NONE;
    const int n = boardSize();
    for (int cell = n; cell < n + n * n; ++cell) {
        // A palette picture takes free cells only; otherwise it returns to the palette.
        if (near(picture.position, cells_[cell]) && cells_[cell].picture == NONE) {
            target = cell;
            break;
        }
    }
    if (target == NONE) {
        putOn(dragged_, sourceCell_);
        return false;
    }
    cells_[sourceCell_].picture = NONE;
    int row = 0, column = 0;
    rowColumnOf(target, row, column);
    currentBoard().setValue(row, column, picture.kind);
    putOn(dragged_, target);
    bool won = false;
    if (currentBoard().full()) {
        won = currentBoard().Correct();
        // Set on a win too, but then the list is empty and nothing pulses.
        showConflicts_ = true;
    }
    refillPalette(kind);
    return won;
}

void SudokuRules::dropFromBoard() {
    const Picture& picture = pictures_[dragged_];
    const int kind = picture.kind;
    int fromRow = 0, fromColumn = 0;
    rowColumnOf(sourceCell_, fromRow, fromColumn);
    const int target = nearBoardCell(picture.position);
    if (target != NONE) {
        // Emptied before the target is read. A picture put back on its own cell would otherwise
        // count as displaced and be sent to the palette.
        cells_[sourceCell_].picture = NONE;
        currentBoard().setValue(fromRow, fromColumn, GameArray::EMPTY);
        const int displaced = cells_[target].picture;
        if (displaced != NONE) {
            const int displacedKind = pictures_[displaced].kind;
            if (cells_[displacedKind].picture == NONE) {
                putOn(displaced, displacedKind);
            } else {
                pictures_[displaced].shown = false;
            }
        }
        int row = 0, column = 0;
        rowColumnOf(target, row, column);
        currentBoard().setValue(row, column, picture.kind);
        putOn(dragged_, target);
        return;
    }
    // Between the cells or over a given: the picture goes back where it came from.
    if (insideBoard(picture.position)) {
        putOn(dragged_, sourceCell_);
        return;
    }
    // Hidden first, so that refillPalette can reuse this very picture if the palette had run out.
    pictures_[dragged_].shown = false;
    cells_[sourceCell_].picture = NONE;
    currentBoard().setValue(fromRow, fromColumn, GameArray::EMPTY);
    refillPalette(kind);
}

bool SudokuRules::TouchEnded() {
    if (dragged_ == NONE) return false;
    bool won = false;
    // Only a palette drop can win, because a move on the board fills no additional cell.
    if (sourceCell_ < boardSize()) {
        won = dropFromPalette();
    } else {
        dropFromBoard();
    }
    dragged_ = NONE;
    return won;
}

void SudokuRules::Update(float dt) {
    if (!showConflicts_) return;
    pulseClock_ += 5 * dt;
    // Runs from 0.4 to 1.2 times the normal scale. It is set, not multiplied in, so cells listed
    // twice do no harm.
    const float scale = pictureScale_ * (std::sin(pulseClock_) + 2) * 0.4f;
    for (auto [row, column] : board().conflicts()) {
        const int picture = PictureAt(row, column);
        if (picture != NONE) pictures_[picture].scale = scale;
    }
}
