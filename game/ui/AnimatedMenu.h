#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "game/ui/GameObject.h"

// A vertically scrolling grid of menu entries. Columns are about 1.2 inch wide (at least three);
// rows move as one block: they follow the drag speed they are given, coast with damping and are
// pulled back by a spring when dragged past either end. Entries are not owned.
class AnimatedMenu {
public:
    static constexpr int MIN_COLUMNS = 3;
    static constexpr float COLUMN_INCHES = 1.2f;
    static constexpr float CELL_ASPECT = 1.1f;  // cell height over width
    static constexpr float ENTRY_SHARE = 0.8f;  // of the cell an entry fills and answers touches in
    static constexpr float DAMPING = 0.5f;
    static constexpr float INERTIA_DIVISOR = 10.0f;

    // The area's centre and size, in the entries' parent's points.
    AnimatedMenu(engine::Vec2 centre, engine::Size size);
    virtual ~AnimatedMenu() = default;

    // Appends an entry to the row being filled.
    void PushItem(GameObject* entry);
    // Fits every entry into its cell and shows it.
    void PutItems();
    void Hide();
    // The drag speed, in points per second upwards, for the next Update.
    void ChangePosition(float speed);
    // The entry (counted row by row) whose cell middle holds the point; -1 for none.
    int ChoosedIndex(engine::Vec2 point) const;
    // Moves the rows and runs the entries' frame steps.
    void Update(float dt);

    int columns() const { return columns_; }
    engine::Size cellSize() const { return cellSize_; }
    engine::Vec2 firstCellCentre() const {
        return {static_cast<float>(firstX_), static_cast<float>(firstY_)};
    }
    const std::vector<std::vector<GameObject*>>& rows() const { return rows_; }
    // Row speeds, one per row begun.
    const std::vector<float>& rowSpeeds() const { return rowSpeeds_; }
    float bottomOvershoot() const { return bottomOvershoot_; }
    float topOvershoot() const { return topOvershoot_; }

private:
    // Gives every title of `row` the scale of the smallest.
    static void matchTitles(const std::vector<GameObject*>& row);
    std::vector<GameObject*> filling_;
    std::vector<std::vector<GameObject*>> rows_;
    engine::Vec2 centre_;
    engine::Size size_;
    int columns_ = MIN_COLUMNS;
    engine::Size cellSize_;
    int firstX_ = 0;
    int firstY_ = 0;
    float bottomOvershoot_ = 0;
    float topOvershoot_ = 0;
    float dragSpeed_ = 0;
    std::vector<float> rowSpeeds_;
    std::vector<float> rowAccelerations_;
};
