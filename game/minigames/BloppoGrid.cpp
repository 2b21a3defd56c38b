/*
 * Lays creatures out in square cells, finds the one under a point, gathers connected groups of one
 * colour and closes the gaps they leave. The constructor only measures; CreateBloppoObjects then
 * makes the creatures and CreateBloppoGrid places them, in that order. A removal runs from
 * CollectGroup, which fills `matched`, to SetShiftingPairs, which turns it into falls, and on to
 * ShiftDown, called per frame for a pair until it returns true. A creature object never changes
 * its cell: a finished fall hands over the colour index alone.
 */
#include "game/minigames/BloppoGrid.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "game/utility/Util.h"

namespace {

// Loads the picture as a sprite only to measure it; a picture that fails to load gives a zero
// size, which the constructor replaces.
engine::Size pictureSize(const char* picture) {
    engine::Retained<engine::Sprite> sprite = engine::Sprite::create(utility::fullPathForFilename(picture));
    return sprite ? sprite->contentSize() : engine::Size{};
}

}  // namespace

// Built once on the first call and shared by reference. The last entry, index 7, is also
// GAME_EMPTIED_COLOUR, so an emptied cell in a game still holds a valid index.
const std::vector<engine::Color3B>& BloppoGrid::GamePalette() {
    static const std::vector<engine::Color3B> palette = {{255, 70, 70}, {210, 0, 80},   {210, 208, 0},
                                                         {50, 210, 0},  {83, 70, 255},  {255, 70, 232},
                                                         {0, 210, 134}, {255, 255, 255}};
    return palette;
}

BloppoGrid::BloppoGrid(engine::Vec2 centre, engine::Size size, int rows, int columns, int dpi,
                       std::vector<engine::Color3B> palette, int emptiedColour, RandomSource random)
    : createdRows_(std::max(rows, 1)),
      createdColumns_(std::max(columns, 1)),
      rows_(createdRows_),
      columns_(createdColumns_),
      centre_(centre),
      palette_(std::move(palette)),
      emptiedColour_(emptiedColour),
      random_(random) {
    headSize_ = pictureSize(Bloppo::HEAD_PICTURE);
    if (headSize_.width <= 0 || headSize_.height <= 0) {
        engine::logError("the Bloppo's head has no size: its cells are sized as 100 points");
        headSize_ = {100, 100};
    }
    const float sx = size.width / (static_cast<float>(columns_) * headSize_.width);
    const float sy = size.height / (static_cast<float>(rows_) * headSize_.height);
    // The tighter direction decides, so the grid fits both ways. With heads of 100 points, 4
    // columns and 8 rows in 300 by 400 give sx 0.75 and sy 0.5: cells of 50 points and a scale of
    // 0.445.
    if (sx <= sy) {
        bloppoScale_ = sx * BLOPPO_FILL;
        cellSize_ = size.width / static_cast<float>(columns_);
    } else {
        bloppoScale_ = sy * BLOPPO_FILL;
        cellSize_ = size.height / static_cast<float>(rows_);
    }
    const float mostCell = static_cast<float>(dpi) * MOST_CELL_INCHES;
    // Scale and cell shrink by the same factor, so a head keeps its share of the cell. At 160 dpi
    // the limit is 96 points: a cell of 120 multiplies the scale by 0.8. A dpi of zero means no
    // limit.
    if (mostCell > 0 && cellSize_ > mostCell) {
        bloppoScale_ = bloppoScale_ * mostCell / cellSize_;
        cellSize_ = mostCell;
    }
    placeGrid();
}

BloppoGrid::~BloppoGrid() = default;

void BloppoGrid::placeGrid() {
    gridSize_ = {cellSize_ * static_cast<float>(columns_), cellSize_ * static_cast<float>(rows_)};
    // The corner is cut to whole points: a centre at 100 and a width of 75 give 62, not 62.5. Cell
    // centres are measured from this corner.
    gridLeft_ = static_cast<int>(centre_.x - gridSize_.width / 2);
    gridBottom_ = static_cast<int>(centre_.y - gridSize_.height / 2);
}

