#pragma once

#include <map>
#include <vector>

#include "engine/scene/ScrollView.h"

namespace engine {

class TableView;

// One row of a table: a plain node the data source fills, placed by its bottom-left corner and
// as large as its row.
class TableViewCell : public Node {
public:
    static TableViewCell* create();
    bool init() override;

    // The row it shows; -1 while it waits for reuse.
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }

private:
    int index_ = -1;
};

// What a table shows: the number of rows, each row's size and the row's cell.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, int index) = 0;
    // A filled cell for the row: a reused one from TableView::dequeueCell() or a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A still tap on a row.
    virtual void tableCellTouched(TableView* /*table*/, TableViewCell* /*cell*/) {}
};

// A vertical scroll view of rows filled from the top down, row 0 at the top. Only the rows that
// show in the window have cells; a row that scrolls out gives its cell back for the data source
// to reuse (dequeueCell) for a row that scrolls in.
class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* dataSource, Size viewSize);
    bool init(TableViewDataSource* dataSource, Size viewSize);

    void setTableDelegate(TableViewDelegate* delegate);
    TableViewDelegate* tableDelegate() const { return tableDelegate_; }

    // Asks the data source again for everything and shows the top of the table.
    void reloadData();
    // A cell that left the window, still holding what it showed, for the data source to refill;
    // null when none waits.
    TableViewCell* dequeueCell();
    // The cell showing the row, or null when the row has no cell now.
    TableViewCell* cellAtIndex(int index) const;
    int numberOfBuiltCells() const { return static_cast<int>(cells_.size()); }
    // The row at a point of the container, or -1.
    int indexAtContainerY(float y) const;

protected:
    void contentMoved() override;
    void tapped(Vec2 containerPoint) override;

private:
    // The container y of the top of each row, and of the table's bottom at the end.
    float rowTop(int index) const;
    void showVisibleRows();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    // Distance from the table's top to the top of each row; one more entry for the total height.
    std::vector<float> rowStarts_;
    std::map<int, Retained<TableViewCell>> cells_;
    std::vector<Retained<TableViewCell>> unusedCells_;
    bool loaded_ = false;
};

}  // namespace engine
