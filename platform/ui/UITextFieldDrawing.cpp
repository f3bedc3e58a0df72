// The text field's geometry and drawing.
#include "platform/ui/UITextField.h"

#include "platform/ui/CGContext.h"
#include "platform/ui/EditableTextLayout.h"
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr CGFloat borderPadding = 7;
constexpr CGFloat clearButtonSize = 19;
constexpr CGFloat clearButtonMargin = 5;
constexpr CGFloat roundedCornerRadius = 5;
const char* const bullet = "\u2022";

UIColor placeholderColor() { return UIColor::fromRGB255(199, 199, 205); }

std::string bullets(std::size_t count)
{
    std::string shown;
    for (std::size_t i = 0; i < count; ++i)
        shown += bullet;
    return shown;
}

// Where a text block of `width` starts in a box, so that it is aligned and the caret stays inside.
CGFloat textOriginX(const CGRect& box, CGFloat width, NSTextAlignment alignment, std::optional<CGFloat> caretX)
{
    CGFloat x = box.minX();
    if (width < box.width()) {
        if (alignment == NSTextAlignment::Center)
            x += (box.width() - width) / 2;
        else if (alignment == NSTextAlignment::Right)
            x += box.width() - width;
    }
    // A long text scrolls so that the caret stays visible, as a one-line field does.
    if (caretX && x + *caretX > box.maxX() - 1)
        x = box.maxX() - 1 - *caretX;
    return x;
}

} // namespace

// --- Geometry ---

CGRect UITextField::borderRectForBounds(const CGRect& bounds) const { return bounds; }

CGRect UITextField::leftViewRectForBounds(const CGRect& bounds) const
{
    if (!leftView_)
        return CGRectZero;
    const CGSize size = leftView_->frame().size;
    return {bounds.minX(), bounds.minY() + (bounds.height() - size.height) / 2, size.width, size.height};
}

CGRect UITextField::rightViewRectForBounds(const CGRect& bounds) const
{
    if (!rightView_)
        return CGRectZero;
    const CGSize size = rightView_->frame().size;
    return {bounds.maxX() - size.width, bounds.minY() + (bounds.height() - size.height) / 2, size.width, size.height};
}

CGRect UITextField::clearButtonRectForBounds(const CGRect& bounds) const
{
    const CGFloat right = showsSideView(rightView_, rightViewMode_) ? rightViewRectForBounds(bounds).minX() : bounds.maxX();
    return {right - clearButtonMargin - clearButtonSize, bounds.minY() + (bounds.height() - clearButtonSize) / 2,
            clearButtonSize, clearButtonSize};
}

CGRect UITextField::clearButtonHitRect() const
{
    // A little larger than the drawn button, as fingers are.
    return clearButtonRectForBounds(bounds()).insetBy(-clearButtonMargin, -clearButtonMargin);
}

CGRect UITextField::textRectForBounds(const CGRect& bounds) const
{
    const CGFloat padding = borderStyle_ == UITextBorderStyle::None ? 0 : borderPadding;
    CGFloat left = bounds.minX() + padding;
    CGFloat right = bounds.maxX() - padding;
    if (showsSideView(leftView_, leftViewMode_))
        left = std::max(left, leftViewRectForBounds(bounds).maxX());
    if (showsSideView(rightView_, rightViewMode_))
        right = std::min(right, rightViewRectForBounds(bounds).minX());
    if (isClearButtonVisible())
        right = std::min(right, clearButtonRectForBounds(bounds).minX() - clearButtonMargin);
    return {left, bounds.minY(), std::max<CGFloat>(0, right - left), bounds.height()};
}

CGSize UITextField::intrinsicContentSize() const
{
    const CGFloat padding = borderStyle_ == UITextBorderStyle::None ? 0 : 2 * borderPadding;
    const CGFloat width = TextLayout::measure(text().empty() ? placeholder_ : text(), font()).width;
    return {std::ceil(width + padding), std::ceil(font().lineHeight() + (borderStyle_ == UITextBorderStyle::None ? 0 : 12))};
}

