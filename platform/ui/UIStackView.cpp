#include "platform/ui/UIStackView.h"

#include <algorithm>
#include <numeric>

namespace {

CGSize naturalSize(const UIView& view)
{
    const CGSize intrinsic = view.intrinsicContentSize();
    const CGSize current = view.frame().size;
    return {intrinsic.width >= 0 ? intrinsic.width : current.width, intrinsic.height >= 0 ? intrinsic.height : current.height};
}

} // namespace

std::shared_ptr<UIStackView> UIStackView::create(const CGRect& frame) { return UIView::make<UIStackView>(frame); }

std::shared_ptr<UIStackView> UIStackView::create(const std::vector<std::shared_ptr<UIView>>& arrangedSubviews)
{
    auto stack = create();
    for (const auto& view : arrangedSubviews)
        stack->addArrangedSubview(view);
    return stack;
}

UIStackView::UIStackView(const CGRect& frame) : UIView(frame) { setBackgroundColor(std::nullopt); }

void UIStackView::arrangedSubviewsDidChange()
{
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void UIStackView::setAxis(UILayoutConstraintAxis axis)
{
    axis_ = axis;
    arrangedSubviewsDidChange();
}

void UIStackView::setDistribution(UIStackViewDistribution distribution)
{
    distribution_ = distribution;
    setNeedsLayout();
}

void UIStackView::setAlignment(UIStackViewAlignment alignment)
{
    alignment_ = alignment;
    setNeedsLayout();
}

void UIStackView::setSpacing(CGFloat spacing)
{
    spacing_ = spacing;
    arrangedSubviewsDidChange();
}

void UIStackView::addArrangedSubview(const std::shared_ptr<UIView>& view) { insertArrangedSubview(view, arranged_.size()); }

void UIStackView::insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index)
{
    if (!view || view.get() == this)
        return;
    arranged_.erase(std::remove(arranged_.begin(), arranged_.end(), view), arranged_.end());
    arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(std::min(index, arranged_.size())), view);
    if (view->superview().get() != this)
        addSubview(view);
    arrangedSubviewsDidChange();
}

void UIStackView::removeArrangedSubview(const UIView* view)
{
    const auto before = arranged_.size();
    arranged_.erase(std::remove_if(arranged_.begin(), arranged_.end(), [view](const auto& v) { return v.get() == view; }),
                    arranged_.end());
    if (arranged_.size() != before)
        arrangedSubviewsDidChange();
}

void UIStackView::willRemoveSubview(UIView* subview) { removeArrangedSubview(subview); }

std::vector<std::shared_ptr<UIView>> UIStackView::visibleArranged() const
{
    std::vector<std::shared_ptr<UIView>> views;
    std::copy_if(arranged_.begin(), arranged_.end(), std::back_inserter(views), [](const auto& v) { return !v->isHidden(); });
    return views;
}

CGFloat UIStackView::mainLength(CGSize size) const { return axis_ == UILayoutConstraintAxis::Horizontal ? size.width : size.height; }

CGFloat UIStackView::crossLength(CGSize size) const { return axis_ == UILayoutConstraintAxis::Horizontal ? size.height : size.width; }

CGSize UIStackView::intrinsicContentSize() const
{
    const auto views = visibleArranged();
    CGFloat main = views.empty() ? 0 : spacing_ * static_cast<CGFloat>(views.size() - 1);
    CGFloat cross = 0;
    for (const auto& view : views) {
        const CGSize natural = naturalSize(*view);
        main += mainLength(natural);
        cross = std::max(cross, crossLength(natural));
    }
    return axis_ == UILayoutConstraintAxis::Horizontal ? CGSize{main, cross} : CGSize{cross, main};
}

std::vector<CGFloat> UIStackView::mainLengths(const std::vector<std::shared_ptr<UIView>>& views, CGFloat available,
                                              CGFloat& gap) const
{
    const auto count = static_cast<CGFloat>(views.size());
    gap = spacing_;
    const CGFloat room = std::max<CGFloat>(0, available - spacing_ * (count - 1));
    std::vector<CGFloat> lengths;
    for (const auto& view : views)
        lengths.push_back(mainLength(naturalSize(*view)));
    const CGFloat natural = std::accumulate(lengths.begin(), lengths.end(), CGFloat(0));
    switch (distribution_) {
    case UIStackViewDistribution::FillEqually:
        std::fill(lengths.begin(), lengths.end(), room / count);
        return lengths;
    case UIStackViewDistribution::FillProportionally:
        for (auto& length : lengths)
            length = natural > 0 ? length * room / natural : room / count;
        return lengths;
    case UIStackViewDistribution::EqualSpacing:
    case UIStackViewDistribution::EqualCentering:
        if (natural <= room) {
            if (views.size() > 1)
                gap = (available - natural) / (count - 1);
            return lengths;
        }
        break;
    case UIStackViewDistribution::Fill:
        break;
    }
    // Fill: the difference goes to one view, chosen by its priorities along the axis.
    const CGFloat difference = room - natural;
    if (difference == 0)
        return lengths;
    const auto axis = axis_;
    const bool grow = difference > 0;
    const auto priority = [&](const std::shared_ptr<UIView>& view) {
        return grow ? view->contentHuggingPriority(axis) : view->contentCompressionResistancePriority(axis);
    };
    const auto chosen = std::min_element(views.begin(), views.end(),
                                         [&](const auto& a, const auto& b) { return priority(a) < priority(b); });
    auto& length = lengths[static_cast<std::size_t>(chosen - views.begin())];
    length = std::max<CGFloat>(0, length + difference);
    return lengths;
}

void UIStackView::layoutSubviews()
{
    const auto views = visibleArranged();
    if (views.empty())
        return;
    const CGSize size = bounds().size;
    CGFloat gap = 0;
    const auto lengths = mainLengths(views, mainLength(size), gap);
    const CGFloat cross = crossLength(size);
    CGFloat position = 0;
    for (std::size_t i = 0; i < views.size(); ++i) {
        const CGFloat natural = std::min(cross, crossLength(naturalSize(*views[i])));
        CGFloat along = 0;
        CGFloat thickness = natural;
        switch (alignment_) {
        case UIStackViewAlignment::Fill:
            thickness = cross;
            break;
        case UIStackViewAlignment::Center:
            along = (cross - natural) / 2;
            break;
        case UIStackViewAlignment::Trailing:
        case UIStackViewAlignment::LastBaseline:
            along = cross - natural;
            break;
        case UIStackViewAlignment::Leading:
        case UIStackViewAlignment::FirstBaseline:
            break;
        }
        const CGRect frame = axis_ == UILayoutConstraintAxis::Horizontal ? CGRect{position, along, lengths[i], thickness}
                                                                         : CGRect{along, position, thickness, lengths[i]};
        views[i]->setFrame(frame);
        position += lengths[i] + gap;
    }
}
