#pragma once

#include "platform/ui/layout/NSLayoutConstraint.h"

#include <memory>
#include <vector>

class UIView;

// One line of a constraint-builder closure: some attributes of the view, a relation and a target,
// refined by the modifiers that follow (`make.top.equalTo(bottomOf(label)).offset(10)`). The
// constraints are made when first asked for (`constraint()`, to keep one and change it later) or
// when the closure has returned.
class ConstraintDescription {
public:
    struct Target {
        enum class Kind { superview, view, anchor, constant, size };
        Kind kind = Kind::constant;
        std::shared_ptr<UIView> view;
        NSLayoutAttribute attribute = NSLayoutAttribute::NotAnAttribute;
        CGFloat constant = 0;
        CGSize size;
    };

    ConstraintDescription(std::shared_ptr<UIView> view, std::vector<NSLayoutAttribute> attributes,
        NSLayoutRelation relation, Target target, bool reuseInstalled);

    // Added to every constant (edges: all four move the same way).
    ConstraintDescription& offset(CGFloat amount);
    // Moves leading edges in by the amount and trailing edges in by the amount (a margin).
    ConstraintDescription& inset(CGFloat amount);
    ConstraintDescription& insets(const UIEdgeInsets& insets);
    ConstraintDescription& multipliedBy(CGFloat factor);
    ConstraintDescription& dividedBy(CGFloat divisor);
    ConstraintDescription& priority(UILayoutPriority priority);
    ConstraintDescription& priorityLow() { return priority(UILayoutPriorityDefaultLow); }
    ConstraintDescription& priorityMedium() { return priority(500); }
    ConstraintDescription& priorityHigh() { return priority(UILayoutPriorityDefaultHigh); }
    ConstraintDescription& priorityRequired() { return priority(UILayoutPriorityRequired); }

    // The constraint of the first attribute (for edges: the top one), or nullptr when the line
    // could not be made (no superview, a size target for a position...).
    std::shared_ptr<NSLayoutConstraint> constraint();
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints();

private:
    struct Spec {
        NSLayoutAttribute attribute;
        std::shared_ptr<UIView> secondItem;
        NSLayoutAttribute secondAttribute;
        CGFloat baseConstant;
    };

    std::vector<Spec> specs() const;
    CGFloat constantFor(const Spec& spec) const;
    std::shared_ptr<NSLayoutConstraint> installedMatch(const Spec& spec) const;
    void resolve();
    void reapply();

    std::shared_ptr<UIView> view_;
    std::vector<NSLayoutAttribute> attributes_;
    NSLayoutRelation relation_;
    Target target_;
    bool reuseInstalled_;
    CGFloat offset_ = 0;
    UIEdgeInsets insets_;
    CGFloat multiplier_ = 1;
    UILayoutPriority priority_ = UILayoutPriorityRequired;
    bool resolved_ = false;
    std::vector<Spec> resolvedSpecs_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints_;
};
