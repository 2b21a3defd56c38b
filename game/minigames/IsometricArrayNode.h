#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

// A board of tiles drawn in isometric projection: rows × columns cell nodes, each holding a
// picture of one file (tag 0), laid out as rhombi that share their edges. The pictures show the
// tile's top as a rhombus of 127° over a side of depth sideDepth(); every picture is anchored at
// the left corner of its top.
class IsometricArrayNode : public engine::Node {
public:
    static constexpr float RHOMBUS_ANGLE = 127.0f;
    static constexpr int PICTURE_TAG = 0;
    static constexpr int PICTURE_Z = 10;

    static IsometricArrayNode* create();
    // False (logged) when the picture cannot be read.
    bool initArrayWithFile(const std::string& file, int columns, int rows);

    engine::Node* cell(int row, int column) const { return cells_[row][column]; }
    engine::Sprite* picture(int row, int column) const;
    // The middle of a cell's top, in this node's space.
    engine::Vec2 tileCentre(int row, int column) const;
    // The cell whose top holds the point of this node's space; false outside the board.
    bool cellAt(engine::Vec2 point, int* row, int* column) const;

    int rows() const { return static_cast<int>(cells_.size()); }
    int columns() const { return columns_; }
    float sideDepth() const { return sideDepth_; }
    engine::Size tileSize() const { return tileSize_; }
    engine::Vec2 pictureAnchor() const { return anchor_; }
    float totalWidth() const { return totalWidth_; }
    float totalHeight() const { return totalHeight_; }

private:
    std::vector<std::vector<engine::Node*>> cells_;
    float sideDepth_ = 0;
    float totalWidth_ = 0;
    float totalHeight_ = 0;
    int columns_ = 0;
    engine::Size tileSize_;
    engine::Vec2 anchor_;
};
