#include "platform/ui/UITableView.h"

#include "platform/ui/TableRowActionsView.h"
#include "platform/ui/UITouch.h"

#include <cmath>

namespace {

// How far a finger moves sideways, mostly sideways, before a row's actions come out.
constexpr CGFloat rowSwipeDistance = 30;

} // namespace

// What the user and code do with a table's rows: scrolling to them, selecting them, the section
// index and the actions of a swiped row.

// --- Scrolling and selection ---

void UITableView::scrollToRowAtIndexPath(const IndexPath& indexPath, UITableViewScrollPosition position, bool animated)
{
    ensureGeometry();
    const auto extent = geometry_.rowExtent(indexPath);
    if (!extent)
        return;
    const auto [top, height] = *extent;
    const UIEdgeInsets insets = adjustedContentInset();
    const CGFloat visibleHeight = bounds().height() - insets.top - insets.bottom;
    CGFloat y = contentOffset().y;
    switch (position) {
    case UITableViewScrollPosition::Top:
        y = top - insets.top;
        break;
    case UITableViewScrollPosition::Middle:
        y = top + height / 2 - insets.top - visibleHeight / 2;
        break;
    case UITableViewScrollPosition::Bottom:
        y = top + height - insets.top - visibleHeight;
        break;
    case UITableViewScrollPosition::None:
        // Just enough to show the whole row.
        if (top < y + insets.top)
            y = top - insets.top;
        else if (top + height > y + insets.top + visibleHeight)
            y = top + height - insets.top - visibleHeight;
        break;
    }
    setContentOffset(clampedContentOffset({contentOffset().x, y}), animated);
}

void UITableView::selectRowAtIndexPath(const std::optional<IndexPath>& indexPath, bool animated,
                                       UITableViewScrollPosition position)
{
    if (selectedRow_)
        if (auto cell = cellForRowAtIndexPath(*selectedRow_))
            cell->setSelected(false, animated);
    selectedRow_ = indexPath;
    if (!indexPath)
        return;
    if (auto cell = cellForRowAtIndexPath(*indexPath))
        cell->setSelected(true, animated);
    if (position != UITableViewScrollPosition::None)
        scrollToRowAtIndexPath(*indexPath, position, animated);
}

void UITableView::deselectRowAtIndexPath(const IndexPath& indexPath, bool animated)
{
    if (selectedRow_ != indexPath)
        return;
    selectedRow_.reset();
    if (auto cell = cellForRowAtIndexPath(indexPath))
        cell->setSelected(false, animated);
}

void UITableView::selectRowByUser(const IndexPath& path)
{
    auto tableDelegate = delegate();
    if (selectedRow_ && *selectedRow_ != path) {
        const IndexPath previous = *selectedRow_;
        deselectRowAtIndexPath(previous, false);
        if (tableDelegate)
            tableDelegate->tableViewDidDeselectRowAtIndexPath(*this, previous);
    }
    selectRowAtIndexPath(path, false, UITableViewScrollPosition::None);
    if (tableDelegate)
        tableDelegate->tableViewDidSelectRowAtIndexPath(*this, path);
}

std::optional<IndexPath> UITableView::rowUnderTouch(const UITouchSet& touches)
{
    if (touches.empty())
        return std::nullopt;
    return indexPathForRowAtPoint(touches.front()->locationInView(this));
}

void UITableView::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    swipeStart_.reset();
    swipeRow_.reset();
    touchEndsOnActions_ = rowActionsView_ != nullptr;
    if (touchEndsOnActions_) {
        hideRowActions();
        return;
    }
    const auto row = rowUnderTouch(touches);
    if (!touches.empty()) {
        swipeStart_ = touches.front()->locationInView(this);
        swipeRow_ = row;
    }
    touchSelection_.began(row);
}

void UITableView::touchesMoved(const UITouchSet& touches, const UIEvent*)
{
    if (touchEndsOnActions_)
        return;
    if (swipeStart_ && swipeRow_ && !touches.empty()) {
        const CGPoint now = touches.front()->locationInView(this);
        const CGFloat dx = now.x - swipeStart_->x;
        const CGFloat dy = now.y - swipeStart_->y;
        if (dx <= -rowSwipeDistance && std::abs(dx) > 2 * std::abs(dy)) {
            const IndexPath row = *swipeRow_;
            swipeStart_.reset();
            touchSelection_.cancel();
            showRowActions(row);
            touchEndsOnActions_ = true;
            return;
        }
    }
    touchSelection_.moved(rowUnderTouch(touches));
}

