#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/minigames/sudoku/GameArray.h"

// The picture Sudoku without the engine: three boards (5, 7 and 10 cells a side), the places on the
// screen (the palette row under the board and the board's cells), the pool of pictures and what a
// finger does with them. The screen draws the pictures and frames as they stand here.
class SudokuRules {
public:
    static constexpr int KINDS = 10;
    static constexpr int OBJECTS_PER_KIND = 11;
    static constexpr int CELLS = 110;
    static constexpr int BOARDS = 3;
    static constexpr std::array<int, BOARDS> BOARD_SIZES{5, 7, 10};
    static constexpr std::uint8_t GIVEN_OPACITY = 120;
    // Where a cell's frame waits while the current board does not use it: out of every finger's reach.
    static constexpr engine::Vec2 PARKED{-1000, -1000};

    struct Reward {
        int coins;
        int experience;
    };
    static constexpr std::array<Reward, BOARDS> REWARDS{{{40, 20}, {80, 40}, {200, 100}}};

    // One picture of the pool. Only a given picture knows its cell; a placed one belongs to a cell.
    struct Picture {
        std::uint8_t kind = 0;
        bool shown = false;
        engine::Vec2 position;
        float scale = 1;
        std::uint8_t opacity = 255;
        int row = -1;
        int column = -1;
    };
    // One place on the screen: its frame and the picture on it (NONE when empty).
    struct Cell {
        engine::Vec2 frame = PARKED;
        bool frameShown = false;
        int picture = NONE;
    };
    static constexpr int NONE = -1;

    // `screenWidth` is the visible width; `margin` the gap under the palette (dpi x 0.1);
    // the boards fit `area`; the widths are those of a picture and of a frame at scale 1.
    SudokuRules(float screenWidth, int margin, engine::Size area, float pictureWidth, float frameWidth);

    // A new game: three new boards, the 5 x 5 one shown.
    void SetDefault();
    // Shows board 1, 2 or 3 as it was left.
    void ShowBoard(int boardIndex);

    // True when the touch started play (nothing was in the finger).
    bool TouchBegan(engine::Vec2 point);
    void TouchMoved(engine::Vec2 point);
    // True when the move filled a board correctly: the game is won, see reward().
    bool TouchEnded();
    void Update(float dt);

    int boardIndex() const { return boardIndex_; }
    const GameArray& board() const { return boards_[boardIndex_ - 1]; }
    const GameArray& board(int boardIndex) const { return boards_[boardIndex - 1]; }
    Reward reward() const { return REWARDS[boardIndex_ - 1]; }
    const std::vector<Picture>& pictures() const { return pictures_; }
    const std::array<Cell, CELLS>& cells() const { return cells_; }
    int dragged() const { return dragged_; }
    bool showsConflicts() const { return showConflicts_; }
    float pictureScale() const { return pictureScale_; }
    float frameScale() const { return frameScale_; }
    // The cell number of a board cell of the current board.
    int CellOf(int row, int column) const;
    // The picture drawn at a board cell: the one on it, or the given one there; NONE for neither.
    int PictureAt(int row, int column) const;

private:
    int boardSize() const { return board().size(); }
    float cellSide() const { return board().cellSize(); }
    GameArray& currentBoard() { return boards_[boardIndex_ - 1]; }
    // Lays the current board out from its values.
    void CreateGrid();
    // The first unused picture among the first n + 1 of the kind; NONE when all are in use.
    int GetObject(int kind) const;
    void putOn(int picture, int cell);
    void hideCellPicture(Cell& cell);
    // Puts a fresh picture of the kind on its palette cell when that is empty and one is free.
    void refillPalette(int kind);
    bool near(engine::Vec2 point, const Cell& cell) const;
    // The first board cell near the point, NONE for none.
    int nearBoardCell(engine::Vec2 point) const;
    bool insideBoard(engine::Vec2 point) const;
    void rowColumnOf(int cell, int& row, int& column) const;
    bool dropFromPalette();
    void dropFromBoard();

    float screenWidth_;
    int margin_;
    float pictureWidth_;
    float frameWidth_;
    std::array<GameArray, BOARDS> boards_;
    std::array<Cell, CELLS> cells_{};
    std::vector<Picture> pictures_;
    int boardIndex_ = 1;
    int dragged_ = NONE;
    int sourceCell_ = NONE;
    bool showConflicts_ = false;
    float pictureScale_ = 1;
    float frameScale_ = 1;
    float pulseClock_ = 0;
};
