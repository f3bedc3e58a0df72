#include "platform/ui/HeadlessDriver.h"

#include "platform/foundation/Date.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIDatePicker.h"
#include "platform/ui/UIPickerView.h"
#include "platform/ui/UIScrollView.h"

// Driving scroll views and pickers the way a user does: drags through real touches, and wheel steps.

namespace {

constexpr int dragSteps = 20;
// A pull goes this far past the control's height, so it clearly counts.
constexpr CGFloat pullFactor = 2;

} // namespace

bool HeadlessDriver::scrollBy(UIScrollView& scrollView, CGPoint delta)
{
    const bool scrolled = scrollView.scrollByWheel(delta);
    pump();
    return scrolled;
}

bool HeadlessDriver::pullToRefresh(UIScrollView& scrollView)
{
    layout();
    const auto start = tapPoint(scrollView);
    if (!start)
        return false;
    const CGFloat distance = scrollView.contentOffset().y - scrollView.minimumContentOffset().y + RefreshHeader::height * pullFactor;
    drag(*start, {start->x, start->y + distance}, dragSteps);
    const auto header = scrollView.refreshHeader();
    return header && header->isRefreshing();
}

bool HeadlessDriver::scrollToBottom(UIScrollView& scrollView)
{
    layout();
    const auto start = tapPoint(scrollView);
    if (!start)
        return false;
    const CGFloat distance = scrollView.maximumContentOffset().y - scrollView.contentOffset().y + RefreshFooter::height * pullFactor;
    drag(*start, {start->x, start->y - distance}, dragSteps);
    const auto footer = scrollView.refreshFooter();
    return (footer && footer->isRefreshing()) || scrollView.contentOffset().y >= scrollView.maximumContentOffset().y;
}

bool HeadlessDriver::selectPickerRow(UIPickerView& picker, int row, int component)
{
    layout();
    const int current = picker.selectedRowInComponent(component);
    if (current < 0 || row < 0 || row >= picker.numberOfRowsInComponent(component))
        return false;
    const CGRect column = picker.rectForComponent(component);
    const CGPoint start = picker.convertPointToScreen(column.center());
    const auto hit = hitViewAt(start);
    if (!picker.window() || !hit || !hit->isDescendantOfView(&picker))
        return false;
    if (row != current)
        drag(start, {start.x, start.y + (current - row) * UIPickerView::rowHeight}, dragSteps);
    return picker.selectedRowInComponent(component) == row;
}

bool HeadlessDriver::pickDate(UIDatePicker& picker, const Date& date)
{
    // Month before day, so the day wheel shows the target month's days.
    const auto rows = picker.wheelRowsForDate(date);
    for (int component = 0; component < 3; ++component)
        if (!selectPickerRow(picker.pickerView(), rows[static_cast<std::size_t>(component)], component))
            return false;
    return true;
}
