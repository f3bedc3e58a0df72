/*
 * Registers the builder of the fund-record tab menu. buildMenu has StatusMenuView add five tab
 * buttons in title order, then points each named weak member at `buttons` by index. The title list
 * and the indexes 0 to 4 must stay in step.
 */
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListHeaderViewMenu.h"

#include "app/Expand/MMMenuButton.h"
#include "platform/ui/InterfaceRegistry.h"

namespace {

InterfaceRegistry::Objects buildMenu(const std::shared_ptr<UIResponder>&)
{
    auto menu = UIView::make<MMMoneyListHeaderViewMenu>(CGRect { 0, 0, 375, MMMoneyListHeaderViewMenu::height });
    StatusMenuView::addTabButtons(menu, { "全部", "充值", "提现", "购买", "出售" });
    menu->全部 = menu->buttons[0];
    menu->充值 = menu->buttons[1];
    menu->提现 = menu->buttons[2];
    menu->购买 = menu->buttons[3];
    menu->出售 = menu->buttons[4];
    return { menu };
}

} // namespace

MMMoneyListHeaderViewMenu::MMMoneyListHeaderViewMenu(const CGRect& frame)
    : StatusMenuView(frame)
{
}

void MMMoneyListHeaderViewMenu::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildMenu);
}
