#include "platform/ui/UITableView.h"

#include "platform/ui/TableRowActionsView.h"
#include "platform/ui/TableSectionIndexView.h"

#include <algorithm>

namespace {

constexpr CGFloat groupedDefaultSectionHeight = 18;

} // namespace

std::shared_ptr<UITableView> UITableView::create(const CGRect& frame, UITableViewStyle style)
{
    return UIView::make<UITableView>(frame, style);
}

UITableView::UITableView(const CGRect& frame, UITableViewStyle style)
    : UIScrollView(frame), style_(style),
      sectionHeaderHeight_(style == UITableViewStyle::Grouped ? groupedDefaultSectionHeight : 0),
      sectionFooterHeight_(style == UITableViewStyle::Grouped ? groupedDefaultSectionHeight : 0),
      separatorColor_(UIColor::fromRGB255(200, 199, 204)),
      touchSelection_({[this](const IndexPath& path) {
                           auto tableDelegate = delegate();
                           return allowsSelection_ &&
                                  (!tableDelegate || tableDelegate->tableViewShouldHighlightRowAtIndexPath(*this, path));
                       },
                       [this](const IndexPath& path, bool highlighted) {
                           if (auto cell = cellForRowAtIndexPath(path))
                               cell->setHighlighted(highlighted);
                       },
                       [this](const IndexPath& path) { selectRowByUser(path); }})
{
    setAlwaysBounceVertical(true);
    setBackgroundColor(style == UITableViewStyle::Grouped ? UIColor::fromRGB255(239, 239, 244) : UIColor::white());
    indexView_ = UIView::make<TableSectionIndexView>();
    indexView_->setHidden(true);
}

void UITableView::attachIndexView()
{
    if (!weak_from_this().expired() && indexView_->superview().get() != this)
        addSubview(indexView_);
}

void UITableView::didMoveToSuperview()
{
    UIScrollView::didMoveToSuperview();
    attachIndexView();
}

UITableView::~UITableView() = default;

void UITableView::setDataSource(const std::shared_ptr<UITableViewDataSource>& dataSource)
{
    dataSource_ = dataSource;
    reloadData();
}

std::shared_ptr<UITableViewDelegate> UITableView::delegate() const
{
    return std::dynamic_pointer_cast<UITableViewDelegate>(UIScrollView::delegate());
}

// --- Sizes and looks ---

void UITableView::setRowHeight(CGFloat height)
{
    rowHeight_ = height;
    geometryValid_ = false;
    setNeedsLayout();
}

void UITableView::setSectionHeaderHeight(CGFloat height)
{
    sectionHeaderHeight_ = height;
    geometryValid_ = false;
    setNeedsLayout();
}

void UITableView::setSectionFooterHeight(CGFloat height)
{
    sectionFooterHeight_ = height;
    geometryValid_ = false;
    setNeedsLayout();
}

void UITableView::setSeparatorStyle(UITableViewCellSeparatorStyle style)
{
    separatorStyle_ = style;
    setNeedsLayout();
}

void UITableView::setSeparatorColor(const UIColor& color)
{
    separatorColor_ = color;
    setNeedsLayout();
}

void UITableView::setSeparatorInset(const UIEdgeInsets& inset)
{
    separatorInset_ = inset;
    setNeedsLayout();
}

void UITableView::setSectionIndexColor(const std::optional<UIColor>& color)
{
    sectionIndexColor_ = color;
    indexView_->setTitleColor(color.value_or(UIColor::systemBlue()));
}

void UITableView::setSectionIndexBackgroundColor(const std::optional<UIColor>& color)
{
    sectionIndexBackgroundColor_ = color;
    indexView_->setBackgroundColor(color);
}

void UITableView::setOverlayView(std::shared_ptr<UIView>& slot, const std::shared_ptr<UIView>& view)
{
    if (slot)
        slot->removeFromSuperview();
    slot = view;
    if (view)
        addSubview(view);
    geometryValid_ = false;
    setNeedsLayout();
}

void UITableView::setTableHeaderView(const std::shared_ptr<UIView>& view) { setOverlayView(tableHeaderView_, view); }

void UITableView::setTableFooterView(const std::shared_ptr<UIView>& view) { setOverlayView(tableFooterView_, view); }

void UITableView::setBackgroundView(const std::shared_ptr<UIView>& view) { background_.set(*this, view); }

// --- Registration and reuse ---

void UITableView::registerNibForCellReuseIdentifier(const std::string& nibName, const std::string& reuseIdentifier)
{
    cellPool_.registerFactory(reuseIdentifier, ReusePool<UITableViewCell>::interfaceFactory(nibName));
}

void UITableView::registerCellFactory(const std::string& reuseIdentifier,
                                      std::function<std::shared_ptr<UITableViewCell>()> factory)
{
    cellPool_.registerFactory(reuseIdentifier, std::move(factory));
}

void UITableView::registerNibForHeaderFooterViewReuseIdentifier(const std::string& nibName, const std::string& reuseIdentifier)
{
    headerFooterPool_.registerFactory(reuseIdentifier, ReusePool<UITableViewHeaderFooterView>::interfaceFactory(nibName));
}

