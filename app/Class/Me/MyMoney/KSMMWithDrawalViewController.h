#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Variable.h"
#include "platform/ui/UITextFieldDelegate.h"

class Error;
class MMMenuButton;
class NSLayoutConstraint;
class UIButton;
class UILabel;
class UITextField;
class UIColor;

// The withdrawal "提现": money from the balance to the bound bank card or Alipay account, chosen
// by two tabs. Every appearance asks for the withdrawal information (bound accounts, balance,
// arrival times) and clears the amounts; the fee and the amount that arrives are previewed for the
// typed amount, panel and arrival time; the application, once its checks pass, opens the
// withdrawal's detail. Without an account of a kind the screen leads to the account binding, with
// one to its change. Made from the interface file "KSMMWithDrawalViewController"; no inputs.
class KSMMWithDrawalViewController : public MMBaseViewController, public UITextFieldDelegate {
public:
    static constexpr const char* interfaceName = "KSMMWithDrawalViewController";
    // The bank id of the Alipay row of the arrival times.
    static constexpr std::int64_t kAlipayBankId = 9;
    // The server's status for an account that must be completed first.
    static constexpr std::int64_t incompleteAccountStatus = -32;

    KSMMWithDrawalViewController();
    static void registerInterface();
    // The background of the chosen arrival button.
    static const UIColor& arrivalChosenColor();

    // The last withdrawal information.
    rx::Variable<JSON> datas { JSON::null() };
    // An account of the kind is bound (turned on by the information, never off).
    bool isCard = false;
    bool isAlipay = false;
    // The arrival-time texts of the Alipay row and of the bank rows.
    std::string aliTime;
    std::string cardTime;
    // The completion alert of status -32 was shown on this screen.
    bool isShow = false;

    std::weak_ptr<MMMenuButton> cardMenuButton;
    std::weak_ptr<UIView> carBackView;
    std::weak_ptr<NSLayoutConstraint> cardTopCinstraint;
    std::weak_ptr<UILabel> cardNameLabel;
    std::weak_ptr<UILabel> cardNumberLabel;
    std::weak_ptr<UILabel> cardBankNameLabel;
    std::weak_ptr<UITextField> cardMoneyTextField;
    std::weak_ptr<UIButton> cardUpdateButton;
    std::weak_ptr<UIButton> cardAllButton;
    std::weak_ptr<MMMenuButton> alipayMenuButton;
    std::weak_ptr<UIView> alipayBackView;
    std::weak_ptr<NSLayoutConstraint> alipayTopConstraint;
    std::weak_ptr<UILabel> alipayNameLabel;
    std::weak_ptr<UILabel> alipayNumberLabel;
    std::weak_ptr<UITextField> alipayMoneyTextField;
    std::weak_ptr<UIButton> alipayAllButton;
    std::weak_ptr<UIButton> alipayUpdateButton;
    std::weak_ptr<UILabel> useMoneyLabel;
    std::weak_ptr<UILabel> sxMoneyLabel;
    std::weak_ptr<UILabel> sjMoneyLabel;
    std::weak_ptr<UIButton> doneButton;
    std::weak_ptr<UIButton> afterButton;
    std::weak_ptr<UIButton> nowButton;

    void setupUI() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    bool textFieldShouldChangeCharactersInRange(UITextField& field, NSRange range, const std::string& replacement) override;
    bool textFieldShouldEndEditing(UITextField& field) override;

    // The actions of the interface file.
    void cardMenuButtonClick(UIButton& sender);
    void alipayMenuButtonClick(UIButton& sender);
    void nowButtonClick(UIButton& sender);
    void afterButtonClick(UIButton& sender);
    void allButtonClick();
    // Checks and applies; a tap while an application is on its way does nothing.
    void withDrawalButtonClick();
    void cardEditButtonClick();
    void alipayButtonClick();

    virtual void loadWithdrawInfo();
    virtual void applyWithdrawInfo();
    virtual void bindWithdrawInfo();
    // The fee preview of the visible amount, sent as the application would send it (two
    // decimals) when it reads as an amount; only the latest preview's reply is shown.
    virtual void requestWithdrawCharge();
    virtual void showCardPanel(UIButton& sender);
    virtual void showAlipayPanel(UIButton& sender);
    virtual void selectArrivalTime(UIButton& chosen, UIButton& other);
    virtual void openWithdrawDetail(const std::string& tradeNo);
    virtual void openAccountEditor();
    virtual void openAlipayEditor();

private:
    bool alipayPanelActive() const;
    // Shows the panel of the kind, its arrival time, with its tab selected, and previews its fee.
    void showPanel(UIButton& sender, bool alipay);
    // "1" while the later arrival is chosen, else "2".
    int toAccountTime() const;
    void withdrawInfoDidFail(const Error& error, const std::string& message);
    void applyWithdrawal(int withdrawTo, const std::string& money);
    // Offers to complete a missing account; true when one was missing.
    bool offerMissingAccount(bool bound, const std::string& message, void (KSMMWithDrawalViewController::*open)());
    rx::DisposeBag bag_;
    std::uint64_t infoLoad_ = 0;
    std::uint64_t chargeQuestion_ = 0;
    bool applying_ = false;
};
