#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class UILabel;

// The order route's header: "订单编号" with the order number and "商品名称" with the goods title.
// Built by the interface file "KSMMOrderRouteTableHeaderView" (its first object).
class KSMMOrderRouteTableHeaderView : public UIView {
public:
    static constexpr const char* interfaceName = "KSMMOrderRouteTableHeaderView";

    explicit KSMMOrderRouteTableHeaderView(const CGRect& frame = CGRectZero);
    static void registerInterface();

    std::weak_ptr<UILabel> OrderNoLabel;
    std::weak_ptr<UILabel> titleLabel;
};
