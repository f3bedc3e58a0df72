#include "app/Class/Buy/BuyTabAccess.h"

#include "app/Class/Buy/MMBuyOptionsViewController.h"
#include "app/Class/Root/MMNavigationViewController.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"

std::optional<BuyTabAccess> BuyTabAccess::reachable()
{
    auto window = UIApplication::shared().keyWindow();
    auto tabBar = window ? std::dynamic_pointer_cast<MMTabBarViewController>(window->rootViewController()) : nullptr;
    if (!tabBar)
        return std::nullopt;
    const auto& tabs = tabBar->childViewControllers();
    if (tabs.size() <= MMTabBarViewController::buyTabIndex)
        return std::nullopt;
    auto navigation = std::dynamic_pointer_cast<MMNavigationViewController>(tabs[MMTabBarViewController::buyTabIndex]);
    auto screen = navigation ? std::dynamic_pointer_cast<MMBuyOptionsViewController>(navigation->topViewController())
                             : nullptr;
    if (!screen)
        return std::nullopt;
    return BuyTabAccess { tabBar, screen };
}

void BuyTabAccess::select() const
{
    tabBar->setSelectedIndex(MMTabBarViewController::buyTabIndex);
}
