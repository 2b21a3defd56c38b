#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/minigames/Bloppo.h"
#include "game/minigames/RangeRand.h"

struct BloppoIndex {
    int column = 0;
    int row = 0;
    bool operator==(const BloppoIndex&) const = default;
};

// A pending fall of one column: the creature at `from` closes the gap down to `to`.
struct ShiftingPair {
    int fromColumn = 0;
    int fromRow = 0;
    int toColumn = 0;
    int toRow = 0;
    bool done = false;
    float time = 0;  // seconds since the fall began
};

// A grid of Bloppos in cells of one size, centred on a point of a given area, with the operations
// the colour games and the menu's previews share: the creature under a finger, the connected group
// of one colour, the falls that close a removed group, blinking and looking. Row 0 is the bottom.
// The bodies are drawn from four sprite batches, one texture each.
class BloppoGrid {
public:
    static constexpr float BLOPPO_FILL = 0.89f;  // of a cell a head fills
    static constexpr float MOST_CELL_INCHES = 0.6f;
    static constexpr float FALL_ACCELERATION = 200;  // points per second squared, halved
    static constexpr int BLINK_CYCLE = 70;
    static constexpr int BLINK_FRAMES = 6;
    static constexpr int BLINK_TRIES = 99;
    static constexpr int GAME_EMPTIED_COLOUR = 7;
    static constexpr int PREVIEW_EMPTIED_COLOUR = -1;

    // The games' colours by index (the menu's previews use GameObject::Palette, which swaps 4 and 5).
    static const std::vector<engine::Color3B>& GamePalette();

    // Cells fit `rows` × `columns` into `size` around `centre`, no wider than 0.6 inch at `dpi`.
    // `emptiedColour` is the index a creature keeps after falling out of its cell.
    BloppoGrid(engine::Vec2 centre, engine::Size size, int rows, int columns, int dpi,
               std::vector<engine::Color3B> palette, int emptiedColour, RandomSource random);
    ~BloppoGrid();
    BloppoGrid(const BloppoGrid&) = delete;
    BloppoGrid& operator=(const BloppoGrid&) = delete;

    // Makes the creatures (hidden) in batches added to `parent`, inside a clipping node of the grid's
    // rectangle when `clip`; returns that clipping node or null.
    engine::ClippingNode* CreateBloppoObjects(engine::Node* parent, bool clip);
    // Puts the creatures of `rows` × `columns` in their cells.
    void CreateBloppoGrid(int rows, int columns);

    // The first cell, rows upwards and columns rightwards, whose centre is within half a cell.
    bool FindBloppo(engine::Vec2 point, BloppoIndex* out) const;
    // Depth-first walk of the 4-connected cells of `from`'s colour; visited flags must be cleared.
    void CheckMatch(const BloppoIndex& from, const BloppoIndex& at, std::vector<BloppoIndex>& out);
    void ClearVisited();
    // `matched` becomes the group of the seed's colour, seed first.
    void CollectGroup(const BloppoIndex& seed);
    bool FindInMatch(int row, int column) const;
    // Falls that close the cells in `matched`, column by column.
    void SetShiftingPairs();
    // True once that fall is over.
    bool ShiftDown(ShiftingPair& pair, float dt);
    // One frame of the blink cycle.
    void BlinkTimer();
    void ShiftEyes(engine::Vec2 point);
    void HideAllBloppo();

    Bloppo& at(int row, int column) { return *grid_[row][column]; }
    const Bloppo& at(int row, int column) const { return *grid_[row][column]; }
    Bloppo& at(const BloppoIndex& index) { return at(index.row, index.column); }
    engine::Vec2 cellCentre(int row, int column) const;
    template <typename Visit>
    void forEach(Visit visit) {
        for (auto& row : grid_) {
            for (auto& bloppo : row) visit(*bloppo);
        }
    }

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    float cellSize() const { return cellSize_; }
    int gridLeft() const { return gridLeft_; }
    int gridBottom() const { return gridBottom_; }
    float bloppoScale() const { return bloppoScale_; }
    engine::Size gridSize() const { return gridSize_; }
    const std::vector<engine::Color3B>& palette() const { return palette_; }
    std::vector<BloppoIndex> matched;
    std::vector<ShiftingPair> shiftingPairs;

private:
    void placeGrid();

    std::vector<std::vector<std::unique_ptr<Bloppo>>> grid_;
    engine::Retained<engine::ClippingNode> clip_;
    std::unique_ptr<BloppoBatches> batches_;
    std::uint8_t blinkTick_ = 0;
    int blinkColumn_ = 0;
    int blinkRow_ = 0;
    float cellSize_ = 0;
    int gridLeft_ = 0;
    int gridBottom_ = 0;
    float bloppoScale_ = 1;
    engine::Vec2 firstCell_;
    engine::Size gridSize_;
    engine::Size headSize_;
    int createdRows_ = 0;
    int createdColumns_ = 0;
    int rows_ = 0;
    int columns_ = 0;
    engine::Vec2 centre_;
    std::vector<engine::Color3B> palette_;
    int emptiedColour_;
    RandomSource random_;
};
