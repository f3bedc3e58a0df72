#include "app/Expand/AnchorNavigation.h"

#include "platform/ui/UINavigationController.h"

void popToNearestAnchor(UIViewController& screen, const std::function<bool(const UIViewController&)>& isAnchor)
{
    const auto navigation = screen.navigationController();
    if (!navigation)
        return;
    const auto stack = navigation->viewControllers();
    for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry) {
        if (*entry && entry->get() != &screen && isAnchor(**entry)) {
            navigation->popToViewController(*entry, true);
            return;
        }
    }
    navigation->popViewControllerAnimated(true);
}
