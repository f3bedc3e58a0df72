#pragma once

#include <memory>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Variable.h"
#include "platform/ui/UITextFieldDelegate.h"

class NSLayoutConstraint;
class UIButton;
class UITextField;

// The balance top-up "充值": the user picks one of six preset amounts or types one, then taps the
// WeChat or the Alipay row; the amount is checked, the server makes a top-up order for it in cents
// and the matching payment service pays it. "充值成功" and, 0.35 s later, back to the screen
// before. Made from the interface file "KSMMRechargeViewController" (the plain initialiser loads it
// too); no inputs.
class KSMMRechargeViewController : public MMBaseViewController, public UITextFieldDelegate {
public:
    static constexpr const char* interfaceName = "KSMMRechargeViewController";
    static constexpr const char* payTypeAlipay = "13";
    static constexpr const char* payTypeWeChat = "14";
    static constexpr CGFloat weChatRowHeight = 45;
    static constexpr double successDelay = 0.35;

    KSMMRechargeViewController();
    static void registerInterface();

    // The preset buttons, each tagged with its amount in whole yuan.
    std::weak_ptr<UIButton> b5;
    std::weak_ptr<UIButton> b10;
    std::weak_ptr<UIButton> b50;
    std::weak_ptr<UIButton> b100;
    std::weak_ptr<UIButton> b1000;
    std::weak_ptr<UIButton> b500;
    std::weak_ptr<UITextField> textField;
    std::weak_ptr<UIView> wxpayView;
    std::weak_ptr<UIView> alipayView;
    // The amount in yuan as chosen or typed: what the payment uses.
    rx::Variable<std::string> moneyNumber { std::string("0") };
    std::weak_ptr<UIButton> selectedButton;
    std::weak_ptr<NSLayoutConstraint> wxViewHeight;

    void setupUI() override;
    void bindViewModel() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;

    // Chooses a preset.
    virtual void buttonClick(UIButton& button);
    virtual void createWXOrder();
    virtual void createAliOrder();
    bool textFieldShouldChangeCharactersInRange(UITextField& field, NSRange range, const std::string& replacement) override;

    // Checks the amount and asks for an order; "13" Alipay, "14" WeChat.
    virtual void createRechargeOrder(const std::string& payType);
    // Asks the server for the top-up order of `money` cents; a tap while one is being made does
    // nothing.
    virtual void requestRechargeOrder(const std::string& payType, const std::string& money);
    virtual void payWithAlipay(const JSON& data);
    virtual void payWithWeChat(const JSON& data);
    virtual void handleAlipayResult(const JSON& result);
    virtual void handleAggregatedPaymentResult(const JSON& result);

private:
    void bindAmountField();
    void amountFieldDidChange(const std::string& text);
    void finishPaid();
    rx::DisposeBag bag_;
    bool requestingOrder_ = false;
    bool paid_ = false;
};
