#pragma once

#include "app/Expand/MMBaseViewController.h"

// The Me screen, tab 3 ("我的KS"). Made by the tab bar by class name with the plain initialiser;
// it takes no inputs. Each time it comes on screen it reloads the user's balances and details.
class MMMeViewController : public MMBaseViewController {
public:
    MMMeViewController() = default;

    void viewWillAppear(bool animated) override;
};
