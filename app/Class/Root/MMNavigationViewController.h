#pragma once

#include <memory>

#include "platform/ui/UINavigationController.h"

// The navigation controller of each tab. It gives every navigation bar of the app the theme's
// look, and hides the tab bar for every screen pushed above a tab's root.
class MMNavigationViewController : public UINavigationController {
public:
    static std::shared_ptr<MMNavigationViewController> create(std::shared_ptr<UIViewController> root);
    explicit MMNavigationViewController(std::shared_ptr<UIViewController> root);

    void viewDidLoad() override;
    void pushViewController(std::shared_ptr<UIViewController> controller, bool animated) override;
};
