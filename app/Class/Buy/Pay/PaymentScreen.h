#pragma once

#include <optional>
#include <string>

#include "app/Class/Buy/Pay/PaymentSteps.h"
#include "app/Expand/MMBaseViewController.h"

// What the two cashiers and the payment result share as screens: while one is shown the back
// swipe is off (the back button tells the opener how the payment ended), and when another screen
// covers it, it takes itself out of the navigation stack, so going back never returns to it.
class PaymentScreen : public MMBaseViewController {
public:
    using MMBaseViewController::MMBaseViewController;

    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

protected:
    // Takes the first screen of this kind out of the navigation stack (nothing when it is gone
    // already, as after a pop).
    virtual void removeFromNavigationStack() = 0;

private:
    PaymentSteps::BackSwipeBlocker backSwipe_;
};
