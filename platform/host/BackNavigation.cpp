#include "platform/host/BackNavigation.h"

#include "platform/ui/UIApplication.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UIWindow.h"

std::shared_ptr<UINavigationController> BackNavigation::visibleNavigationController()
{
    const auto window = UIApplication::shared().keyWindow();
    auto controller = window ? window->rootViewController() : nullptr;
    while (controller) {
        if (auto presented = controller->presentedViewController()) {
            controller = presented;
        } else if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(controller)) {
            controller = tabs->selectedViewController();
        } else if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(controller)) {
            // A controller presented from inside the stack is in front of the stack.
            const auto top = navigation->topViewController();
            if (top && top->presentedViewController())
                controller = top->presentedViewController();
            else
                return navigation;
        } else {
            return nullptr;
        }
    }
    return nullptr;
}

bool BackNavigation::goBack()
{
    const auto navigation = visibleNavigationController();
    if (!navigation || navigation->viewControllers().size() < 2)
        return false;
    // An overlay window in front (a menu, a picker, a picture viewer) belongs to the screen under
    // it: going back would leave the overlay over a screen that is no longer there.
    const auto windows = UIApplication::shared().windows();
    const auto screenWindow = navigation->viewIfLoaded() ? navigation->viewIfLoaded()->window() : nullptr;
    if (!windows.empty() && windows.back() != screenWindow)
        return false;
    const auto gesture = navigation->interactivePopGestureRecognizer();
    if (!gesture || !gesture->isEnabled())
        return false;
    if (const auto delegate = gesture->delegate(); delegate && !delegate->gestureRecognizerShouldBegin(*gesture))
        return false;
    return navigation->popViewControllerAnimated(true) != nullptr;
}
