#pragma once

#include "app/Expand/MMPlaceholderViewController.h"

// The recharge centre. Its pages belong to the recharge issue.
class MMReaCenterViewController : public MMPlaceholderViewController {
public:
    MMReaCenterViewController()
        : MMPlaceholderViewController("充值中心")
    {
    }

    // The page selected first: 0 game cards, 1 video memberships, 2 phone credit.
    int index = 0;
};
