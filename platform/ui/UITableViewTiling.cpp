#include "platform/ui/UITableView.h"

#include "platform/ui/TableRowActionsView.h"
#include "platform/ui/TableSectionIndexView.h"
#include "platform/ui/layout/LayoutEngine.h"

#include <algorithm>

// Layout of a table: the row geometry, and the views of the rows, headers and footers that meet
// the visible area.

namespace {

constexpr CGFloat fallbackRowHeight = 44;

} // namespace

void UITableView::ensureGeometry()
{
    if (reloadAllCells_) {
        reloadAllCells_ = false;
        recycleAllVisible();
    }
    if (!geometryValid_ || geometryWidth_ != bounds().width())
        rebuildGeometry();
}

void UITableView::rebuildGeometry()
{
    // Set first: the data source may ask the table about itself while it answers.
    geometryValid_ = true;
    geometryWidth_ = bounds().width();
    const auto source = dataSource();
    const auto tableDelegate = delegate();
    TableRowGeometry::Source shape;
    shape.sections = source ? source->numberOfSectionsInTableView(*this) : 0;
    shape.rowCount = [&](int section) { return source->tableViewNumberOfRowsInSection(*this, section); };
    shape.rowHeight = [&](const IndexPath& path) { return askRowHeight(tableDelegate.get(), path); };
    shape.headerHeight = [&](int section) { return askSectionViewHeight(tableDelegate.get(), section, false); };
    shape.footerHeight = [&](int section) { return askSectionViewHeight(tableDelegate.get(), section, true); };
    shape.tableHeaderHeight = tableHeaderView_ ? tableHeaderView_->frame().height() : 0;
    shape.tableFooterHeight = tableFooterView_ ? tableFooterView_->frame().height() : 0;
    geometry_.rebuild(shape);
    indexTitles_ = source ? source->sectionIndexTitlesForTableView(*this) : std::vector<std::string>{};
    indexView_->setTitles(indexTitles_);
    indexView_->setHidden(indexTitles_.empty());
    if (selectedRow_ && !geometry_.contains(*selectedRow_))
        selectedRow_.reset();
    setContentSize({bounds().width(), geometry_.contentHeight()});
}

CGFloat UITableView::askRowHeight(UITableViewDelegate* tableDelegate, const IndexPath& path)
{
    const CGFloat height = tableDelegate ? tableDelegate->tableViewHeightForRowAtIndexPath(*this, path) : rowHeight_;
    return height == UITableViewAutomaticDimension ? measuredRowHeight(path) : height;
}

CGFloat UITableView::askSectionViewHeight(UITableViewDelegate* tableDelegate, int section, bool footer)
{
    const CGFloat standard = footer ? sectionFooterHeight_ : sectionHeaderHeight_;
    if (!tableDelegate)
        return standard;
    const CGFloat height = footer ? tableDelegate->tableViewHeightForFooterInSection(*this, section)
                                  : tableDelegate->tableViewHeightForHeaderInSection(*this, section);
    return style_ == UITableViewStyle::Grouped && height == 0 ? standard : height;
}

CGFloat UITableView::measuredRowHeight(const IndexPath& path)
{
    const auto source = dataSource();
    auto cell = source ? source->tableViewCellForRowAtIndexPath(*this, path) : nullptr;
    if (!cell)
        return fallbackRowHeight;
    const CGFloat width = bounds().width();
    cell->setFrame({0, 0, width, fallbackRowHeight});
    cell->layoutIfNeeded();
    const CGFloat height =
        LayoutEngine::fittingSize(*cell->contentView(), {width, 0}, UILayoutPriorityRequired, UILayoutPriorityFittingSizeLevel).height;
    recycleCell(cell);
    return height > 0 ? height : fallbackRowHeight;
}

void UITableView::recycleCell(const std::shared_ptr<UITableViewCell>& cell)
{
    if (cell->reuseIdentifier().empty()) {
        cell->removeFromSuperview();
        return;
    }
    // Recycled cells wait as hidden subviews, so taking one back costs no re-attaching.
    cell->setHidden(true);
    if (cell->superview().get() != this)
        insertSubview(cell, 0);
    cellPool_.enqueue(cell);
}

void UITableView::recycleSectionView(const std::shared_ptr<UIView>& view)
{
    if (!view)
        return;
    auto reusable = std::dynamic_pointer_cast<UITableViewHeaderFooterView>(view);
    if (!reusable || reusable->reuseIdentifier().empty()) {
        view->removeFromSuperview();
        return;
    }
    reusable->setHidden(true);
    headerFooterPool_.enqueue(reusable);
}

void UITableView::recycleAllVisible()
{
    const auto cells = std::move(visibleCells_);
    visibleCells_.clear();
    for (const auto& [path, cell] : cells)
        recycleCell(cell);
    const auto sectionViews = std::move(visibleSectionViews_);
    visibleSectionViews_.clear();
    for (const auto& [key, view] : sectionViews)
        recycleSectionView(view);
    touchSelection_.cancel();
}

