/*
 * Turns the back swipe off while a payment screen shows; when it disappears, the screen leaves the
 * stack and the swipe comes back.
 */
#include "app/Class/Buy/Pay/PaymentScreen.h"

void PaymentScreen::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    backSwipe_.block(navigationController());
    placeBelowNavigationBarBeforeSystem11();
}

void PaymentScreen::viewWillDisappear(bool animated)
{
    MMBaseViewController::viewWillDisappear(animated);
    removeFromNavigationStack();
    backSwipe_.release();
}
