#pragma once

#include <string>

#include "app/Expand/MMPlaceholderViewController.h"
#include "platform/rx/BehaviorRelay.h"

// The phone-recharge (isMobilie) or video-membership order detail, made with its plain
// initialiser; it shows the order whose number `orderNo` receives. Its content belongs to the
// order-detail issue.
class MMVideoOrderDetailViewController : public MMPlaceholderViewController {
public:
    MMVideoOrderDetailViewController()
        : MMPlaceholderViewController("订单详情")
    {
    }

    bool isMobilie = false;
    rx::BehaviorRelay<std::string> orderNo { std::string() };
};
