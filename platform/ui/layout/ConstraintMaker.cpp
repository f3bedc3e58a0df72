#include "platform/ui/layout/ConstraintMaker.h"

#include "platform/ui/UIView.h"

#include <utility>

ConstraintMaker::ConstraintMaker(UIView& view, Mode mode)
    : view_(std::static_pointer_cast<UIView>(view.weak_from_this().lock()))
    , mode_(mode)
{
}

ConstraintMakerItem ConstraintMaker::attributes(std::initializer_list<NSLayoutAttribute> attributes)
{
    return ConstraintMakerItem(*this, attributes);
}

ConstraintDescription& ConstraintMaker::describe(std::vector<NSLayoutAttribute> attributes, NSLayoutRelation relation,
    ConstraintDescription::Target target)
{
    return descriptions_.emplace_back(view_, std::move(attributes), relation, std::move(target), mode_ == Mode::update);
}

std::vector<std::shared_ptr<NSLayoutConstraint>> ConstraintMaker::install()
{
    std::vector<std::shared_ptr<NSLayoutConstraint>> installed;
    if (!view_)
        return installed;
    view_->translatesAutoresizingMaskIntoConstraints = false;
    if (mode_ == Mode::remake)
        NSLayoutConstraint::deactivateConstraints(installedConstraints(*view_));
    for (auto& description : descriptions_) {
        for (const auto& constraint : description.constraints()) {
            constraint->setActive(true);
            installed.push_back(constraint);
        }
    }
    return installed;
}

std::vector<std::shared_ptr<NSLayoutConstraint>> ConstraintMaker::installedConstraints(UIView& view)
{
    std::vector<std::shared_ptr<NSLayoutConstraint>> found;
    // Installed on the nearest common ancestor of their items, which is the view or above it.
    for (UIView* holder = &view; holder; holder = holder->superview().get()) {
        for (const auto& constraint : holder->constraints()) {
            if (constraint->isMadeByBuilder() && constraint->firstItem().get() == &view)
                found.push_back(constraint);
        }
    }
    return found;
}
