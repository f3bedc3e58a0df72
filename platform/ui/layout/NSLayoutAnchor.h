#pragma once

#include "platform/ui/layout/NSLayoutConstraint.h"

#include <memory>

class UIView;

// One attribute of one view, to make constraints from: `a->leftAnchor().constraintEqualTo(
// b->rightAnchor(), 10)`. The typed subclasses only relate anchors of the same kind, so a left
// edge is never compared with a top edge by mistake. Constraints come back inactive, as the
// platform's do: activate them (setActive or activateConstraints).
class NSLayoutAnchor {
public:
    NSLayoutAnchor(UIView& view, NSLayoutAttribute attribute);

    std::shared_ptr<UIView> item() const { return item_.lock(); }
    NSLayoutAttribute attribute() const { return attribute_; }

protected:
    std::shared_ptr<NSLayoutConstraint> relate(NSLayoutRelation relation, const NSLayoutAnchor& other,
        CGFloat multiplier, CGFloat constant) const;
    std::shared_ptr<NSLayoutConstraint> relateToConstant(NSLayoutRelation relation, CGFloat constant) const;

private:
    std::weak_ptr<UIView> item_;
    NSLayoutAttribute attribute_;
};

// A horizontal or vertical position: edges and centres.
template <UILayoutConstraintAxis axis>
class NSLayoutAxisAnchor : public NSLayoutAnchor {
public:
    using NSLayoutAnchor::NSLayoutAnchor;

    std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const NSLayoutAxisAnchor& other, CGFloat constant = 0) const
    {
        return relate(NSLayoutRelation::Equal, other, 1, constant);
    }
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualTo(const NSLayoutAxisAnchor& other, CGFloat constant = 0) const
    {
        return relate(NSLayoutRelation::GreaterThanOrEqual, other, 1, constant);
    }
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualTo(const NSLayoutAxisAnchor& other, CGFloat constant = 0) const
    {
        return relate(NSLayoutRelation::LessThanOrEqual, other, 1, constant);
    }
};

using NSLayoutXAxisAnchor = NSLayoutAxisAnchor<UILayoutConstraintAxis::Horizontal>;
using NSLayoutYAxisAnchor = NSLayoutAxisAnchor<UILayoutConstraintAxis::Vertical>;

// A width or height, which can also be compared with a constant or scaled.
class NSLayoutDimension : public NSLayoutAnchor {
public:
    using NSLayoutAnchor::NSLayoutAnchor;

    std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const NSLayoutDimension& other, CGFloat constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualTo(const NSLayoutDimension& other, CGFloat constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualTo(const NSLayoutDimension& other, CGFloat constant = 0) const;
    // other × multiplier + constant.
    std::shared_ptr<NSLayoutConstraint> constraintEqualToMultiplied(const NSLayoutDimension& other, CGFloat multiplier,
        CGFloat constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintEqualToConstant(CGFloat constant) const;
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualToConstant(CGFloat constant) const;
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualToConstant(CGFloat constant) const;
};
