#pragma once

#include <memory>

#include "app/Class/Me/Order/OrderDetail/AccountDetail/AccountOrderPage.h"
#include "platform/rx/Unit.h"

class UIImageView;

// The page of a game-account order that failed or is not paid: the status as a picture
// ("detail_" + the status) and in words, the order's facts and, when the server allows it, the
// button that pays again through the cashier. Made from the interface file of its class name by
// the game-account order centre, which fills `data` and reloads the order on `updateSignal`.
class MMAccountOrderFailViewController : public AccountOrderPage {
public:
    static constexpr const char* interfaceName = "MMAccountOrderFailViewController";
    static void registerInterface();

    MMAccountOrderFailViewController();

    // Raised when the cashier reports the order paid.
    rx::PublishSubject<rx::Unit> updateSignal;
    std::weak_ptr<UILabel> statusLabel;
    std::weak_ptr<UIImageView> imageView;
    std::weak_ptr<UIButton> buyButton;

    void viewDidLoad() override;
    void bindViewModel() override;
    // The pay-again button.
    void buttonClick();
    // Shows the record in `data`.
    void showOrder();
    // Asks for the order's payment data (type "1", not the mall) and opens the cashier it calls
    // for; a cashier that reports the order paid raises updateSignal.
    void payAgain();
};
