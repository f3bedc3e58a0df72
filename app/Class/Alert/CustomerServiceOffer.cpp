#include "app/Class/Alert/CustomerServiceOffer.h"

#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "app/Expand/CustomerServiceHelpers.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"

bool offerCustomerService(const std::string& message, const std::shared_ptr<UINavigationController>& navigationController)
{
    const bool contact = MMLoginAlertWindow::confirm(message, "联系客服", "取消");
    if (contact && navigationController)
        openCustomerServiceChat(navigationController);
    return contact;
}

std::shared_ptr<UINavigationController> selectedTabNavigationController()
{
    const auto window = UIApplication::shared().keyWindow();
    const auto tabBar = window ? std::dynamic_pointer_cast<MMTabBarViewController>(window->rootViewController()) : nullptr;
    return tabBar ? std::dynamic_pointer_cast<UINavigationController>(tabBar->selectedViewController()) : nullptr;
}
