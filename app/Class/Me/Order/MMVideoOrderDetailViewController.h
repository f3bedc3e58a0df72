#pragma once

#include <string>

#include "app/Expand/MMPlaceholderViewController.h"
#include "platform/rx/BehaviorRelay.h"

// The video-membership and phone-credit order detail, made with its plain initialiser; the opener
// sets isMobilie and then gives the order number to `orderNo`. The detail belongs to the
// order-detail issue.
class MMVideoOrderDetailViewController : public MMPlaceholderViewController {
public:
    MMVideoOrderDetailViewController()
        : MMPlaceholderViewController("订单详情")
    {
    }

    // False: a video-membership order; true: a phone order.
    bool isMobilie = false;
    rx::BehaviorRelay<std::string> orderNo { std::string() };
};
