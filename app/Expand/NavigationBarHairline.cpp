#include "app/Expand/NavigationBarHairline.h"

#include "platform/ui/UINavigationBar.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

void setNavigationBarHairlineHidden(UIViewController& screen, bool hidden)
{
    auto navigation = screen.navigationController();
    auto bar = navigation ? navigation->navigationBar() : nullptr;
    if (!bar || bar->subviews().empty())
        return;
    const auto& background = bar->subviews().front();
    if (!background->subviews().empty())
        background->subviews().front()->setHidden(hidden);
}