engine::ClippingNode* BloppoGrid::CreateBloppoObjects(engine::Node* parent, bool clip) {
    engine::Node* home = parent;
    if (clip) {
        engine::Sprite* stencil = engine::Sprite::create(utility::fullPathForFilename(Bloppo::HEAD_PICTURE));
        if (stencil) {
            // The head picture serves only as a carrier: its rectangle is stretched to the grid's
            // size and anchored at the lower left corner, so the stencil covers the cells.
            stencil->setTextureRect({0, 0, gridSize_.width, gridSize_.height});
            stencil->setAnchorPoint({0, 0});
            stencil->setPosition(static_cast<float>(gridLeft_), static_cast<float>(gridBottom_));
        }
        clip_ = engine::ClippingNode::create(stencil);
        if (parent) parent->addChild(clip_.get());
        home = clip_.get();
    }
    batches_ = std::make_unique<BloppoBatches>(home);
    grid_.clear();
    grid_.reserve(static_cast<std::size_t>(createdRows_));
    for (int row = 0; row < createdRows_; ++row) {
        std::vector<std::unique_ptr<Bloppo>> line;
        for (int column = 0; column < createdColumns_; ++column) {
            std::unique_ptr<Bloppo> bloppo = batches_->MakeBloppo();
            bloppo->SetScale(bloppoScale_);
            line.push_back(std::move(bloppo));
        }
        grid_.push_back(std::move(line));
    }
    return clip_.get();
}

void BloppoGrid::CreateBloppoGrid(int rows, int columns) {
    // A smaller grid than the one made is allowed, a larger one is cut down. The cell size stays,
    // and placeGrid centres the smaller block anew; creatures outside it are not moved.
    rows_ = std::clamp(rows, 1, createdRows_);
    columns_ = std::clamp(columns, 1, createdColumns_);
    placeGrid();
    for (int row = 0; row < rows_ && row < static_cast<int>(grid_.size()); ++row) {
        for (int column = 0; column < columns_; ++column) {
            Bloppo& bloppo = at(row, column);
            bloppo.SetPosition(cellCentre(row, column));
            // Comes after SetPosition here and in the falls, so that the eyes follow the
            // creature's new place.
            bloppo.SetEyesCoordinate();
        }
    }
    // ShiftDown measures its heights from this cell, so it needs a placed grid.
    firstCell_ = cellCentre(0, 0);
    blinkTick_ = 0;
}

engine::Vec2 BloppoGrid::cellCentre(int row, int column) const {
    return {static_cast<float>(gridLeft_) + cellSize_ * (static_cast<float>(column) + 0.5f),
            static_cast<float>(gridBottom_) + cellSize_ * (static_cast<float>(row) + 0.5f)};
}

bool BloppoGrid::FindBloppo(engine::Vec2 point, BloppoIndex* out) const {
    // Measured from where the creature stands now, hidden or not. The reach is a circle: with
    // cells of 50 a point in a cell's corner is about 35 away, beyond the reach of 25, and finds
    // nothing.
    const float reach = cellSize_ / 2;
    for (int row = 0; row < rows_ && row < static_cast<int>(grid_.size()); ++row) {
        for (int column = 0; column < columns_; ++column) {
            const engine::Vec2 centre = at(row, column).GetPosition();
            const float dx = centre.x - point.x, dy = centre.y - point.y;
            if (dx * dx + dy * dy <= reach * reach) {
                if (out) *out = {column, row};
                return true;
            }
        }
    }
    return false;
}

void BloppoGrid::CheckMatch(const BloppoIndex& from, const BloppoIndex& at, std::vector<BloppoIndex>& out) {
    Bloppo& here = this->at(at);
    if (here.visited) return;
    // Marked before the colour test, so a cell is examined once per search and the recursion ends.
    // Only colour indexes are compared, not visibility, so emptied cells need an index of their
    // own to stay out of a group.
    here.visited = true;
    if (here.colourIndex != this->at(from).colourIndex) return;
    out.push_back(at);
    if (at.row - 1 >= 0) CheckMatch(at, {at.column, at.row - 1}, out);
    if (at.row + 1 < rows_) CheckMatch(at, {at.column, at.row + 1}, out);
    if (at.column - 1 >= 0) CheckMatch(at, {at.column - 1, at.row}, out);
    if (at.column + 1 < columns_) CheckMatch(at, {at.column + 1, at.row}, out);
}

