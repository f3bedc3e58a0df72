#pragma once

#include "platform/rx/DisposeBag.h"

namespace rx {

// The one app-wide bag, for subscriptions meant to last as long as the app. Made on first use
// (safe to reach first from any thread; inserting is main-thread only) and never emptied. Its
// subscriptions should name their owner (subscribeWeak, bind, ownedBy): the bag drops those whose
// owner is gone, so it does not grow with every screen that was opened and closed.
DisposeBag& appSubscriptionBag();

} // namespace rx
