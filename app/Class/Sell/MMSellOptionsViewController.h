#pragma once

#include "app/Expand/MMBaseViewController.h"

// The sell tab's first screen, tab 2 ("我要卖"). Made by the tab bar by class name with the
// plain initialiser; it takes no inputs. Its game and option pages belong to the selling work.
class MMSellOptionsViewController : public MMBaseViewController {
public:
    MMSellOptionsViewController() = default;
};
