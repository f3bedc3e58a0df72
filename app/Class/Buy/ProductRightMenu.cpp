#include "app/Class/Buy/ProductRightMenu.h"

#include "app/Class/Alert/MMNavRightMenuWindow.h"
#include "app/Class/Buy/ProductScreenHelpers.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "app/Expand/CustomerServiceHelpers.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

namespace {

constexpr std::size_t sellTabIndex = 2;
constexpr std::size_t meTabIndex = 3;

} // namespace

void showProductRightMenu(const std::shared_ptr<UIViewController>& screen, ProductRightMenuActions actions)
{
    std::weak_ptr<UIViewController> weakScreen = screen;
    MMNavRightMenuWindow::show(
        [weakScreen, actions = std::move(actions)](bool picked, const std::string&, int index) {
            if (picked)
                handleProductRightMenuChoice(weakScreen.lock(), index, actions);
        },
        productRightMenuItems());
}

void handleProductRightMenuChoice(const std::shared_ptr<UIViewController>& screen, int index,
    const ProductRightMenuActions& actions)
{
    switch (index) {
    case static_cast<int>(ProductRightMenuRow::cart):
        if (actions.openCart)
            actions.openCart();
        return;
    case static_cast<int>(ProductRightMenuRow::buy):
        if (actions.backToBuying)
            actions.backToBuying();
        return;
    case static_cast<int>(ProductRightMenuRow::sell):
        selectRootTab(sellTabIndex);
        return;
    case static_cast<int>(ProductRightMenuRow::me):
        selectRootTab(meTabIndex);
        return;
    case static_cast<int>(ProductRightMenuRow::customerService):
        openCustomerServiceChat(screen ? screen->navigationController() : nullptr);
        return;
    default:
        return;
    }
}

void selectRootTab(std::size_t index)
{
    auto window = UIApplication::shared().keyWindow();
    auto tabs = window ? std::dynamic_pointer_cast<MMTabBarViewController>(window->rootViewController()) : nullptr;
    if (tabs)
        tabs->setSelectedIndex(index);
}
