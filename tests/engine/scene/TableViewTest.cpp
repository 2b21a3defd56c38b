#include <gtest/gtest.h>

#include <set>

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TableView.h"
#include "tests/support/Harness.h"

namespace {

using engine::TableView;
using engine::TableViewCell;
using engine::Vec2;

constexpr float kRowHeight = 80;
constexpr Vec2 kTableCorner{0, 200};
constexpr engine::Size kWindow{540, 400};

// Rows of 80 points, each with a 100 × 50 buy button at its right end (centre x 460) that counts
// the presses of its row.
struct Rows : engine::TableViewDataSource, engine::TableViewDelegate {
    int count = 200;
    int cellsMade = 0;
    int cellsReused = 0;
    std::set<int> asked;
    std::vector<int> pressedRows;
    std::vector<int> touchedRows;
    int scrolls = 0;
    int zooms = 0;

    int numberOfCellsInTableView(TableView*) override { return count; }
    engine::Size tableCellSizeForIndex(TableView*, int) override { return {540, kRowHeight}; }
    TableViewCell* tableCellAtIndex(TableView* table, int index) override {
        asked.insert(index);
        TableViewCell* cell = table->dequeueCell();
        if (cell) {
            ++cellsReused;
            cell->removeAllChildren();
        } else {
            ++cellsMade;
            cell = TableViewCell::create();
        }
        engine::Node* picture = engine::Node::create();
        picture->setContentSize({100, 50});
        auto* button = engine::MenuItemSprite::create(
            picture, nullptr, nullptr, [this, index](engine::MenuItem*) { pressedRows.push_back(index); });
        button->setPosition(460, kRowHeight / 2);
        engine::Menu* menu = engine::Menu::create({button});
        menu->setPosition(0, 0);
        cell->addChild(menu);
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touchedRows.push_back(cell->index()); }
    void scrollViewDidScroll(engine::ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(engine::ScrollView*) override { ++zooms; }
};

struct Table {
    testing_support::Harness harness;
    Rows rows;
    TableView* table = nullptr;