std::shared_ptr<UITableViewCell> UITableView::makeCell(const IndexPath& path)
{
    const auto source = dataSource();
    auto cell = source ? source->tableViewCellForRowAtIndexPath(*this, path) : nullptr;
    if (!cell)
        cell = UITableViewCell::create();
    if (cell->superview().get() != this)
        insertSubview(cell, background_.contentIndex());
    cell->setHidden(false);
    cell->setSeparatorInset(separatorInset_);
    cell->setSelected(selectedRow_ == path);
    return cell;
}

void UITableView::configureVisibleCell(UITableViewCell& cell, const IndexPath& path) const
{
    const auto extent = geometry_.rowExtent(path);
    if (!extent)
        return;
    // A row whose actions are out slides left to uncover them, as the phone platform shows them.
    const CGFloat slide = rowActionsView_ && rowActionsView_->row() == path ? rowActionsWidth() : 0;
    cell.setFrame({-slide, extent->first, bounds().width(), extent->second});
    cell.setSeparatorAppearance(separatorStyle_ == UITableViewCellSeparatorStyle::SingleLine, separatorColor_);
}

void UITableView::tileRows()
{
    const CGRect visible = bounds();
    const auto rows = geometry_.rowsBetween(visible.minY(), visible.maxY());
    for (auto it = visibleCells_.begin(); it != visibleCells_.end();) {
        if (std::binary_search(rows.begin(), rows.end(), it->first)) {
            ++it;
            continue;
        }
        touchSelection_.forget(it->first);
        const auto cell = it->second;
        it = visibleCells_.erase(it);
        recycleCell(cell);
    }
    std::vector<IndexPath> arrived;
    for (const auto& path : rows) {
        if (!visibleCells_.count(path)) {
            // The data source may call back into the table; insert after it returns.
            auto cell = makeCell(path);
            visibleCells_[path] = cell;
            arrived.push_back(path);
        }
        configureVisibleCell(*visibleCells_[path], path);
    }
    if (arrived.empty())
        return;
    if (auto tableDelegate = delegate())
        for (const auto& path : arrived)
            if (auto cell = cellForRowAtIndexPath(path))
                tableDelegate->tableViewWillDisplayCell(*this, *cell, path);
}

void UITableView::placeSectionView(UIView& view, int section, bool footer) const
{
    const auto [top, height] = footer ? geometry_.footerExtent(section) : geometry_.headerExtent(section);
    CGFloat y = top;
    if (!footer && style_ == UITableViewStyle::Plain) {
        // A plain table's header stays at the top while its section is in view, and is pushed
        // away by the next one.
        const CGFloat visibleTop = contentOffset().y + adjustedContentInset().top;
        y = std::max(top, std::min(visibleTop, geometry_.footerExtent(section).first - height));
    }
    view.setFrame({0, y, bounds().width(), height});
}

void UITableView::tileSectionViews()
{
    const CGRect visible = bounds();
    const auto range = geometry_.sectionsBetween(visible.minY(), visible.maxY());
    std::vector<SectionViewKey> wanted;
    if (range)
        for (int section = range->first; section <= range->second; ++section)
            for (const bool footer : {false, true}) {
                const auto extent = footer ? geometry_.footerExtent(section) : geometry_.headerExtent(section);
                if (extent.second > 0)
                    wanted.push_back({section, footer});
            }
    for (auto it = visibleSectionViews_.begin(); it != visibleSectionViews_.end();) {
        if (std::binary_search(wanted.begin(), wanted.end(), it->first)) {
            ++it;
            continue;
        }
        const auto view = it->second;
        it = visibleSectionViews_.erase(it);
        recycleSectionView(view);
    }
    const auto tableDelegate = delegate();
    bool added = false;
    for (const auto& key : wanted) {
        if (!visibleSectionViews_.count(key)) {
            // Asked once when it comes into view; "none" is remembered as an empty entry.
            auto view = !tableDelegate ? nullptr
                        : key.second   ? tableDelegate->tableViewViewForFooterInSection(*this, key.first)
                                       : tableDelegate->tableViewViewForHeaderInSection(*this, key.first);
            if (view) {
                addSubview(view);
                view->setHidden(false);
                added = true;
            }
            visibleSectionViews_[key] = view;
        }
        if (const auto& view = visibleSectionViews_[key])
            placeSectionView(*view, key.first, key.second);
    }
    if (added)
        bringSubviewToFront(indexView_.get());
}

void UITableView::layoutDecorations()
{
    const CGRect visible = bounds();
    if (tableHeaderView_)
        tableHeaderView_->setFrame({0, 0, visible.width(), tableHeaderView_->frame().height()});
    if (tableFooterView_)
        tableFooterView_->setFrame({0, geometry_.tableFooterTop(), visible.width(), tableFooterView_->frame().height()});
    background_.layout(*this, visible);
    if (!indexView_->isHidden()) {
        const UIEdgeInsets insets = adjustedContentInset();
        indexView_->setFrame({visible.maxX() - TableSectionIndexView::width, visible.minY() + insets.top,
                              TableSectionIndexView::width, std::max<CGFloat>(0, visible.height() - insets.top - insets.bottom)});
    }
}

void UITableView::layoutSubviews()
{
    attachIndexView();
    UIScrollView::layoutSubviews();
    ensureGeometry();
    layoutDecorations();
    tileRows();
    tileSectionViews();
    layoutRowActions();
}