void BloppoGrid::ClearVisited() {
    forEach([](Bloppo& bloppo) { bloppo.visited = false; });
}

void BloppoGrid::CollectGroup(const BloppoIndex& seed) {
    ClearVisited();
    matched.clear();
    CheckMatch(seed, seed, matched);
}

bool BloppoGrid::FindInMatch(int row, int column) const {
    return std::find(matched.begin(), matched.end(), BloppoIndex{column, row}) != matched.end();
}

// Needs the matched creatures hidden already, since visible ones above the gap get a fall. With
// rows 1 and 2 removed from a column of six, the pairs are 3 to 1, 4 to 2 and 5 to 3. They run
// from below upwards, so a cell passes its own colour on before the next fall overwrites it.
void BloppoGrid::SetShiftingPairs() {
    shiftingPairs.clear();
    for (int column = 0; column < columns_; ++column) {
        int lowest = -1;
        for (int row = 0; row < rows_; ++row) {
            if (FindInMatch(row, column)) {
                lowest = row;
                break;
            }
        }
        if (lowest < 0) continue;
        int target = lowest;
        for (int row = lowest + 1; row < rows_; ++row) {
            if (!at(row, column).IsHeadVisible()) continue;
            shiftingPairs.push_back({column, row, column, target, false, 0});
            ++target;
        }
    }
}

bool BloppoGrid::ShiftDown(ShiftingPair& pair, float dt) {
    if (pair.done) return true;
    Bloppo& moving = at(pair.fromRow, pair.fromColumn);
    Bloppo& target = at(pair.toRow, pair.toColumn);
    const engine::Vec2 home = moving.GetPosition();
    // The height is worked out from the start, not step by step: with cells of 50 points a fall of
    // one cell takes 0.5 seconds, as 200 × 0.5 × 0.5 = 50.
    const float y = firstCell_.y + static_cast<float>(pair.fromRow) * cellSize_ -
                    FALL_ACCELERATION * pair.time * pair.time;
    moving.SetPosition({home.x, y});
    pair.time += dt;
    if (y > target.GetPosition().y) {
        moving.SetEyesCoordinate();
        moving.ShiftEyes({home.x, 0});
        moving.Show(palette_);
        return false;
    }
    // The moving creature returns to its own cell and is hidden there, ready to be a target
    // itself; the one waiting in the target cell appears in its colour.
    moving.SetPosition(cellCentre(pair.fromRow, pair.fromColumn));
    moving.SetEyesCoordinate();
    target.colourIndex = moving.colourIndex;
    moving.colourIndex = emptiedColour_;
    moving.Hide();
    target.Show(palette_);
    pair.done = true;
    return true;
}

void BloppoGrid::BlinkTimer() {
    if (blinkTick_ == 0) {
        blinkTick_ = 1;
        bool found = false;
        // Random tries are limited, because a board with few or no visible creatures might
        // otherwise hold the frame up.
        for (int tries = 0; tries < BLINK_TRIES; ++tries) {
            blinkColumn_ = static_cast<int>(random_() % static_cast<std::uint32_t>(columns_));
            blinkRow_ = static_cast<int>(random_() % static_cast<std::uint32_t>(rows_));
            if (at(blinkRow_, blinkColumn_).IsHeadVisible()) {
                found = true;
                break;
            }
        }
        if (!found) {
            // Starts past the tick that hides closed eyes, as nobody blinked, and waits out the
            // rest of the cycle before trying again.
            blinkTick_ = BLINK_FRAMES + 2;
            return;
        }
        at(blinkRow_, blinkColumn_).Blink();
        return;
    }
    ++blinkTick_;
    // The eyes open six calls after the blink began, and the count returns to zero on the 70th
    // call of the cycle.
    if (blinkTick_ == BLINK_FRAMES + 1) forEach([](Bloppo& bloppo) { bloppo.HideClosedEyes(); });
    if (blinkTick_ >= BLINK_CYCLE) blinkTick_ = 0;
}

void BloppoGrid::ShiftEyes(engine::Vec2 point) {
    forEach([point](Bloppo& bloppo) { bloppo.ShiftEyes(point); });
}

void BloppoGrid::HideAllBloppo() {
    forEach([](Bloppo& bloppo) { bloppo.Hide(); });
}
