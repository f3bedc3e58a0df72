#include "app/Expand/NavigationBarHairline.h"

#include "platform/ui/UINavigationBar.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

std::shared_ptr<UIView> navigationBarHairline(UIViewController& screen)
{
    auto navigation = screen.navigationController();
    auto bar = navigation ? navigation->navigationBar() : nullptr;
    if (!bar || bar->subviews().empty())
        return nullptr;
    const auto& background = bar->subviews().front();
    return background->subviews().empty() ? nullptr : background->subviews().front();
}
