#pragma once

#include "app/Expand/MMPlaceholderViewController.h"

// The withdrawal screen; no inputs.
class KSMMWithDrawalViewController : public MMPlaceholderViewController {
public:
    KSMMWithDrawalViewController()
        : MMPlaceholderViewController("提现")
    {
    }
};
