#pragma once

#include <memory>

#include "app/Class/Me/Order/OrderList/OrderRowCell.h"

// The row of the buyer's order lists (bought goods, phone recharges, game cards): the order number
// ("sequence" for card orders) with a copy button, the title, the amount ("totalPrice", else
// "price"), the status, the trade tag (寄, 保, or 账 for a game account) and, by the row's flags,
// the buttons 提取资料 (10007), 立即支付 (10001), 确认收货 and 未收到货 (10002, 10003), 服务不错 and
// 感觉不爽 (10004, 10005) and 查看同类商品 (10006), from the right. Built by the interface file
// "MMBuyOrderTableViewCell" (also its reuse identifier).
class MMBuyOrderTableViewCell : public OrderRowCell {
public:
    static constexpr const char* interfaceName = "MMBuyOrderTableViewCell";
    static void registerInterface();

    explicit MMBuyOrderTableViewCell(const CGRect& frame = CGRectZero);

    std::weak_ptr<UIImageView> messageImageView;

    void configure() override;
    std::shared_ptr<UIImageView> messageMark() const override { return messageImageView.lock(); }
    // Puts the shown order number on the pasteboard and says so.
    void copyOrderNoButton();
};
