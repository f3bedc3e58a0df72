#include "platform/rx/AppSubscriptionBag.h"

namespace rx {

DisposeBag& appSubscriptionBag()
{
    // Never destroyed: its subscriptions last until the process ends, and disposing them during
    // exit would run their closures' destructors after other globals they touch may be gone.
    static DisposeBag* const bag = new DisposeBag();
    return *bag;
}

} // namespace rx
