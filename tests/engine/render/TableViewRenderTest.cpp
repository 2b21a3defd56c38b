#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "engine/scene/TableView.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace render_test;

// Rows of 100 points, alternately green and blue, each filling its cell.
struct StripedRows : engine::TableViewDataSource {
    int numberOfCellsInTableView(engine::TableView*) override { return 20; }
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return {540, 100}; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override {
        engine::TableViewCell* cell = table->dequeueCell();
        if (cell) {
            cell->removeAllChildren();
        } else {
            cell = engine::TableViewCell::create();
        }
        cell->addChild(engine::LayerColor::create(index % 2 ? kBlue : kGreen, 540, 100));
        return cell;
    }
};

class TableViewRender : public RenderTest {};

// A 300-point window from y = 400 to 700, scrolled so that row 0 stands 50 points above it and
// the fourth row 50 points below it: nothing of them shows outside the window.
TEST_F(TableViewRender, RowsShowOnlyInsideTheWindow) {
    open();
    StripedRows rows;
    engine::TableView* table = engine::TableView::create(&rows, {540, 300});
    table->setPosition(0, 400);
    scene().addChild(table);
    table->reloadData();
    table->setContentOffset(table->minOffset() + 50);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt({270.5f, 690.5f}), kGreen));  // row 0, inside
    EXPECT_TRUE(colorNear(pixelAt({270.5f, 610.5f}), kBlue));   // row 1
    EXPECT_TRUE(colorNear(pixelAt({270.5f, 410.5f}), kBlue));   // row 3
    EXPECT_TRUE(colorNear(pixelAt({270.5f, 720.5f}), kBlack));  // row 0, above the window
    EXPECT_TRUE(colorNear(pixelAt({270.5f, 380.5f}), kBlack));  // row 3, below the window
}

}  // namespace
