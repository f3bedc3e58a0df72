#pragma once

#include <memory>
#include <string>

#include "app/Class/Home/ReaCenter/RechargeOrderRoad.h"
#include "platform/foundation/Decimal.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"

class MMVideoFillInfoViewController;

// The video-membership order's state and requests: the product (its information and the largest
// quantity), the quantity within 1 and that largest, the remark, the total, and the order road.
class MMVideoFillInfoViewModel : public std::enable_shared_from_this<MMVideoFillInfoViewModel> {
public:
    // The product number; set by the opener.
    rx::BehaviorRelay<std::string> commodityNo { std::string() };
    std::weak_ptr<MMVideoFillInfoViewController> vc;
    // The largest quantity as the server sent it (read as an integer; 0 until it arrives).
    JSON maxCount = JSON::null();
    rx::BehaviorRelay<int> number { 1 };
    rx::BehaviorRelay<std::string> remark { std::string() };

    virtual ~MMVideoFillInfoViewModel() = default;

    virtual void setup();

    // Asks for the product's information and its largest quantity.
    void loadCommodity(const std::string& commodityNo);
    void decreaseNumber();
    void increaseNumber();
    // The total for `count` pieces of the product `info`: "price" each below "wholesaleminnum"
    // pieces, "wholesaleprice" each from there on.
    static Decimal totalFor(const JSON& info, int count);
    std::string updateTotal(int count) const;
    void createFmOrder();

private:
    JSON productInfo() const;

    rx::DisposeBag disposeBag_;
    RechargeOrderRoad orderRoad_;
};
