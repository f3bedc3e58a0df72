#include "app/Expand/BadgeHelpers.h"

#include "app/Class/Root/MMTabBarViewController.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"

void setTabBadgeHidden(bool hidden)
{
    const auto keyWindow = UIApplication::shared().keyWindow();
    if (!keyWindow)
        return;
    const auto tabBar = std::dynamic_pointer_cast<MMTabBarViewController>(keyWindow->rootViewController());
    if (!tabBar)
        return;
    if (const auto badge = tabBar->badgeView())
        badge->setHidden(hidden);
}

void showTabBadge()
{
    setTabBadgeHidden(false);
}

void hideTabBadge()
{
    setTabBadgeHidden(true);
}
