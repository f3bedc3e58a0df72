#pragma once

#include <memory>

#include "app/Class/Me/Order/OrderDetail/AccountDetail/AccountOrderPage.h"

class NSLayoutConstraint;

// The page of a paid game-account order whose trade has not started: the four steps (the second,
// the check of the account data, lit once it is done), the status line, the verification block
// once the check is done, the order's facts and the agent who handles the trade with the button
// that copies the agent's QQ number. Made from the interface file of its class name by the
// game-account order centre, which fills `data`.
class MMAccountOrderPayedViewController : public AccountOrderPage {
public:
    static constexpr const char* interfaceName = "MMAccountOrderPayedViewController";
    static void registerInterface();

    MMAccountOrderPayedViewController();

    std::weak_ptr<UILabel> l2;
    std::weak_ptr<UIView> l2Line;
    std::weak_ptr<UILabel> l2DesLabel;
    std::weak_ptr<UILabel> l1;
    std::weak_ptr<UILabel> l3;
    std::weak_ptr<UILabel> l4;
    std::weak_ptr<NSLayoutConstraint> contentWidth;
    std::weak_ptr<UIView> contentView;
    std::weak_ptr<UILabel> statusLabel;
    std::weak_ptr<UIView> verBackView;
    std::weak_ptr<UILabel> verResultLabel;
    // The two alternative places of the facts: under the status line, or under the verification
    // block; the one with the higher priority holds.
    std::weak_ptr<NSLayoutConstraint> isHiddenC;
    std::weak_ptr<NSLayoutConstraint> isNoHiddenC;
    std::weak_ptr<UILabel> QQLabel;
    std::weak_ptr<UIButton> copyButton;

    void setupUI() override;
    void bindViewModel() override;
    // Shows the record in `data`.
    void showOrder();
};
