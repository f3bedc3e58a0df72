#include "platform/ui/UIPickerView.h"

#include "platform/ui/CGContext.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIPanGestureRecognizer.h"
#include "platform/ui/UITouch.h"

#include <algorithm>
#include <cmath>

namespace {

// Movement below this is a tap rather than a turn of the wheel.
constexpr CGFloat tapSlop = 6;

} // namespace

std::shared_ptr<UIPickerView> UIPickerView::create(const CGRect& frame) { return UIView::make<UIPickerView>(frame); }

UIPickerView::UIPickerView(const CGRect& frame) : UIView(frame) { setBackgroundColor(UIColor::white()); }

void UIPickerView::setDataSource(const std::shared_ptr<UIPickerViewDataSource>& dataSource)
{
    dataSource_ = dataSource;
    loaded_ = false;
    setNeedsDisplay();
}

void UIPickerView::setDelegate(const std::shared_ptr<UIPickerViewDelegate>& delegate)
{
    delegate_ = delegate;
    setNeedsDisplay();
}

void UIPickerView::ensureLoaded()
{
    if (!loaded_)
        reloadAllComponents();
}

void UIPickerView::reloadAllComponents()
{
    loaded_ = true;
    auto source = dataSource();
    const int components = source ? std::max(0, source->numberOfComponentsInPickerView(*this)) : 0;
    rowCounts_.assign(static_cast<std::size_t>(components), 0);
    selectedRows_.resize(static_cast<std::size_t>(components), 0);
    for (int component = 0; component < components; ++component)
        reloadComponent(component);
    setNeedsDisplay();
}

void UIPickerView::reloadComponent(int component)
{
    ensureLoaded();
    auto source = dataSource();
    if (!source || component < 0 || component >= static_cast<int>(rowCounts_.size()))
        return;
    const auto c = static_cast<std::size_t>(component);
    rowCounts_[c] = std::max(0, source->pickerViewNumberOfRowsInComponent(*this, component));
    selectedRows_[c] = rowCounts_[c] == 0 ? -1 : std::clamp(selectedRows_[c], 0, rowCounts_[c] - 1);
    setNeedsDisplay();
}

int UIPickerView::numberOfComponents()
{
    ensureLoaded();
    return static_cast<int>(rowCounts_.size());
}

int UIPickerView::numberOfRowsInComponent(int component)
{
    ensureLoaded();
    if (component < 0 || component >= static_cast<int>(rowCounts_.size()))
        return 0;
    return rowCounts_[static_cast<std::size_t>(component)];
}

int UIPickerView::selectedRowInComponent(int component)
{
    ensureLoaded();
    if (component < 0 || component >= static_cast<int>(selectedRows_.size()))
        return -1;
    return selectedRows_[static_cast<std::size_t>(component)];
}

void UIPickerView::selectRow(int row, int component, bool)
{
    const int rows = numberOfRowsInComponent(component);
    if (rows == 0)
        return;
    selectedRows_[static_cast<std::size_t>(component)] = std::clamp(row, 0, rows - 1);
    setNeedsDisplay();
}

CGRect UIPickerView::rectForComponent(int component)
{
    const int components = numberOfComponents();
    if (component < 0 || component >= components)
        return CGRectZero;
    const CGRect area = bounds();
    auto sizes = delegate();
    std::vector<CGFloat> widths;
    CGFloat fixed = 0;
    int shared = 0;
    for (int c = 0; c < components; ++c) {
        const CGFloat width = sizes ? sizes->pickerViewWidthForComponent(*this, c) : 0;
        widths.push_back(width);
        fixed += std::max<CGFloat>(0, width);
        shared += width > 0 ? 0 : 1;
    }
    const CGFloat share = shared ? std::max<CGFloat>(0, area.width() - fixed) / shared : 0;
    // Wheels sit side by side, centred as a group.
    CGFloat total = 0;
    for (auto& width : widths) {
        width = width > 0 ? width : share;
        total += width;
    }
    CGFloat x = area.minX() + (area.width() - total) / 2;
    for (int c = 0; c < component; ++c)
        x += widths[static_cast<std::size_t>(c)];
    return {x, area.minY(), widths[static_cast<std::size_t>(component)], area.height()};
}

std::optional<int> UIPickerView::componentAt(CGFloat x)
{
    for (int component = 0; component < numberOfComponents(); ++component) {
        const CGRect column = rectForComponent(component);
        if (x >= column.minX() && x < column.maxX())
            return component;
    }
    return std::nullopt;
}

void UIPickerView::drawComponent(CGContext& context, int component, const CGRect& column)
{
    auto titles = delegate();
    const int selected = selectedRowInComponent(component);
    if (!titles || selected < 0)
        return;
    const int reach = static_cast<int>(std::ceil(column.height() / 2 / rowHeight));
    const int rows = numberOfRowsInComponent(component);
    for (int row = std::max(0, selected - reach); row <= std::min(rows - 1, selected + reach); ++row) {
        const bool current = row == selected;
        TextStyle style;
        style.font = UIFont::systemFont(current ? 20 : 16);
        style.color = current ? UIColor::black() : UIColor::fromRGB255(153, 153, 153);
        style.alignment = NSTextAlignment::Center;
        const TextLayout layout(titles->pickerViewTitleForRow(*this, row, component), style);
        const CGFloat middle = column.midY() + (row - selected) * rowHeight;
        const CGFloat height = layout.sizeThatFits(column.width()).height;
        layout.draw(context, {column.minX(), middle - height / 2, column.width(), height});
    }
}

void UIPickerView::draw(CGContext& context, const CGRect& rect)
{
    for (int component = 0; component < numberOfComponents(); ++component)
        drawComponent(context, component, rectForComponent(component));
    // The selection band.
    context.setStrokeColor(UIColor::fromRGB255(200, 199, 204));
    context.setLineWidth(0.5);
    const CGFloat middle = rect.midY();
    context.strokeLine({rect.minX(), middle - rowHeight / 2}, {rect.maxX(), middle - rowHeight / 2});
    context.strokeLine({rect.minX(), middle + rowHeight / 2}, {rect.maxX(), middle + rowHeight / 2});
}

void UIPickerView::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    if (touches.empty())
        return;
    touchStart_ = touches.front()->locationInView(this);
    touchedComponent_ = componentAt(touchStart_.x);
}

void UIPickerView::touchesEnded(const UITouchSet& touches, const UIEvent*)
{
    const auto component = touchedComponent_;
    touchedComponent_.reset();
    if (!component || touches.empty())
        return;
    const int before = selectedRowInComponent(*component);
    if (before < 0)
        return;
    const CGPoint end = touches.front()->locationInView(this);
    const CGFloat moved = end.y - touchStart_.y;
    // A tap picks the row under the finger; a drag turns the wheel with the finger.
    const CGFloat rowsTurned = std::abs(moved) < tapSlop ? (end.y - bounds().midY()) / rowHeight : -moved / rowHeight;
    selectRow(before + static_cast<int>(std::lround(rowsTurned)), *component);
    const int after = selectedRowInComponent(*component);
    if (after != before)
        if (auto listener = delegate())
            listener->pickerViewDidSelectRow(*this, after, *component);
}

void UIPickerView::touchesCancelled(const UITouchSet&, const UIEvent*) { touchedComponent_.reset(); }

bool UIPickerView::letsAncestorGestureBegin(const UIGestureRecognizer& recognizer) const
{
    return !dynamic_cast<const UIPanGestureRecognizer*>(&recognizer);
}