void UITextField::layoutSubviews()
{
    if (leftView_)
        leftView_->setFrame(leftViewRectForBounds(bounds()));
    if (rightView_)
        rightView_->setFrame(rightViewRectForBounds(bounds()));
}

// --- Drawing ---

void UITextField::draw(CGContext& context, const CGRect&)
{
    const CGRect border = borderRectForBounds(bounds());
    if (borderStyle_ == UITextBorderStyle::RoundedRect) {
        context.setFillColor(UIColor::white());
        context.fillPath(CGPath::roundedRect(border.insetBy(0.25, 0.25), roundedCornerRadius));
        context.setStrokeColor(UIColor::white(0.8));
        context.setLineWidth(0.5);
        context.strokePath(CGPath::roundedRect(border.insetBy(0.25, 0.25), roundedCornerRadius));
    } else if (borderStyle_ != UITextBorderStyle::None) {
        context.setStrokeColor(borderStyle_ == UITextBorderStyle::Line ? UIColor::black() : UIColor::gray());
        context.setLineWidth(1);
        context.strokeRect(border.insetBy(0.5, 0.5));
    }
    const CGRect textRect = textRectForBounds(bounds());
    context.saveGState();
    context.clipToRect(textRect);
    if (text().empty())
        drawPlaceholder(context, textRect);
    drawEditableText(context, textRect);
    context.restoreGState();
    if (isClearButtonVisible())
        drawClearButton(context, clearButtonRectForBounds(bounds()));
}

void UITextField::drawPlaceholder(CGContext& context, const CGRect& textRect) const
{
    if (placeholder_.empty())
        return;
    TextStyle style;
    style.font = font();
    style.color = placeholderColor();
    style.alignment = textAlignment();
    const TextLayout layout = attributedPlaceholder_ ? TextLayout(*attributedPlaceholder_, style) : TextLayout(placeholder_, style);
    const CGSize size = layout.sizeThatFits(0);
    layout.draw(context, {textRect.minX(), textRect.midY() - size.height / 2, textRect.width(), size.height});
}

void UITextField::drawEditableText(CGContext& context, const CGRect& textRect) const
{
    const TextEditing& editing = editingState();
    EditableTextMarks marks;
    marks.showsCaret = isEditing();
    marks.caretColor = tintColor();
    std::string shown = editing.text();
    marks.selection = editing.selectedRange();
    marks.marked = editing.markedRange();
    if (secureTextEntry_) {
        // One bullet (one UTF-16 unit) per character, so offsets become character counts.
        const NSRange selection = marks.selection;
        const std::size_t start = editing.characterCountBefore(selection.location);
        marks.selection = {start, editing.characterCountBefore(selection.end()) - start};
        marks.marked.reset();
        shown = bullets(editing.characterCountBefore(editing.length()));
    }
    if (shown.empty() && !marks.showsCaret)
        return;
    const EditableTextLayout layout(shown, font(), textColor());
    const CGSize size = layout.size();
    const std::optional<CGFloat> caretX
        = marks.showsCaret ? std::optional<CGFloat>(layout.caretRect(marks.selection.end()).maxX()) : std::nullopt;
    const CGPoint origin{textOriginX(textRect, size.width, textAlignment(), caretX), textRect.midY() - size.height / 2};
    layout.draw(context, origin, marks);
}

void UITextField::drawClearButton(CGContext& context, const CGRect& rect) const
{
    CGPath circle;
    circle.addEllipse(rect);
    context.setFillColor(UIColor::fromRGB255(142, 142, 147));
    context.fillPath(circle);
    const CGRect cross = rect.insetBy(rect.width() * 0.32, rect.height() * 0.32);
    context.setStrokeColor(UIColor::white());
    context.setLineWidth(1.5);
    context.strokeLine(cross.origin, {cross.maxX(), cross.maxY()});
    context.strokeLine({cross.maxX(), cross.minY()}, {cross.minX(), cross.maxY()});
}
