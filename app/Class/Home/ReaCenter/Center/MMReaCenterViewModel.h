#pragma once

#include <memory>

class MMReaCenterViewController;

// The recharge centre's model: it only knows its screen. The first page is the screen's own
// `index`, never this one's.
class MMReaCenterViewModel {
public:
    std::weak_ptr<MMReaCenterViewController> vc;
    int index = 0;
};
