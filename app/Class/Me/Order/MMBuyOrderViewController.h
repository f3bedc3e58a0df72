#pragma once

#include "app/Expand/MMPlaceholderViewController.h"

// The list of bought goods' orders, a page of the order centre. Its list belongs to the
// order-centre issue; the payment result's back action looks for it on the navigation stack.
class MMBuyOrderViewController : public MMPlaceholderViewController {
public:
    MMBuyOrderViewController()
        : MMPlaceholderViewController("我买的商品")
    {
    }
};
