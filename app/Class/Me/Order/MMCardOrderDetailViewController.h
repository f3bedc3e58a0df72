#pragma once

#include <memory>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"

class NSLayoutConstraint;
class UIButton;
class UIImageView;
class UILabel;

// The game top-up card order detail "订单详情", made with its plain initialiser; the opener gives
// `orderNo` the card order's number (its "sequence") before showing it. It shows the order from
// "/api/Card/getCardOrderInfo": number, game account, area, goods, quantity, amount and status
// with its picture, and while the order awaits payment (status 2) "立即支付", which opens the
// cashier for a card order; a payment reported by the cashier loads the order again.
class MMCardOrderDetailViewController : public MMBaseViewController {
public:
    static constexpr const char* interfaceName = "MMCardOrderDetailViewController";
    // The status of a card order that awaits payment.
    static constexpr int awaitingPayment = 2;

    MMCardOrderDetailViewController();
    static void registerInterface();
    // The status picture of a card order's status.
    static std::string statusImageName(int status);

    // The last order shown.
    JSON data = JSON::null();
    rx::BehaviorRelay<std::string> orderNo { std::string() };
    std::weak_ptr<NSLayoutConstraint> contentWidth;
    std::weak_ptr<UILabel> orderNoLabel;
    std::weak_ptr<UILabel> AccountLabel;
    std::weak_ptr<UILabel> areaLabel;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> numberLabel;
    std::weak_ptr<UILabel> moneyLabel;
    std::weak_ptr<UIImageView> statuImage;
    std::weak_ptr<UILabel> statusLabel;
    std::weak_ptr<UIButton> payButton;

    virtual void loadOrder();
    virtual void showOrder();
    // The pay button: the order's payment data, then its cashier.
    virtual void payOrder();

    void setupUI() override;
    void bindViewModel() override;
    void viewDidLoad() override;

private:
    rx::DisposeBag bag_;
};
