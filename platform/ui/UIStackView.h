#pragma once

#include "platform/ui/UIView.h"

#include <memory>
#include <vector>

enum class UIStackViewDistribution { Fill, FillEqually, FillProportionally, EqualSpacing, EqualCentering };
enum class UIStackViewAlignment { Fill, Leading, FirstBaseline, Center, Trailing, LastBaseline, Top = Leading, Bottom = Trailing };

// Lays its arranged subviews out in a row or a column. Each view's natural size is its intrinsic
// content size where it has one, else its current frame size. Hidden arranged views take no space
// (the stack lays out again at its next layout pass; a view's hidden flag alone does not ask for
// one). Along the axis:
//   Fill               natural sizes; extra room goes to the view that hugs least (the first of
//                      those), a shortfall comes off the view that resists compression least
//   FillEqually        equal sizes filling the stack
//   FillProportionally sizes in proportion to the natural sizes, filling the stack
//   EqualSpacing       natural sizes with equal gaps (at least `spacing`) filling the stack
//   EqualCentering     treated as EqualSpacing
// Across the axis the alignment places each view: Fill stretches it, Leading/Top, Center and
// Trailing/Bottom keep its natural size (the baselines count as Leading and Trailing).
// removeArrangedSubview keeps the view as a subview, as on the platform; removing the view from
// the stack removes it from the arranged views too.
class UIStackView : public UIView {
public:
    static std::shared_ptr<UIStackView> create(const CGRect& frame = CGRectZero);
    static std::shared_ptr<UIStackView> create(const std::vector<std::shared_ptr<UIView>>& arrangedSubviews);
    explicit UIStackView(const CGRect& frame = CGRectZero);

    UILayoutConstraintAxis axis() const { return axis_; }
    void setAxis(UILayoutConstraintAxis axis);
    UIStackViewDistribution distribution() const { return distribution_; }
    void setDistribution(UIStackViewDistribution distribution);
    UIStackViewAlignment alignment() const { return alignment_; }
    void setAlignment(UIStackViewAlignment alignment);
    CGFloat spacing() const { return spacing_; }
    void setSpacing(CGFloat spacing);

    const std::vector<std::shared_ptr<UIView>>& arrangedSubviews() const { return arranged_; }
    void addArrangedSubview(const std::shared_ptr<UIView>& view);
    void insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    void removeArrangedSubview(const UIView* view);

    // The natural sizes along the axis with the spacing, and the largest across it.
    CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;
    void willRemoveSubview(UIView* subview) override;

private:
    std::vector<std::shared_ptr<UIView>> visibleArranged() const;
    CGFloat mainLength(CGSize size) const;
    CGFloat crossLength(CGSize size) const;
    std::vector<CGFloat> mainLengths(const std::vector<std::shared_ptr<UIView>>& views, CGFloat available,
                                     CGFloat& gap) const;
    void arrangedSubviewsDidChange();

    UILayoutConstraintAxis axis_ = UILayoutConstraintAxis::Horizontal;
    UIStackViewDistribution distribution_ = UIStackViewDistribution::Fill;
    UIStackViewAlignment alignment_ = UIStackViewAlignment::Fill;
    CGFloat spacing_ = 0;
    std::vector<std::shared_ptr<UIView>> arranged_;
};
