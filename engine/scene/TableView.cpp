/*
 * Keeps cells only for the rows in the window and recycles the others. reloadData must run first:
 * it measures the rows into rowStarts_ and sizes the container. After that contentMoved leads to
 * showVisibleRows, which moves cells between cells_ and unusedCells_ and asks the data source for
 * what is missing.
 */
#include "engine/scene/TableView.h"

#include <algorithm>

namespace engine {

TableViewCell* TableViewCell::create() { return createAutoreleased<TableViewCell>(); }

bool TableViewCell::init() {
    setAnchorPoint({0, 0});
    return true;
}

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize) {
    return createAutoreleased<TableView>(dataSource, viewSize);
}

bool TableView::init(TableViewDataSource* dataSource, Size viewSize) {
    if (!ScrollView::init(viewSize)) return false;
    // The table does not own the source and calls it while scrolling, so the source must outlive
    // that use.
    dataSource_ = dataSource;
    return true;
}

void TableView::setTableDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    // One object hears both scrolling and taps, so a later setDelegate call would replace only the
    // scrolling half.
    setDelegate(delegate);
}

void TableView::reloadData() {
    for (auto& [index, cell] : cells_) {
        cell->removeFromParent();
        cell->setIndex(-1);
        unusedCells_.push_back(cell);
    }
    cells_.clear();
    // While this is off, contentMoved builds no cells, so resizing the container below cannot fill
    // rows at the old offset. It goes on again just before the move to the top.
    loaded_ = false;
    rowStarts_.assign(1, 0);
    const int count = dataSource_ ? std::max(0, dataSource_->numberOfCellsInTableView(this)) : 0;
    float width = viewSize().width;
    for (int index = 0; index < count; ++index) {
        const Size size = dataSource_->tableCellSizeForIndex(this, index);
        width = std::max(width, size.width);
        // Heights 40, 60 and 50 give 0, 40, 100, 150. A negative height counts as zero, which
        // keeps the list in ascending order for the binary search.
        rowStarts_.push_back(rowStarts_.back() + std::max(0.0f, size.height));
    }
    setContainerSize({width, rowStarts_.back()});
    loaded_ = true;
    setContentOffset(minOffset());
}

TableViewCell* TableView::dequeueCell() {
    if (unusedCells_.empty()) return nullptr;
    // Handed out autoreleased, as a new cell would be.
    TableViewCell* cell = unusedCells_.back().get();
    // Popping drops the list's reference, which may be the last one; this extra one keeps the cell
    // alive for the caller.
    cell->retain();
    cell->autorelease();
    unusedCells_.pop_back();
    return cell;
}

TableViewCell* TableView::cellAtIndex(int index) const {
    auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

float TableView::rowTop(int index) const { return container()->contentSize().height - rowStarts_[index]; }

int TableView::indexAtContainerY(float y) const {
    const float fromTop = container()->contentSize().height - y;
    if (rowStarts_.size() < 2 || fromTop < 0 || fromTop >= rowStarts_.back()) return -1;
    // Finds the first row starting below the point; the row before it is the answer. With starts
    // 0, 40, 100, 150 and y 100, fromTop is 50, the search stops at entry 2 and the result is 1. A
    // point on a shared edge belongs to the lower row.
    auto next = std::upper_bound(rowStarts_.begin(), rowStarts_.end(), fromTop);
    return static_cast<int>(next - rowStarts_.begin()) - 1;
}

void TableView::contentMoved() {
    if (loaded_) showVisibleRows();
    ScrollView::contentMoved();
}

void TableView::showVisibleRows() {
    const int count = static_cast<int>(rowStarts_.size()) - 1;
    const float scale = zoomScale();
    // The window in container points.
    const float windowBottom = -contentOffset() / scale;
    // At zoom 2, offset -300 and a window 200 high, the window covers container y 150 to 250.
    const float windowTop = windowBottom + viewSize().height / scale;
    // If no row shows, these values make an empty range: every cell is given back and none is
    // built.
    int first = count, last = -1;
    for (int index = 0; index < count; ++index) {
        const float top = rowTop(index), bottom = rowTop(index + 1);
        if (top > windowBottom && bottom < windowTop) {
            first = std::min(first, index);
            last = index;
        }
    }
    // Cells are given back before new ones are requested, so dequeueCell can reuse them in this
    // same pass.
    for (auto it = cells_.begin(); it != cells_.end();) {
        if (it->first >= first && it->first <= last) {
            ++it;
            continue;
        }
        it->second->removeFromParent();
        it->second->setIndex(-1);
        unusedCells_.push_back(it->second);
        it = cells_.erase(it);
    }
    for (int index = first; index <= last; ++index) {
        if (cells_.count(index)) continue;
        TableViewCell* cell = dataSource_->tableCellAtIndex(this, index);
        // The row stays blank and is asked for again the next time the rows are updated.
        if (!cell) continue;
        cell->setIndex(index);
        cell->setContentSize({container()->contentSize().width, rowTop(index) - rowTop(index + 1)});
        cell->setPosition(0, rowTop(index + 1));
        container()->addChild(cell);
        cells_[index] = cell;
    }
}

void TableView::tapped(Vec2 containerPoint) {
    const int index = indexAtContainerY(containerPoint.y);
    // Index -1 has no entry in the map, so a tap outside the rows finds no cell.
    TableViewCell* cell = cellAtIndex(index);
    if (cell && tableDelegate_) tableDelegate_->tableCellTouched(this, cell);
}

}  // namespace engine
