/*
 * Lays out a board of rhombic tiles and finds the cell under a point. initArrayWithFile() has to
 * run first: it fills cells_ and takes the tile's measures from the picture, and tileCentre() and
 * cellAt() work from those. The cell nodes live as children of the board; cells_ merely points at
 * them, so both are cleared together.
 */
#include "game/minigames/IsometricArrayNode.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/utility/Util.h"

namespace {

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

}  // namespace

IsometricArrayNode* IsometricArrayNode::create() { return engine::createAutoreleased<IsometricArrayNode>(); }

bool IsometricArrayNode::initArrayWithFile(const std::string& file, int columns, int rows) {
    removeAllChildren();
    cells_.clear();
    columns_ = columns;
    const float half = RHOMBUS_ANGLE / 2;
    for (int row = 0; row < rows; ++row) {
        std::vector<engine::Node*> line;
        for (int column = 0; column < columns; ++column) {
            engine::Node* cell = engine::Node::create();
            engine::Sprite* sprite = engine::Sprite::create(utility::fullPathForFilename(file));
            if (!sprite) {
                engine::logError("the board's tile %s cannot be read", file.c_str());
                cells_.clear();
                removeAllChildren();
                return false;
            }
            tileSize_ = sprite->contentSize();
            const float w = tileSize_.width, h = tileSize_.height;
            // What the rhombus leaves of the picture's height is the side: a picture 100 wide and
            // 70 high has a top of about 50, so a depth of about 20.
            sideDepth_ = h - w * std::sin(radians(90 - half)) / std::sin(radians(half));
            anchor_ = {0, sideDepth_ * 0.5f / h + 0.5f};
            sprite->setAnchorPoint(anchor_);
            sprite->setPosition(static_cast<float>(column + row) * w / 2,
                                static_cast<float>(column - row) * (h - sideDepth_) / 2);
            cell->addChild(sprite, PICTURE_Z, PICTURE_TAG);
            // Higher columns lie further up the screen and get a lower z, so the nearer tiles
            // cover their sides.
            addChild(cell, columns - column);
            line.push_back(cell);
        }
        cells_.push_back(std::move(line));
    }
    const float w = tileSize_.width, h = tileSize_.height, d = sideDepth_;
    const float edges = static_cast<float>(columns + rows) * std::sqrt((h - d) * (h - d) + w * w) * 0.5f;
    // An edge leans 26.5° from the horizontal, so cos(half) takes its upright share: totalWidth_
    // spans the board along y, totalHeight_ along x.
    totalWidth_ = d + edges * std::cos(radians(half));
    totalHeight_ = edges * std::sin(radians(half));
    return true;
}

engine::Sprite* IsometricArrayNode::picture(int row, int column) const {
    return static_cast<engine::Sprite*>(cell(row, column)->getChildByTag(PICTURE_TAG));
}

engine::Vec2 IsometricArrayNode::tileCentre(int row, int column) const {
    const engine::Vec2 corner = picture(row, column)->position();
    return {corner.x + tileSize_.width / 2, corner.y};
}

bool IsometricArrayNode::cellAt(engine::Vec2 point, int* row, int* column) const {
    const float halfWidth = tileSize_.width / 2, halfHeight = (tileSize_.height - sideDepth_) / 2;
    // Without a loaded picture the halves are 0 and would be divided by below.
    if (halfWidth <= 0 || halfHeight <= 0) return false;
    for (int j = 0; j < rows(); ++j) {
        for (int k = 0; k < columns_; ++k) {
            const engine::Vec2 centre = tileCentre(j, k);
            // Inside a rhombus the two distances, as shares of the half axes, add up to at most 1;
            // on a shared edge the lower row, then the lower column, wins.
            if (std::abs(point.x - centre.x) / halfWidth + std::abs(point.y - centre.y) / halfHeight <= 1) {
                *row = j;
                *column = k;
                return true;
            }
        }
    }
    return false;
}
