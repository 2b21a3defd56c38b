/*
 * Lays entries out in a grid and scrolls it with damped spring motion. PushItem gathers entries
 * into rows, PutItems places them, and Update then moves them by the speed ChangePosition left. An
 * unfinished last row waits in filling_ until PutItems, so Update and ChoosedIndex don't reach it
 * before then. Scroll state lives in the entries' own positions, which are read back for the end
 * checks and hit tests.
 */
#include "game/ui/AnimatedMenu.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Platform.h"

AnimatedMenu::AnimatedMenu(engine::Vec2 centre, engine::Size size) : centre_(centre), size_(size) {
    const float column = COLUMN_INCHES * engine::platform().dotsPerInch();
    // At 160 dots per inch a column is 192 wide, so a width of 800 gives 4 columns and cells of
    // 200 by 220. Widths up to three columns keep MIN_COLUMNS and get narrower cells.
    if (size.width > MIN_COLUMNS * column) columns_ = static_cast<int>(size.width / column);
    const float cellWidth = size.width / columns_;
    cellSize_ = {cellWidth, CELL_ASPECT * cellWidth};
    firstX_ = static_cast<int>(cellSize_.width / 2);
    firstY_ = static_cast<int>(size.height - cellSize_.height / 2);
}

void AnimatedMenu::PushItem(GameObject* entry) {
    if (!entry) return;
    // The first entry of a row adds its speed and acceleration, so a short last row has them too
    // when Update indexes by row.
    if (filling_.empty()) {
        rowSpeeds_.push_back(0);
        rowAccelerations_.push_back(0);
    }
    filling_.push_back(entry);
    if (static_cast<int>(filling_.size()) == columns_) {
        rows_.push_back(std::move(filling_));
        filling_.clear();
    }
}

void AnimatedMenu::PutItems() {
    if (!filling_.empty()) {
        rows_.push_back(std::move(filling_));
        filling_.clear();
    }
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        for (std::size_t column = 0; column < rows_[row].size(); ++column) {
            GameObject* entry = rows_[row][column];
            const engine::Vec2 centre{firstX_ + column * cellSize_.width, firstY_ - row * cellSize_.height};
            entry->FitToRectangle(centre, ENTRY_SHARE * cellSize_.width, ENTRY_SHARE * cellSize_.height,
                                  false);
            entry->setVisible(true);
        }
        // Fitting an entry rescales its title, so the scales are comparable only once the whole
        // row is placed.
        matchTitles(rows_[row]);
    }
}

void AnimatedMenu::matchTitles(const std::vector<GameObject*>& row) {
    // Each title fits its own cell; a row reads best in one size, the one its longest title needs.
    float smallest = std::numeric_limits<float>::max();
    for (const GameObject* entry : row) {
        if (const auto* title = entry->titleLabel()) smallest = std::min(smallest, title->scaleX());
    }
    for (GameObject* entry : row) {
        if (auto* title = entry->titleLabel()) title->setScale(smallest);
    }
}

void AnimatedMenu::Hide() {
    for (const auto& row : rows_) {
        for (GameObject* entry : row) entry->setVisible(false);
    }
    for (GameObject* entry : filling_) entry->setVisible(false);
}

void AnimatedMenu::ChangePosition(float speed) { dragSpeed_ = speed; }

// Tests current positions, so it follows scrolling. With cells 200 wide an entry answers within 80
// of its centre, leaving 40 between neighbours that hits nothing.
int AnimatedMenu::ChoosedIndex(engine::Vec2 point) const {
    const float halfWidth = ENTRY_SHARE * cellSize_.width / 2;
    const float halfHeight = ENTRY_SHARE * cellSize_.height / 2;
    int index = 0;
    for (const auto& row : rows_) {
        for (const GameObject* entry : row) {
            if (std::abs(entry->getPositionX() - point.x) <= halfWidth &&
                std::abs(entry->getPositionY() - point.y) <= halfHeight) {
                return index;
            }
            ++index;
        }
    }
    return -1;
}

void AnimatedMenu::Update(float dt) {
    if (!rows_.empty()) {
        const float halfCell = cellSize_.height / 2;
        bottomOvershoot_ =
            rows_.back().front()->getPositionY() + dt * rowSpeeds_[rows_.size() - 1] - halfCell;
        topOvershoot_ = (centre_.y + size_.height / 2) -
                        (rows_.front().front()->getPositionY() + dt * rowSpeeds_[0] + halfCell);
        // Positive when a gap opens above the first row, pushing rows up; negative when the last
        // row's lower edge rises above 0.
        const float spring = std::max(topOvershoot_, 0.0f) - std::max(bottomOvershoot_, 0.0f);
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            // From rest, a drag of 100 gives speed 10; without drag the next call leaves 9.5. A
            // steady drag of 100 approaches 200.
            rowAccelerations_[row] = (dragSpeed_ - rowSpeeds_[row] * DAMPING + spring) / INERTIA_DIVISOR;
            rowSpeeds_[row] += rowAccelerations_[row];
            for (GameObject* entry : rows_[row]) {
                entry->setOffsetY(dt * rowSpeeds_[row]);
                entry->Update(dt);
            }
        }
    }
    // A drag counts for one Update, so it must be given again each frame while it lasts.
    dragSpeed_ = 0;
}
