#pragma once

#include <functional>
#include <memory>

#include "app/Class/Buy/Pay/MMPayViewModel.h"
#include "app/Class/Buy/Pay/PaymentScreen.h"

class NSLayoutConstraint;
class UIButton;
class UILabel;
class UIView;

// The cashier for orders paid with the balance, the points, Alipay or WeChat, titled "收银台".
// Made from its interface file; the opener sets viewModel->model (the getPayOrderInfo reply's
// data) and viewModel->type (the order kind it asked with), and callBack where it wants to hear
// whether the order was paid, then shows it. The view model drives what the screen shows and
// pays; the screen holds the outlets, the pay buttons and the way back.
//
// While it is on top the back swipe is off, so the back button (which reports the paid flag) is
// the only way back. When another screen covers it, it takes itself out of the navigation stack, so
// going back from the payment result never returns to a cashier.
class MMPayViewController : public PaymentScreen {
public:
    static constexpr const char* interfaceName = "MMPayViewController";
    static constexpr double pointsDeductionRowHeight = 45;

    MMPayViewController();
    static std::shared_ptr<MMPayViewController> create();
    static void registerInterface();

    // True once the order has been paid (before the result page shows), else the paid flag when
    // the user goes back.
    std::function<void(bool paid)> callBack;
    std::weak_ptr<NSLayoutConstraint> wxBackViewHeight;
    std::weak_ptr<UIView> wxBackView;
    std::weak_ptr<UILabel> moneyLabel;
    std::weak_ptr<UILabel> myMoneyLabel;
    std::weak_ptr<UIButton> useMoneyButton;
    std::weak_ptr<UILabel> userMoneyLabel;
    std::weak_ptr<UILabel> usePayMoneyLabel;
    std::weak_ptr<UIButton> aliPayButton;
    std::weak_ptr<UIButton> wxPayButton;
    std::weak_ptr<UILabel> useKZuanLabel;
    std::weak_ptr<UIButton> useKzuanButton;
    std::weak_ptr<UIView> useKZuanBackView;
    std::weak_ptr<NSLayoutConstraint> useKZuanLineHeight;
    std::weak_ptr<NSLayoutConstraint> useKZuanBackViewHeight;
    std::weak_ptr<UILabel> kzuanLabel;
    std::weak_ptr<NSLayoutConstraint> kzuanBackViewHeight;
    std::weak_ptr<UIView> kzuanBackView;
    // The outside payment, set by the view model; the pay buttons call it with their channel.
    std::function<void(int channel)> paycallBack;
    const std::shared_ptr<MMPayViewModel> viewModel;

    // The back button: tells the opener whether the order was paid, then goes back.
    void popBack() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void alipay();
    void wxpay();
    void payChannelTapped(int channel);

protected:
    // After the disappearing step: the first cashier of the stack leaves it.
    void removeFromNavigationStack() override;

};
