#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/LayoutTypes.h"

#include <memory>
#include <string>
#include <vector>

class UIView;

enum class NSLayoutAttribute {
    Left,
    Right,
    Top,
    Bottom,
    // Left and right: the layout is always left to right.
    Leading,
    Trailing,
    Width,
    Height,
    CenterX,
    CenterY,
    NotAnAttribute,
};

enum class NSLayoutRelation { LessThanOrEqual, Equal, GreaterThanOrEqual };

// `firstItem.firstAttribute relation secondItem.secondAttribute × multiplier + constant`, met as
// far as its priority allows. Without a second item a width or height is compared with the
// constant alone, and a position is measured from the first item's superview.
//
// A constraint is active while a view holds it (UIView::addConstraint, or setActive, which
// installs it on the nearest common ancestor of its items). The items are held weakly: views own
// their constraints, not the other way round. Changing the constant, the priority or the active
// state asks for a layout pass; the solver then applies just that change.
class NSLayoutConstraint : public std::enable_shared_from_this<NSLayoutConstraint> {
public:
    static std::shared_ptr<NSLayoutConstraint> create(const std::shared_ptr<UIView>& firstItem,
        NSLayoutAttribute firstAttribute, NSLayoutRelation relation, const std::shared_ptr<UIView>& secondItem,
        NSLayoutAttribute secondAttribute, CGFloat multiplier = 1, CGFloat constant = 0);

    NSLayoutConstraint(const std::shared_ptr<UIView>& firstItem, NSLayoutAttribute firstAttribute,
        NSLayoutRelation relation, const std::shared_ptr<UIView>& secondItem, NSLayoutAttribute secondAttribute,
        CGFloat multiplier, CGFloat constant);

    std::shared_ptr<UIView> firstItem() const { return firstItem_.lock(); }
    NSLayoutAttribute firstAttribute() const { return firstAttribute_; }
    NSLayoutRelation relation() const { return relation_; }
    std::shared_ptr<UIView> secondItem() const { return secondItem_.lock(); }
    NSLayoutAttribute secondAttribute() const { return secondAttribute_; }
    bool hasSecondItem() const { return hasSecondItem_; }
    CGFloat multiplier() const { return multiplier_; }

    CGFloat constant() const { return constant_; }
    void setConstant(CGFloat constant);
    UILayoutPriority priority() const { return priority_; }
    // Clamped to 1...1000; 1000 is required.
    void setPriority(UILayoutPriority priority);

    // True while a view holds the constraint.
    bool isActive() const;
    // Installs the constraint on the nearest common ancestor of its items, or removes it from the
    // view holding it. Items in different trees cannot be related: that is logged and ignored.
    void setActive(bool active);
    static void activateConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    static void deactivateConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);

    const std::string& identifier() const { return identifier_; }
    void setIdentifier(const std::string& identifier) { identifier_ = identifier; }
    // A readable form for diagnostics, e.g. "UIView.left == UIView.right × 1 + 10 @750".
    std::string description() const;

    // Set by the constraint builder, which remakes and updates only what it made.
    bool isMadeByBuilder() const { return madeByBuilder_; }
    void setMadeByBuilder(bool made) { madeByBuilder_ = made; }

    // The view holding the constraint, or nullptr.
    std::shared_ptr<UIView> holdingView() const;

private:
    void requestLayout() const;

    std::weak_ptr<UIView> firstItem_;
    NSLayoutAttribute firstAttribute_;
    NSLayoutRelation relation_;
    std::weak_ptr<UIView> secondItem_;
    NSLayoutAttribute secondAttribute_;
    bool hasSecondItem_;
    CGFloat multiplier_;
    CGFloat constant_;
    UILayoutPriority priority_ = UILayoutPriorityRequired;
    std::string identifier_;
    bool madeByBuilder_ = false;
    // Where setActive last installed it; a view holding it through addConstraint is found by search.
    mutable std::weak_ptr<UIView> holder_;
};
