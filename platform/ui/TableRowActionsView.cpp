#include "platform/ui/TableRowActionsView.h"

#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <algorithm>

namespace {

UIColor backgroundOf(const UITableViewRowAction& action)
{
    if (action.backgroundColor)
        return *action.backgroundColor;
    return action.style == UITableViewRowActionStyle::Normal ? UIColor::fromRGB255(199, 199, 204) : UIColor::systemRed();
}

} // namespace

TableRowActionsView::TableRowActionsView(IndexPath row, std::vector<UITableViewRowAction> actions, Choose choose)
    : row_(row), actions_(std::move(actions)), choose_(std::move(choose))
{
    setClipsToBounds(true);
}

void TableRowActionsView::didCreate()
{
    std::weak_ptr<UIResponder> weakSelf = weak_from_this();
    for (std::size_t index = 0; index < actions_.size(); ++index) {
        auto button = UIButton::create();
        button->setTitle(actions_[index].title, UIControlState::Normal);
        button->setTitleColor(UIColor::white(), UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFont(15));
        button->setBackgroundColor(backgroundOf(actions_[index]));
        button->addTarget(UIControlEvents::TouchUpInside, [weakSelf, index] {
            auto self = std::static_pointer_cast<TableRowActionsView>(weakSelf.lock());
            if (self && self->choose_)
                self->choose_(self->actions_[index]);
        });
        addSubview(button);
        buttons_.push_back(button);
    }
}

CGFloat TableRowActionsView::preferredWidth() const
{
    CGFloat width = 0;
    for (const auto& button : buttons_)
        width += std::max(minimumButtonWidth, button->titleLabel()->intrinsicContentSize().width + 2 * titlePadding);
    return width;
}

void TableRowActionsView::layoutSubviews()
{
    // The first action sits at the right edge, the others to its left.
    CGFloat right = bounds().width();
    for (const auto& button : buttons_) {
        const CGFloat width = std::max(minimumButtonWidth, button->titleLabel()->intrinsicContentSize().width + 2 * titlePadding);
        button->setFrame({right - width, 0, width, bounds().height()});
        right -= width;
    }
}
