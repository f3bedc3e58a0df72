/*
 * Sends the user to the sell tab of the root tab bar, first popping `navigation` to its root
 * without animation. It does nothing unless the key window's root controller is that tab bar.
 */
#include "app/Class/Me/Apply/Apply/LeadToSelling.h"

#include "app/Class/Buy/ProductRightMenu.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

void leadToSelling(const std::shared_ptr<UINavigationController>& navigation)
{
    auto window = UIApplication::shared().keyWindow();
    if (!window || !std::dynamic_pointer_cast<MMTabBarViewController>(window->rootViewController()))
        return;
    if (navigation)
        navigation->popToRootViewControllerAnimated(false);
    selectRootTab(MMTabBarViewController::sellTabIndex);
}
