#include "platform/ui/UINavigationItem.h"

#include "platform/ui/UIBarButtonItem.h"

namespace {

UINavigationItem::Items single(std::shared_ptr<UIBarButtonItem> item)
{
    if (!item)
        return {};
    return {std::move(item)};
}

} // namespace

void UINavigationItem::setTitle(const std::optional<std::string>& title)
{
    title_ = title;
    changed();
}

void UINavigationItem::setTitleView(std::shared_ptr<UIView> view)
{
    titleView_ = std::move(view);
    changed();
}

void UINavigationItem::setLeftBarButtonItems(Items items)
{
    leftItems_ = std::move(items);
    changed();
}

std::shared_ptr<UIBarButtonItem> UINavigationItem::leftBarButtonItem() const
{
    return leftItems_.empty() ? nullptr : leftItems_.front();
}

void UINavigationItem::setLeftBarButtonItem(std::shared_ptr<UIBarButtonItem> item) { setLeftBarButtonItems(single(std::move(item))); }

void UINavigationItem::setRightBarButtonItems(Items items)
{
    rightItems_ = std::move(items);
    changed();
}

std::shared_ptr<UIBarButtonItem> UINavigationItem::rightBarButtonItem() const
{
    return rightItems_.empty() ? nullptr : rightItems_.front();
}

void UINavigationItem::setRightBarButtonItem(std::shared_ptr<UIBarButtonItem> item) { setRightBarButtonItems(single(std::move(item))); }

void UINavigationItem::setHidesBackButton(bool hides)
{
    hidesBackButton_ = hides;
    changed();
}

void UINavigationItem::setBackButtonTitle(const std::optional<std::string>& title)
{
    backButtonTitle_ = title;
    changed();
}

void UINavigationItem::changed()
{
    if (changeHandler_)
        changeHandler_();
}
