#include "platform/ui/layout/NSLayoutAnchor.h"

#include "platform/ui/UIView.h"

NSLayoutAnchor::NSLayoutAnchor(UIView& view, NSLayoutAttribute attribute)
    : item_(std::static_pointer_cast<UIView>(view.weak_from_this().lock()))
    , attribute_(attribute)
{
}

std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor::relate(NSLayoutRelation relation, const NSLayoutAnchor& other,
    CGFloat multiplier, CGFloat constant) const
{
    return NSLayoutConstraint::create(item(), attribute_, relation, other.item(), other.attribute_, multiplier, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor::relateToConstant(NSLayoutRelation relation, CGFloat constant) const
{
    return NSLayoutConstraint::create(item(), attribute_, relation, nullptr, NSLayoutAttribute::NotAnAttribute, 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintEqualTo(const NSLayoutDimension& other, CGFloat constant) const
{
    return relate(NSLayoutRelation::Equal, other, 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintGreaterThanOrEqualTo(const NSLayoutDimension& other,
    CGFloat constant) const
{
    return relate(NSLayoutRelation::GreaterThanOrEqual, other, 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintLessThanOrEqualTo(const NSLayoutDimension& other,
    CGFloat constant) const
{
    return relate(NSLayoutRelation::LessThanOrEqual, other, 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintEqualToMultiplied(const NSLayoutDimension& other,
    CGFloat multiplier, CGFloat constant) const
{
    return relate(NSLayoutRelation::Equal, other, multiplier, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintEqualToConstant(CGFloat constant) const
{
    return relateToConstant(NSLayoutRelation::Equal, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintGreaterThanOrEqualToConstant(CGFloat constant) const
{
    return relateToConstant(NSLayoutRelation::GreaterThanOrEqual, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintLessThanOrEqualToConstant(CGFloat constant) const
{
    return relateToConstant(NSLayoutRelation::LessThanOrEqual, constant);
}
