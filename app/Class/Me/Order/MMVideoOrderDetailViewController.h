#pragma once

#include <memory>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"

class UIButton;
class UIImageView;
class UILabel;

// The phone-recharge (isMobilie) or video-membership order detail "订单详情", made with its plain
// initialiser; the opener sets `isMobilie` and gives `orderNo` the order number before showing
// it. It shows the order ("/api/Card/getChargeOrderInfo" or "/api/FilmMember/GetFmOrderInfo"):
// number, phone number or goods, quantity, amount, status with its picture and reason, and
// "立即支付" while the order awaits payment, which opens the cashier for the order's kind; a
// payment reported by the cashier loads the order again. A video order whose codes are ready
// (status 2) opens the activation details instead, which take this screen's place.
class MMVideoOrderDetailViewController : public MMBaseViewController {
public:
    static constexpr const char* interfaceName = "MMVideoOrderDetailViewController";
    // Statuses: awaiting payment; a video order's codes delivered.
    static constexpr int awaitingPayment = 0;
    static constexpr int videoCodesReady = 2;

    MMVideoOrderDetailViewController();
    static void registerInterface();

    // The last order shown.
    JSON data = JSON::null();
    rx::BehaviorRelay<std::string> orderNo { std::string() };
    bool isMobilie = false;
    std::weak_ptr<UILabel> orderNoLabel;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> numberLabel;
    std::weak_ptr<UILabel> moneyLabel;
    std::weak_ptr<UIImageView> statuImage;
    std::weak_ptr<UILabel> statusLabel;
    std::weak_ptr<UILabel> statusResLabel;
    std::weak_ptr<UIButton> payButton;
    std::weak_ptr<UILabel> orderNoNameLabel;
    std::weak_ptr<UILabel> titleNameLabel;
    std::weak_ptr<UILabel> numberNameLabel;
    std::weak_ptr<UILabel> moneyNameLabel;

    virtual void loadVideoOrder();
    virtual void loadPhoneOrder();
    virtual void showOrder();
    // The pay button: the order's payment data, then its cashier.
    virtual void payOrder();
    // The request of the order's kind.
    void loadOrder();

    void setupUI() override;
    void bindViewModel() override;
    void viewDidLoad() override;

private:
    void load(const std::string& endpoint);
    // The status picture, and whether the pay button shows (none: it stays as it is).
    void showStatus(int status);
    rx::DisposeBag bag_;
};
