#pragma once

#include "app/Expand/MMPlaceholderViewController.h"

// The wallet screen; needs no input. Its content belongs to the wallet issue.
class MMMyMoneyViewController : public MMPlaceholderViewController {
public:
    MMMyMoneyViewController()
        : MMPlaceholderViewController("我的资金")
    {
    }
};
