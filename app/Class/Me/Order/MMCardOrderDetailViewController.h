#pragma once

#include <string>

#include "app/Expand/MMPlaceholderViewController.h"
#include "platform/rx/BehaviorRelay.h"

// The top-up card order detail, made with its plain initialiser; it shows the order whose number
// `orderNo` receives. Its content belongs to the order-detail issue.
class MMCardOrderDetailViewController : public MMPlaceholderViewController {
public:
    MMCardOrderDetailViewController()
        : MMPlaceholderViewController("订单详情")
    {
    }

    rx::BehaviorRelay<std::string> orderNo { std::string() };
};
