#include "platform/ui/TableSectionIndexView.h"

#include "platform/ui/TextLayout.h"
#include "platform/ui/UIPanGestureRecognizer.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITouch.h"

#include <algorithm>
#include <cmath>

void TableSectionIndexView::setTitles(std::vector<std::string> titles)
{
    titles_ = std::move(titles);
    setNeedsDisplay();
}

void TableSectionIndexView::setTitleColor(const UIColor& color)
{
    titleColor_ = color;
    setNeedsDisplay();
}

CGFloat TableSectionIndexView::titleHeight() const
{
    if (titles_.empty())
        return 0;
    return std::min(maximumTitleHeight, bounds().height() / static_cast<CGFloat>(titles_.size()));
}

CGRect TableSectionIndexView::rectForTitle(int index) const
{
    const CGFloat height = titleHeight();
    // The titles sit together in the middle of the strip.
    const CGFloat top = (bounds().height() - height * static_cast<CGFloat>(titles_.size())) / 2;
    return {0, top + height * index, bounds().width(), height};
}

std::optional<int> TableSectionIndexView::titleIndexAt(CGFloat y) const
{
    const CGFloat height = titleHeight();
    if (height <= 0)
        return std::nullopt;
    const CGFloat top = rectForTitle(0).minY();
    const int index = static_cast<int>(std::floor((y - top) / height));
    return std::clamp(index, 0, static_cast<int>(titles_.size()) - 1);
}

void TableSectionIndexView::draw(CGContext& context, const CGRect&)
{
    TextStyle style;
    style.font = UIFont::systemFont(11, UIFontWeight::Medium);
    style.color = titleColor_;
    style.alignment = NSTextAlignment::Center;
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        const TextLayout layout(titles_[i], style);
        const CGRect slot = rectForTitle(static_cast<int>(i));
        const CGFloat textHeight = layout.sizeThatFits(slot.width()).height;
        layout.draw(context, {slot.minX(), slot.midY() - textHeight / 2, slot.width(), textHeight});
    }
}

void TableSectionIndexView::selectAt(const UITouchSet& touches)
{
    if (touches.empty())
        return;
    const auto index = titleIndexAt(touches.front()->locationInView(this).y);
    if (!index || index == lastSelected_)
        return;
    lastSelected_ = index;
    if (auto table = std::dynamic_pointer_cast<UITableView>(superview()))
        table->selectSectionIndexTitle(*index);
}

void TableSectionIndexView::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    lastSelected_.reset();
    selectAt(touches);
}

void TableSectionIndexView::touchesMoved(const UITouchSet& touches, const UIEvent*) { selectAt(touches); }

void TableSectionIndexView::touchesEnded(const UITouchSet&, const UIEvent*) { lastSelected_.reset(); }

void TableSectionIndexView::touchesCancelled(const UITouchSet&, const UIEvent*) { lastSelected_.reset(); }

bool TableSectionIndexView::letsAncestorGestureBegin(const UIGestureRecognizer& recognizer) const
{
    return !dynamic_cast<const UIPanGestureRecognizer*>(&recognizer);
}
