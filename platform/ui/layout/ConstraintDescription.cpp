#include "platform/ui/layout/ConstraintDescription.h"

#include "platform/ui/UIView.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/LayoutDiagnostics.h"

#include <utility>

namespace {

bool isSize(NSLayoutAttribute attribute)
{
    return attribute == NSLayoutAttribute::Width || attribute == NSLayoutAttribute::Height;
}

}

ConstraintDescription::ConstraintDescription(std::shared_ptr<UIView> view, std::vector<NSLayoutAttribute> attributes,
    NSLayoutRelation relation, Target target, bool reuseInstalled)
    : view_(std::move(view))
    , attributes_(std::move(attributes))
    , relation_(relation)
    , target_(std::move(target))
    , reuseInstalled_(reuseInstalled)
{
}

ConstraintDescription& ConstraintDescription::offset(CGFloat amount)
{
    offset_ = amount;
    reapply();
    return *this;
}

ConstraintDescription& ConstraintDescription::inset(CGFloat amount)
{
    return insets({ amount, amount, amount, amount });
}

ConstraintDescription& ConstraintDescription::insets(const UIEdgeInsets& insets)
{
    insets_ = insets;
    reapply();
    return *this;
}

ConstraintDescription& ConstraintDescription::multipliedBy(CGFloat factor)
{
    if (resolved_)
        LayoutDiagnostics::record("a multiplier given after the constraint was made is ignored");
    multiplier_ = factor;
    return *this;
}

ConstraintDescription& ConstraintDescription::dividedBy(CGFloat divisor)
{
    if (divisor == 0) {
        LayoutDiagnostics::record("ignoring a division of a constraint by zero");
        return *this;
    }
    return multipliedBy(1 / divisor);
}

ConstraintDescription& ConstraintDescription::priority(UILayoutPriority priority)
{
    priority_ = priority;
    reapply();
    return *this;
}

std::shared_ptr<NSLayoutConstraint> ConstraintDescription::constraint()
{
    resolve();
    return constraints_.empty() ? nullptr : constraints_.front();
}

const std::vector<std::shared_ptr<NSLayoutConstraint>>& ConstraintDescription::constraints()
{
    resolve();
    return constraints_;
}

std::vector<ConstraintDescription::Spec> ConstraintDescription::specs() const
{
    std::vector<Spec> result;
    auto superview = view_->superview();
    for (NSLayoutAttribute attribute : attributes_) {
        switch (target_.kind) {
        case Target::Kind::superview:
            if (superview)
                result.push_back({ attribute, superview, attribute, 0 });
            break;
        case Target::Kind::view:
            if (target_.view)
                result.push_back({ attribute, target_.view, attribute, 0 });
            break;
        case Target::Kind::anchor:
            if (target_.view)
                result.push_back({ attribute, target_.view, target_.attribute, 0 });
            break;
        case Target::Kind::constant:
            // A bare number is a size, or a position measured from the superview's same edge.
            if (isSize(attribute))
                result.push_back({ attribute, nullptr, NSLayoutAttribute::NotAnAttribute, target_.constant });
            else if (superview)
                result.push_back({ attribute, superview, attribute, target_.constant });
            break;
        case Target::Kind::size:
            if (isSize(attribute)) {
                CGFloat length = attribute == NSLayoutAttribute::Width ? target_.size.width : target_.size.height;
                result.push_back({ attribute, nullptr, NSLayoutAttribute::NotAnAttribute, length });
            }
            break;
        }
    }
    if (result.size() != attributes_.size())
        LayoutDiagnostics::record("part of a constraint line is ignored: it needs a superview or another view that is "
                                  "missing, or gives a size for a position");
    return result;
}

CGFloat ConstraintDescription::constantFor(const Spec& spec) const
{
    CGFloat constant = spec.baseConstant + offset_;
    switch (spec.attribute) {
    case NSLayoutAttribute::Left:
    case NSLayoutAttribute::Leading: return constant + insets_.left;
    case NSLayoutAttribute::Top: return constant + insets_.top;
    case NSLayoutAttribute::Right:
    case NSLayoutAttribute::Trailing: return constant - insets_.right;
    case NSLayoutAttribute::Bottom: return constant - insets_.bottom;
    default: return constant;
    }
}

std::shared_ptr<NSLayoutConstraint> ConstraintDescription::installedMatch(const Spec& spec) const
{
    for (const auto& installed : ConstraintMaker::installedConstraints(*view_)) {
        if (installed->firstAttribute() == spec.attribute && installed->relation() == relation_
            && installed->secondItem() == spec.secondItem && installed->secondAttribute() == spec.secondAttribute
            && installed->multiplier() == multiplier_)
            return installed;
    }
    return nullptr;
}

void ConstraintDescription::resolve()
{
    if (resolved_)
        return;
    resolved_ = true;
    resolvedSpecs_ = specs();
    for (const Spec& spec : resolvedSpecs_) {
        if (auto existing = reuseInstalled_ ? installedMatch(spec) : nullptr) {
            existing->setConstant(constantFor(spec));
            constraints_.push_back(std::move(existing));
            continue;
        }
        auto made = NSLayoutConstraint::create(view_, spec.attribute, relation_, spec.secondItem, spec.secondAttribute,
            multiplier_, constantFor(spec));
        made->setPriority(priority_);
        made->setMadeByBuilder(true);
        constraints_.push_back(std::move(made));
    }
}

// Modifiers that come after the constraints were handed out still reach them.
void ConstraintDescription::reapply()
{
    if (!resolved_)
        return;
    for (std::size_t index = 0; index < constraints_.size(); ++index) {
        constraints_[index]->setConstant(constantFor(resolvedSpecs_[index]));
        if (!reuseInstalled_)
            constraints_[index]->setPriority(priority_);
    }
}
