#pragma once

#include "app/Expand/MMPlaceholderViewController.h"

// The seller's listings screen; needs no input. Its list belongs to the listings issue.
class MMReleaseViewController : public MMPlaceholderViewController {
public:
    MMReleaseViewController()
        : MMPlaceholderViewController("我发布的商品")
    {
    }

    // Opened from the wallet's deposit alert: the listings that hold a deposit.
    bool isFilter = false;
};
