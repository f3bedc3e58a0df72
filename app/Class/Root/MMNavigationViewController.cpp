#include "app/Class/Root/MMNavigationViewController.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/UINavigationBar.h"

std::shared_ptr<MMNavigationViewController> MMNavigationViewController::create(std::shared_ptr<UIViewController> root)
{
    return std::make_shared<MMNavigationViewController>(std::move(root));
}

MMNavigationViewController::MMNavigationViewController(std::shared_ptr<UIViewController> root)
    : UINavigationController(root)
{
    // A tab shows what its root screen sets on its tab item (title and images).
    if (root)
        setTabBarItem(root->tabBarItem());
}

void MMNavigationViewController::viewDidLoad()
{
    UINavigationController::viewDidLoad();
    // Through the app-wide appearance, so bars made anywhere later look the same.
    auto& appearance = UINavigationBar::appearance();
    appearance.barTintColor = kThemeBlueColor();
    appearance.tintColor = UIColor::white();
    TextAttributes titleAttributes;
    titleAttributes.foregroundColor = UIColor::white();
    appearance.titleTextAttributes = titleAttributes;
}

void MMNavigationViewController::pushViewController(std::shared_ptr<UIViewController> controller, bool animated)
{
    // viewControllers() first takes in a root given at construction, so the root itself is the one
    // push that finds the stack empty and keeps the tab bar.
    if (controller && !viewControllers().empty())
        controller->setHidesBottomBarWhenPushed(true);
    UINavigationController::pushViewController(std::move(controller), animated);
}
