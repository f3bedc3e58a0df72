#include "platform/ui/layout/ConstraintMakerItem.h"

#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutAnchor.h"

#include <utility>

ConstraintMakerItem::ConstraintMakerItem(ConstraintMaker& maker, std::vector<NSLayoutAttribute> attributes)
    : maker_(maker)
    , attributes_(std::move(attributes))
{
}

ConstraintMakerItem::Target ConstraintMakerItem::viewTarget(const std::shared_ptr<UIView>& view)
{
    return { Target::Kind::view, view };
}

ConstraintMakerItem::Target ConstraintMakerItem::anchorTarget(const NSLayoutAnchor& anchor)
{
    return { Target::Kind::anchor, anchor.item(), anchor.attribute() };
}

ConstraintMakerItem::Target ConstraintMakerItem::constantTarget(CGFloat constant)
{
    return { Target::Kind::constant, nullptr, NSLayoutAttribute::NotAnAttribute, constant };
}

ConstraintMakerItem::Target ConstraintMakerItem::sizeTarget(CGSize size)
{
    return { Target::Kind::size, nullptr, NSLayoutAttribute::NotAnAttribute, 0, size };
}

ConstraintMakerItem::Target ConstraintMakerItem::superviewTarget()
{
    return { Target::Kind::superview };
}

ConstraintDescription& ConstraintMakerItem::relate(NSLayoutRelation relation, Target target)
{
    return maker_.describe(attributes_, relation, std::move(target));
}

ConstraintDescription& ConstraintMakerItem::equalTo(const std::shared_ptr<UIView>& view) { return relate(NSLayoutRelation::Equal, viewTarget(view)); }
ConstraintDescription& ConstraintMakerItem::equalTo(const NSLayoutAnchor& anchor) { return relate(NSLayoutRelation::Equal, anchorTarget(anchor)); }
ConstraintDescription& ConstraintMakerItem::equalTo(CGFloat constant) { return relate(NSLayoutRelation::Equal, constantTarget(constant)); }
ConstraintDescription& ConstraintMakerItem::equalTo(CGSize size) { return relate(NSLayoutRelation::Equal, sizeTarget(size)); }
ConstraintDescription& ConstraintMakerItem::equalToSuperview() { return relate(NSLayoutRelation::Equal, superviewTarget()); }

ConstraintDescription& ConstraintMakerItem::lessThanOrEqualTo(const std::shared_ptr<UIView>& view) { return relate(NSLayoutRelation::LessThanOrEqual, viewTarget(view)); }
ConstraintDescription& ConstraintMakerItem::lessThanOrEqualTo(const NSLayoutAnchor& anchor) { return relate(NSLayoutRelation::LessThanOrEqual, anchorTarget(anchor)); }
ConstraintDescription& ConstraintMakerItem::lessThanOrEqualTo(CGFloat constant) { return relate(NSLayoutRelation::LessThanOrEqual, constantTarget(constant)); }
ConstraintDescription& ConstraintMakerItem::lessThanOrEqualTo(CGSize size) { return relate(NSLayoutRelation::LessThanOrEqual, sizeTarget(size)); }
ConstraintDescription& ConstraintMakerItem::lessThanOrEqualToSuperview() { return relate(NSLayoutRelation::LessThanOrEqual, superviewTarget()); }

ConstraintDescription& ConstraintMakerItem::greaterThanOrEqualTo(const std::shared_ptr<UIView>& view) { return relate(NSLayoutRelation::GreaterThanOrEqual, viewTarget(view)); }
ConstraintDescription& ConstraintMakerItem::greaterThanOrEqualTo(const NSLayoutAnchor& anchor) { return relate(NSLayoutRelation::GreaterThanOrEqual, anchorTarget(anchor)); }
ConstraintDescription& ConstraintMakerItem::greaterThanOrEqualTo(CGFloat constant) { return relate(NSLayoutRelation::GreaterThanOrEqual, constantTarget(constant)); }
ConstraintDescription& ConstraintMakerItem::greaterThanOrEqualTo(CGSize size) { return relate(NSLayoutRelation::GreaterThanOrEqual, sizeTarget(size)); }
ConstraintDescription& ConstraintMakerItem::greaterThanOrEqualToSuperview() { return relate(NSLayoutRelation::GreaterThanOrEqual, superviewTarget()); }