void UITableView::registerHeaderFooterFactory(const std::string& reuseIdentifier,
                                              std::function<std::shared_ptr<UITableViewHeaderFooterView>()> factory)
{
    headerFooterPool_.registerFactory(reuseIdentifier, std::move(factory));
}

std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(const std::string& reuseIdentifier)
{
    return cellPool_.dequeue(reuseIdentifier);
}

std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(const std::string& reuseIdentifier, const IndexPath&)
{
    return cellPool_.dequeue(reuseIdentifier);
}

std::shared_ptr<UITableViewHeaderFooterView> UITableView::dequeueReusableHeaderFooterView(const std::string& reuseIdentifier)
{
    return headerFooterPool_.dequeue(reuseIdentifier);
}

// --- Data ---

void UITableView::reloadData()
{
    hideRowActions();
    geometryValid_ = false;
    reloadAllCells_ = true;
    setNeedsLayout();
}

void UITableView::reloadRowsAtIndexPaths(const std::vector<IndexPath>& paths, UITableViewRowAnimation)
{
    for (const auto& path : paths) {
        const auto found = visibleCells_.find(path);
        if (found == visibleCells_.end())
            continue;
        recycleCell(found->second);
        visibleCells_.erase(found);
    }
    geometryValid_ = false;
    setNeedsLayout();
}

void UITableView::reloadSections(const std::vector<int>& sections, UITableViewRowAnimation animation)
{
    std::vector<IndexPath> paths;
    for (const auto& [path, cell] : visibleCells_)
        if (std::find(sections.begin(), sections.end(), path.section) != sections.end())
            paths.push_back(path);
    for (auto it = visibleSectionViews_.begin(); it != visibleSectionViews_.end();) {
        if (std::find(sections.begin(), sections.end(), it->first.first) == sections.end()) {
            ++it;
            continue;
        }
        recycleSectionView(it->second);
        it = visibleSectionViews_.erase(it);
    }
    reloadRowsAtIndexPaths(paths, animation);
}

void UITableView::insertRowsAtIndexPaths(const std::vector<IndexPath>&, UITableViewRowAnimation) { reloadData(); }

void UITableView::deleteRowsAtIndexPaths(const std::vector<IndexPath>&, UITableViewRowAnimation) { reloadData(); }

void UITableView::insertSections(const std::vector<int>&, UITableViewRowAnimation) { reloadData(); }

void UITableView::deleteSections(const std::vector<int>&, UITableViewRowAnimation) { reloadData(); }

int UITableView::numberOfSections()
{
    ensureGeometry();
    return geometry_.numberOfSections();
}

int UITableView::numberOfRowsInSection(int section)
{
    ensureGeometry();
    return geometry_.numberOfRows(section);
}

// --- Queries ---

std::shared_ptr<UITableViewCell> UITableView::cellForRowAtIndexPath(const IndexPath& indexPath) const
{
    const auto found = visibleCells_.find(indexPath);
    return found == visibleCells_.end() ? nullptr : found->second;
}

std::shared_ptr<UIView> UITableView::headerViewForSection(int section) const
{
    const auto found = visibleSectionViews_.find({section, false});
    return found == visibleSectionViews_.end() ? nullptr : found->second;
}

std::shared_ptr<UIView> UITableView::footerViewForSection(int section) const
{
    const auto found = visibleSectionViews_.find({section, true});
    return found == visibleSectionViews_.end() ? nullptr : found->second;
}

std::optional<IndexPath> UITableView::indexPathForRowAtPoint(CGPoint point)
{
    ensureGeometry();
    if (point.x < 0 || point.x >= bounds().width())
        return std::nullopt;
    return geometry_.rowAt(point.y);
}

std::optional<IndexPath> UITableView::indexPathForCell(const UITableViewCell& cell) const
{
    for (const auto& [path, visible] : visibleCells_)
        if (visible.get() == &cell)
            return path;
    return std::nullopt;
}

std::vector<IndexPath> UITableView::indexPathsForVisibleRows() const
{
    std::vector<IndexPath> paths;
    for (const auto& [path, cell] : visibleCells_)
        paths.push_back(path);
    return paths;
}

std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells() const
{
    std::vector<std::shared_ptr<UITableViewCell>> cells;
    for (const auto& [path, cell] : visibleCells_)
        cells.push_back(cell);
    return cells;
}

CGRect UITableView::rectForRowAtIndexPath(const IndexPath& indexPath)
{
    ensureGeometry();
    const auto extent = geometry_.rowExtent(indexPath);
    return extent ? CGRect{0, extent->first, bounds().width(), extent->second} : CGRectZero;
}

CGRect UITableView::rectForSection(int section)
{
    ensureGeometry();
    const auto [top, height] = geometry_.sectionExtent(section);
    return {0, top, bounds().width(), height};
}

CGRect UITableView::rectForHeaderInSection(int section)
{
    ensureGeometry();
    const auto [top, height] = geometry_.headerExtent(section);
    return {0, top, bounds().width(), height};
}

CGRect UITableView::rectForFooterInSection(int section)
{
    ensureGeometry();
    const auto [top, height] = geometry_.footerExtent(section);
    return {0, top, bounds().width(), height};
}
