#pragma once

#include "app/Expand/MMPlaceholderViewController.h"

// The certification application screen. Its steps belong to the certification issue.
class MMApplyViewController : public MMPlaceholderViewController {
public:
    MMApplyViewController()
        : MMPlaceholderViewController("认证申请")
    {
    }

    // When true the screen goes on to its application step by itself once the account has loaded.
    bool isPush = false;
};
