#pragma once

#include <string>

#include "app/Expand/MMPlaceholderViewController.h"
#include "platform/rx/BehaviorRelay.h"

// The page with a bought game account's data, made with its plain initialiser; the opener gives it
// the order number through `orderNo` before showing it. Its content belongs to the account-order
// issue.
class MMAccountOrderGetViewController : public MMPlaceholderViewController {
public:
    MMAccountOrderGetViewController()
        : MMPlaceholderViewController("提取资料")
    {
    }

    rx::BehaviorRelay<std::string> orderNo { std::string() };
};
