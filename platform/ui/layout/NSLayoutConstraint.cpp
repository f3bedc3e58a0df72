#include "platform/ui/layout/NSLayoutConstraint.h"

#include "platform/ui/UIView.h"
#include "platform/ui/layout/LayoutDiagnostics.h"
#include "platform/ui/layout/LayoutEngine.h"

#include <algorithm>
#include <sstream>
#include <typeinfo>

namespace {

const char* attributeName(NSLayoutAttribute attribute)
{
    switch (attribute) {
    case NSLayoutAttribute::Left: return "left";
    case NSLayoutAttribute::Right: return "right";
    case NSLayoutAttribute::Top: return "top";
    case NSLayoutAttribute::Bottom: return "bottom";
    case NSLayoutAttribute::Leading: return "leading";
    case NSLayoutAttribute::Trailing: return "trailing";
    case NSLayoutAttribute::Width: return "width";
    case NSLayoutAttribute::Height: return "height";
    case NSLayoutAttribute::CenterX: return "centerX";
    case NSLayoutAttribute::CenterY: return "centerY";
    case NSLayoutAttribute::NotAnAttribute: return "notAnAttribute";
    }
    return "?";
}

const char* relationSymbol(NSLayoutRelation relation)
{
    switch (relation) {
    case NSLayoutRelation::LessThanOrEqual: return "<=";
    case NSLayoutRelation::Equal: return "==";
    case NSLayoutRelation::GreaterThanOrEqual: return ">=";
    }
    return "?";
}

std::string itemName(const std::shared_ptr<UIView>& view)
{
    if (!view)
        return "(gone)";
    std::ostringstream name;
    const UIView& shown = *view;
    name << typeid(shown).name() << "@" << static_cast<const void*>(view.get());
    return name.str();
}

bool holds(const UIView& view, const NSLayoutConstraint* constraint)
{
    const auto held = view.constraints();
    return std::any_of(held.begin(), held.end(), [constraint](const auto& c) { return c.get() == constraint; });
}

}

std::shared_ptr<NSLayoutConstraint> NSLayoutConstraint::create(const std::shared_ptr<UIView>& firstItem,
    NSLayoutAttribute firstAttribute, NSLayoutRelation relation, const std::shared_ptr<UIView>& secondItem,
    NSLayoutAttribute secondAttribute, CGFloat multiplier, CGFloat constant)
{
    return std::make_shared<NSLayoutConstraint>(firstItem, firstAttribute, relation, secondItem, secondAttribute, multiplier, constant);
}

NSLayoutConstraint::NSLayoutConstraint(const std::shared_ptr<UIView>& firstItem, NSLayoutAttribute firstAttribute,
    NSLayoutRelation relation, const std::shared_ptr<UIView>& secondItem, NSLayoutAttribute secondAttribute,
    CGFloat multiplier, CGFloat constant)
    : firstItem_(firstItem)
    , firstAttribute_(firstAttribute)
    , relation_(relation)
    , secondItem_(secondItem)
    , secondAttribute_(secondItem ? secondAttribute : NSLayoutAttribute::NotAnAttribute)
    , hasSecondItem_(secondItem != nullptr && secondAttribute != NSLayoutAttribute::NotAnAttribute)
    , multiplier_(multiplier)
    , constant_(constant)
{
}

void NSLayoutConstraint::setConstant(CGFloat constant)
{
    if (constant == constant_)
        return;
    constant_ = constant;
    requestLayout();
}

void NSLayoutConstraint::setPriority(UILayoutPriority priority)
{
    priority = std::clamp(priority, 1.0f, UILayoutPriorityRequired);
    if (priority == priority_)
        return;
    priority_ = priority;
    requestLayout();
}

std::shared_ptr<UIView> NSLayoutConstraint::holdingView() const
{
    if (auto holder = holder_.lock(); holder && holds(*holder, this))
        return holder;
    for (const auto& item : { firstItem(), secondItem() }) {
        for (auto view = item; view; view = view->superview()) {
            if (holds(*view, this)) {
                holder_ = view;
                return view;
            }
        }
    }
    return nullptr;
}

bool NSLayoutConstraint::isActive() const
{
    return holdingView() != nullptr;
}

void NSLayoutConstraint::setActive(bool active)
{
    auto holder = holdingView();
    if (!active) {
        if (holder) {
            requestLayout();
            holder->removeConstraint(shared_from_this());
        }
        holder_.reset();
        return;
    }
    if (holder)
        return;
    auto first = firstItem();
    auto second = secondItem();
    auto ancestor = first && (!hasSecondItem_ || second) ? LayoutEngine::nearestCommonAncestor(first, second) : nullptr;
    if (!ancestor) {
        LayoutDiagnostics::record("cannot activate " + description() + ": its items have no common ancestor");
        return;
    }
    holder_ = ancestor;
    ancestor->addConstraint(shared_from_this());
    requestLayout();
}

void NSLayoutConstraint::activateConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints)
{
    for (const auto& constraint : constraints) {
        if (constraint)
            constraint->setActive(true);
    }
}

void NSLayoutConstraint::deactivateConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints)
{
    for (const auto& constraint : constraints) {
        if (constraint)
            constraint->setActive(false);
    }
}

std::string NSLayoutConstraint::description() const
{
    std::ostringstream text;
    text << itemName(firstItem()) << "." << attributeName(firstAttribute_) << " " << relationSymbol(relation_) << " ";
    if (hasSecondItem_)
        text << itemName(secondItem()) << "." << attributeName(secondAttribute_) << " × " << multiplier_ << " + ";
    text << constant_ << " @" << priority_;
    if (!identifier_.empty())
        text << " (" << identifier_ << ")";
    return text.str();
}

void NSLayoutConstraint::requestLayout() const
{
    // The pass may start from any of these views; each of them has to know it is needed.
    for (const auto& view : { firstItem(), secondItem(), holder_.lock() }) {
        if (!view)
            continue;
        view->setNeedsLayout();
        if (auto parent = view->superview())
            parent->setNeedsLayout();
    }
}
