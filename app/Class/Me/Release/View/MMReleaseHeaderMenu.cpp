/*
 * Registers the status menu's interface file, binding each tab's outlet name to its button field,
 * and forwards selectIndex to the base menu's selectButton.
 */
#include "app/Class/Me/Release/View/MMReleaseHeaderMenu.h"

MMReleaseHeaderMenu::MMReleaseHeaderMenu(const CGRect& frame)
    : StatusMenuView(frame)
{
}

void MMReleaseHeaderMenu::registerInterface()
{
    registerMenuWithOutlets<MMReleaseHeaderMenu>(interfaceName, {
        { "全部", &MMReleaseHeaderMenu::全部 },
        { "上架中", &MMReleaseHeaderMenu::上架中 },
        { "已上架", &MMReleaseHeaderMenu::已上架 },
        { "已售完", &MMReleaseHeaderMenu::已售完 },
        { "审核失败", &MMReleaseHeaderMenu::审核失败 },
    });
}

void MMReleaseHeaderMenu::selectIndex(int index)
{
    selectButton(index);
}
