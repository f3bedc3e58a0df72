#include "app/Class/Me/Release/View/MMReleaseHeaderMenu.h"

#include "app/Expand/MMMenuButton.h"
#include "platform/ui/InterfaceRegistry.h"

namespace {

InterfaceRegistry::Objects buildMenu(const std::shared_ptr<UIResponder>&)
{
    auto menu = UIView::make<MMReleaseHeaderMenu>(CGRect { 0, 0, 375, MMReleaseHeaderMenu::height });
    StatusMenuView::addTabButtons(menu, { "全部", "上架中", "已上架", "已售完", "审核失败" });
    menu->全部 = menu->buttons[0];
    menu->上架中 = menu->buttons[1];
    menu->已上架 = menu->buttons[2];
    menu->已售完 = menu->buttons[3];
    menu->审核失败 = menu->buttons[4];
    return { menu };
}

} // namespace

MMReleaseHeaderMenu::MMReleaseHeaderMenu(const CGRect& frame)
    : StatusMenuView(frame)
{
}

void MMReleaseHeaderMenu::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildMenu);
}

void MMReleaseHeaderMenu::selectIndex(int index)
{
    selectButton(index);
}