    explicit Table(int count = 200) {
        rows.count = count;
        engine::Scene* scene = engine::Scene::create();
        table = TableView::create(&rows, kWindow);
        table->setTableDelegate(&rows);
        table->setPosition(kTableCorner);
        scene->addChild(table);
        harness.director().runWithScene(scene);
        table->reloadData();
        harness.step();
    }
    // The screen y of the middle of a row as the table stands now.
    float rowMiddle(int index) const {
        const float top = table->container()->contentSize().height - index * kRowHeight;
        return kTableCorner.y + table->contentOffset() + top - kRowHeight / 2;
    }
    std::set<int> builtRows() const {
        std::set<int> built;
        for (int index = 0; index < rows.count; ++index) {
            if (table->cellAtIndex(index)) built.insert(index);
        }
        return built;
    }
    // A quick upward swipe of `distance` points over `frames` frames, let go while moving.
    void flickUp(float distance, int frames = 4) {
        const Vec2 start{200, 300};
        harness.touchDown(start);
        for (int frame = 1; frame <= frames; ++frame) {
            harness.touchMove({start.x, start.y + distance * frame / frames});
            harness.step();
        }
        harness.touchUp({start.x, start.y + distance});
    }
};

TEST(TableView, BuildsOnlyTheRowsInItsWindowFromTheTopDown) {
    Table t;
    // 400 points of window show rows 0 to 4 exactly.
    EXPECT_EQ(t.builtRows(), (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(t.rows.asked, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(t.table->contentOffset(), t.table->minOffset());
    // Row 0's top is the window's top.
    EXPECT_FLOAT_EQ(t.rowMiddle(0), kTableCorner.y + kWindow.height - kRowHeight / 2);

    // A short table stands at the top of the window and does not scroll.
    Table shortTable(2);
    EXPECT_EQ(shortTable.builtRows(), (std::set<int>{0, 1}));
    EXPECT_FLOAT_EQ(shortTable.rowMiddle(0), kTableCorner.y + kWindow.height - kRowHeight / 2);
    shortTable.flickUp(300);
    shortTable.harness.wait(2);
    EXPECT_FLOAT_EQ(shortTable.rowMiddle(0), kTableCorner.y + kWindow.height - kRowHeight / 2);
}

TEST(TableView, FollowsTheFingerAndReusesTheCellsThatScrollAway) {
    Table t;
    t.harness.touchDown({200, 300});
    // Past the drag threshold (row 5 comes in), then on to two rows up in all.
    t.harness.touchMove({200, 310});
    EXPECT_EQ(t.builtRows(), (std::set<int>{0, 1, 2, 3, 4, 5}));
    t.harness.touchMove({200, 460});
    t.harness.step();
    EXPECT_FLOAT_EQ(t.table->contentOffset(), t.table->minOffset() + 160);
    EXPECT_EQ(t.builtRows(), (std::set<int>{2, 3, 4, 5, 6}));
    // Row 6 took a cell that rows 0 and 1 gave back.
    EXPECT_EQ(t.rows.cellsMade, 6);
    EXPECT_EQ(t.rows.cellsReused, 1);
    EXPECT_GT(t.rows.scrolls, 0);
    // Holding still, then letting go: no flick.
    t.harness.step(10);
    t.harness.touchUp({200, 460});
    t.harness.step(30);
    EXPECT_NEAR(t.table->contentOffset(), t.table->minOffset() + 160, 1);
    EXPECT_EQ(t.table->numberOfBuiltCells(), 5);
}

TEST(TableView, AFlickKeepsScrollingSlowsDownAndStops) {
    Table t;
    t.flickUp(200);  // 50 points a frame: 1500 points a second
    const float released = t.table->contentOffset();
    t.harness.step(5);
    const float soon = t.table->contentOffset();
    EXPECT_GT(soon - released, 100);
    t.harness.step(5);
    const float later = t.table->contentOffset();
    EXPECT_GT(later, soon);
    EXPECT_LT(later - soon, soon - released);  // slowing down
    t.harness.wait(4);
    EXPECT_FALSE(t.table->isMoving());
    const float stopped = t.table->contentOffset();
    t.harness.step(10);
    EXPECT_FLOAT_EQ(t.table->contentOffset(), stopped);
    // Only the rows in the window have cells, with far fewer made than rows passed.
    EXPECT_EQ(t.table->numberOfBuiltCells(), static_cast<int>(t.builtRows().size()));
    EXPECT_LE(t.table->numberOfBuiltCells(), 6);
    EXPECT_LE(t.rows.cellsMade, 7);
    EXPECT_GT(t.rows.asked.size(), 10u);
}

TEST(TableView, BouncesBackAtBothEnds) {
    // Pulled down past the top: the content follows at half the finger's movement once past the
    // end, then returns.
    Table t;
    t.harness.touchDown({200, 500});
    t.harness.touchMove({200, 490});
    t.harness.touchMove({200, 390});
    t.harness.step();
    EXPECT_FLOAT_EQ(t.table->contentOffset(), t.table->minOffset() - 10 - 50);
    t.harness.touchUp({200, 390});
    t.harness.step(3);
    EXPECT_GT(t.table->contentOffset(), t.table->minOffset() - 60);
    t.harness.wait(2);
    EXPECT_FALSE(t.table->isMoving());
    EXPECT_FLOAT_EQ(t.table->contentOffset(), t.table->minOffset());

    // Thrown at the bottom end: it goes past, then rests with the last row at the window's bottom.
    Table end(8);
    end.table->setContentOffset(end.table->maxOffset() - 40);
    end.flickUp(120, 3);
    float furthest = end.table->contentOffset();
    for (int frame = 0; frame < 60; ++frame) {
        end.harness.step();
        furthest = std::max(furthest, end.table->contentOffset());
    }
    EXPECT_GT(furthest, end.table->maxOffset() + 5);
    EXPECT_FALSE(end.table->isMoving());
    EXPECT_FLOAT_EQ(end.table->contentOffset(), end.table->maxOffset());
    EXPECT_EQ(end.builtRows(), (std::set<int>{3, 4, 5, 6, 7}));
}

TEST(TableView, ADragOverAButtonScrollsWithoutPressingItAndAStillTapPresses) {
    Table t;
    const Vec2 button{460, t.rowMiddle(2)};
    t.harness.touchDown(button);
    t.harness.touchMove({button.x, button.y + 4});  // within the threshold: still a press
    t.harness.touchMove({button.x, button.y + 60});
    t.harness.step();
    t.harness.touchUp({button.x, button.y + 60});
    t.harness.step(30);
    EXPECT_TRUE(t.rows.pressedRows.empty());
    EXPECT_TRUE(t.rows.touchedRows.empty());

    t.table->setContentOffset(t.table->minOffset());
    t.harness.step();
    t.harness.tap({460, t.rowMiddle(2)});
    EXPECT_EQ(t.rows.pressedRows, std::vector<int>{2});
    // A still tap beside the buttons touches the row.
    t.harness.tap({100, t.rowMiddle(3)});
    EXPECT_EQ(t.rows.touchedRows, std::vector<int>{3});
}

TEST(TableView, PartsOfRowsOutsideTheWindowTakeNoTouches) {
    Table t;
    t.table->setContentOffset(t.table->minOffset() + 40);  // row 0 half above the window
    t.harness.step();
    ASSERT_NE(t.table->cellAtIndex(0), nullptr);
    const float aboveWindow = kTableCorner.y + kWindow.height + 10;
    ASSERT_GT(t.rowMiddle(0) + 25, aboveWindow);  // the button reaches above the window
    t.harness.tap({460, aboveWindow});
    EXPECT_TRUE(t.rows.pressedRows.empty());
    t.harness.tap({460, kTableCorner.y + kWindow.height - 5});
    EXPECT_EQ(t.rows.pressedRows, std::vector<int>{0});
}

TEST(TableView, ZoomKeepsTheTopAndTellsTheDelegate) {
    Table t;
    t.table->setZoomScale(0.5f);
    EXPECT_EQ(t.rows.zooms, 1);
    // Half-size rows: ten fit in the window.
    EXPECT_EQ(t.table->numberOfBuiltCells(), 10);
    EXPECT_FLOAT_EQ(t.table->contentOffset() + t.table->container()->contentSize().height * 0.5f,
                    kWindow.height);
}

}  // namespace
