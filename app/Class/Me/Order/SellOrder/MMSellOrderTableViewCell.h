#pragma once

#include <memory>

#include "app/Class/Me/Order/OrderList/OrderRowCell.h"

// The row of the sold-goods list: the order number, title, amount ("totalPrice"), status, the
// trade tag (寄 or 保) and, by the row's flags, the seller's buttons 开始发货 (10001, "ifShowFh"),
// 服务不错 and 感觉不爽 (10002, 10003, "ifShowZan") and 查看转款时间 (10004, "ifShowYszk"), from the
// right. Built by the interface file "MMSellOrderTableViewCell" (also its reuse identifier).
class MMSellOrderTableViewCell : public OrderRowCell {
public:
    static constexpr const char* interfaceName = "MMSellOrderTableViewCell";
    static void registerInterface();

    explicit MMSellOrderTableViewCell(const CGRect& frame = CGRectZero);

    std::weak_ptr<UIImageView> orderMessageImageView;

    void configure() override;
    std::shared_ptr<UIImageView> messageMark() const override { return orderMessageImageView.lock(); }
};
