#pragma once

#include <memory>

#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderStatusTableViewCell.h"

// The status row of an order awaiting delivery: the status picture and title, the trade position
// ("tradePosition") and the description ("leftTimes" followed by "statusName1") read as HTML, so
// the server's colours and line breaks show; no script runs and nothing is fetched. A text the
// reader refuses leaves the description as it was. Built by the interface file
// "MMOrderFHStatusTableViewCell" (also its reuse identifier).
class MMOrderFHStatusTableViewCell : public MMOrderStatusTableViewCell {
public:
    static constexpr const char* interfaceName = "MMOrderFHStatusTableViewCell";
    // The address also leaves room for its caption.
    static constexpr CGFloat addressWidthInset = 201;

    explicit MMOrderFHStatusTableViewCell(const CGRect& frame = CGRectZero);
    static void registerInterface();

    std::weak_ptr<UILabel> statusAddressLabel;

    void updateContent() override;
    void awakeFromNib() override;
};