void UITableView::touchesEnded(const UITouchSet& touches, const UIEvent*)
{
    swipeStart_.reset();
    if (touchEndsOnActions_) {
        touchEndsOnActions_ = false;
        return;
    }
    touchSelection_.ended(rowUnderTouch(touches));
}

void UITableView::touchesCancelled(const UITouchSet&, const UIEvent*)
{
    swipeStart_.reset();
    touchEndsOnActions_ = false;
    touchSelection_.cancel();
}

// --- Section index and row actions ---

void UITableView::selectSectionIndexTitle(int index)
{
    auto source = dataSource();
    if (!source || index < 0 || index >= static_cast<int>(indexTitles_.size()))
        return;
    const int section = source->tableViewSectionForSectionIndexTitle(*this, indexTitles_[static_cast<std::size_t>(index)], index);
    ensureGeometry();
    if (section < 0 || section >= geometry_.numberOfSections())
        return;
    const CGFloat top = geometry_.sectionExtent(section).first;
    setContentOffset(clampedContentOffset({contentOffset().x, top - adjustedContentInset().top}));
}

std::vector<UITableViewRowAction> UITableView::editActionsForRowAtIndexPath(const IndexPath& indexPath)
{
    auto source = dataSource();
    ensureGeometry();
    if (!source || !geometry_.contains(indexPath) || !source->tableViewCanEditRowAtIndexPath(*this, indexPath))
        return {};
    auto tableDelegate = delegate();
    if (tableDelegate) {
        auto actions = tableDelegate->tableViewEditActionsForRowAtIndexPath(*this, indexPath);
        if (!actions.empty())
            return actions;
    }
    const std::string title =
        tableDelegate ? tableDelegate->tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(*this, indexPath) : "删除";
    std::weak_ptr<UIResponder> weakSelf = weak_from_this();
    UITableViewRowAction remove{UITableViewRowActionStyle::Destructive, title, std::nullopt,
                                [weakSelf](UITableViewRowAction&, const IndexPath& path) {
                                    auto self = std::static_pointer_cast<UITableView>(weakSelf.lock());
                                    auto currentSource = self ? self->dataSource() : nullptr;
                                    if (currentSource)
                                        currentSource->tableViewCommitEditingStyle(*self, UITableViewCellEditingStyle::Delete, path);
                                }};
    return {remove};
}

bool UITableView::performEditAction(const IndexPath& indexPath, std::size_t actionIndex)
{
    auto actions = editActionsForRowAtIndexPath(indexPath);
    if (actionIndex >= actions.size() || !actions[actionIndex].handler)
        return false;
    auto& action = actions[actionIndex];
    action.handler(action, indexPath);
    return true;
}

void UITableView::showRowActions(const IndexPath& indexPath)
{
    hideRowActions();
    auto actions = editActionsForRowAtIndexPath(indexPath);
    if (actions.empty())
        return;
    std::weak_ptr<UIResponder> weakSelf = weak_from_this();
    rowActionsView_ = UIView::make<TableRowActionsView>(indexPath, std::move(actions),
        [weakSelf, indexPath](const UITableViewRowAction& chosen) {
            auto self = std::static_pointer_cast<UITableView>(weakSelf.lock());
            if (!self)
                return;
            // Put away first: the handler may reload or leave the table.
            UITableViewRowAction action = chosen;
            self->hideRowActions();
            if (action.handler)
                action.handler(action, indexPath);
        });
    addSubview(rowActionsView_);
    layoutRowActions();
}

void UITableView::hideRowActions()
{
    if (!rowActionsView_)
        return;
    const IndexPath row = rowActionsView_->row();
    rowActionsView_->removeFromSuperview();
    rowActionsView_.reset();
    // The row slides back over the place of its actions.
    if (const auto found = visibleCells_.find(row); found != visibleCells_.end())
        configureVisibleCell(*found->second, row);
}

CGFloat UITableView::rowActionsWidth() const
{
    return rowActionsView_ ? std::min(rowActionsView_->preferredWidth(), bounds().width()) : 0;
}

void UITableView::layoutRowActions()
{
    if (!rowActionsView_)
        return;
    ensureGeometry();
    if (!geometry_.contains(rowActionsView_->row())) {
        hideRowActions();
        return;
    }
    const CGRect row = rectForRowAtIndexPath(rowActionsView_->row());
    const CGFloat width = rowActionsWidth();
    rowActionsView_->setFrame({row.maxX() - width, row.minY(), width, row.height()});
    bringSubviewToFront(rowActionsView_.get());
    if (const auto found = visibleCells_.find(rowActionsView_->row()); found != visibleCells_.end())
        configureVisibleCell(*found->second, found->first);
}
