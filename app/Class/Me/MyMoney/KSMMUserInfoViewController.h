#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Variable.h"

class Error;
class KSMMUserIInfoChooseBankView;
class MMMenuButton;
class MMValidWindow;
class NSLayoutConstraint;
class UIButton;
class UITextField;

// The payout accounts "我的银行卡" / "我的支付宝": a bank-card panel and an Alipay panel behind two
// tabs. With no account bound yet, the user enters name, ID number and account (a card with its
// bank) and confirms with a code by SMS or WeChat; once an account is bound (or just bound), name
// and ID number are locked in both panels and a save changes the account without a code. Made from
// the interface file "KSMMUserInfoViewController" (the plain initialiser loads it too); openers set
// isCard (false for the Alipay panel) and, when they have it, bindInfo. Returns nothing.
class KSMMUserInfoViewController : public MMBaseViewController {
public:
    static constexpr const char* interfaceName = "KSMMUserInfoViewController";
    // The code type of payout accounts, for both channels.
    static constexpr int payoutCodeType = 6;

    KSMMUserInfoViewController();
    static void registerInterface();

    // True shows the bank-card panel, false the Alipay panel.
    rx::Variable<bool> isCard { true };
    // An account is bound: name and ID number locked, saves without a code. Never turns back.
    rx::Variable<bool> isUpdate { false };
    rx::Variable<JSON> userInfo { JSON::null() };
    // The user's phone and WeChat binding; the screen asks for it again and replaces it.
    JSON bindInfo = JSON::null();
    std::string bankId;
    JSON card = JSON::null();
    JSON alipay = JSON::null();
    std::shared_ptr<KSMMUserIInfoChooseBankView> bankView;

    std::weak_ptr<MMMenuButton> cardMenuButton;
    std::weak_ptr<UIView> cardBackView;
    std::weak_ptr<UITextField> userNameTextField;
    std::weak_ptr<UITextField> userIdTextField;
    std::weak_ptr<UITextField> cardNumberTextField;
    std::weak_ptr<UIButton> cardAddressButton;
    std::weak_ptr<UIButton> updateButton;
    std::weak_ptr<NSLayoutConstraint> cardUpdateViewConstraint;
    std::weak_ptr<MMMenuButton> alipauMenuButton;
    std::weak_ptr<UIView> alipayBackView;
    std::weak_ptr<UITextField> aliUserNameTextField;
    std::weak_ptr<UITextField> aliUserIdTextField;
    std::weak_ptr<UITextField> alipayAccountTextField;
    std::weak_ptr<NSLayoutConstraint> updateViewConstraint;
    std::weak_ptr<UIButton> alipayUpdateButton;

    void setupUI() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;

    virtual void bindActions();
    virtual void loadBindInfo();
    virtual void applyWithdrawInfo(const JSON& information);
    virtual void switchPanel(bool card);
    virtual void showBoundAccounts(bool update);
    // Puts the name and ID number into both panels and locks them.
    virtual void fillIdentity(const std::string& name, const std::string& idNumber);
    virtual void showBankChooser();
    virtual void bankDidChoose(const JSON& bank);
    void cardUpdateButtonClick();
    void alipayUpdateButtonClick();
    virtual void bindCard();
    virtual void bindAlipay();
    // 15 or 18 characters, ASCII digits but for a last "x" or "X"; anything not empty in update mode.
    virtual bool isValidIdNumber(const std::string& text) const;
    // A phone or WeChat is bound to receive the code; else the user is asked to bind one (false).
    virtual bool checkBinding();
    virtual void cardCodeDidEnter(const std::shared_ptr<MMValidWindow>& window, int channel, const std::string& code);
    virtual void alipayCodeDidEnter(const std::shared_ptr<MMValidWindow>& window, int channel, const std::string& code);
    virtual void setWithdrawInfo(int withdrawTo, const std::string& accountName, const std::string& idNo,
        const std::string& bankCardNumber, const std::string& bankIdentifier, const std::string& checkCode,
        int checkType, const std::shared_ptr<MMValidWindow>& window);
    virtual void withdrawInfoDidSet(int withdrawTo, const std::string& accountName, const std::string& idNo,
        const std::string& bankCardNumber);
    virtual void withdrawInfoDidFail(const std::shared_ptr<MMValidWindow>& window, const std::string& message);
    // Changes the account without a code; a save while one is on its way does nothing.
    virtual void editBankCard(int withdrawTo, const std::string& accountName, const std::string& bankCardNumber,
        const std::string& bankIdentifier);

private:
    void loadWithdrawInfo();
    // Whether the accounts are known; when their request failed, asks again instead.
    bool accountsKnown();
    using CodeEntered = void (KSMMUserInfoViewController::*)(const std::shared_ptr<MMValidWindow>&, int, const std::string&);
    void openCodeWindow(CodeEntered entered);
    // What is wrong with the holder's name or ID number, which both account kinds check first.
    std::optional<std::string> holderProblem(
        const std::weak_ptr<UITextField>& name, const std::weak_ptr<UITextField>& idNumber) const;
    // Shows the first problem (the binding information missing is the last one looked for), or
    // checks the binding and asks for the code, which `entered` hears.
    void bindUnless(std::optional<std::string> problem, CodeEntered entered);
    // Whether a field still holds the account number the server showed (never sent back).
    static bool showsServerNumber(const std::weak_ptr<UITextField>& field, const std::optional<std::string>& shown);

    enum class Accounts { loading, known, failed };
    rx::DisposeBag bag_;
    Accounts accounts_ = Accounts::loading;
    std::uint64_t accountsLoad_ = 0;
    bool editing_ = false;
    // The account numbers the server showed in the fields, until the user's own replace them.
    std::optional<std::string> shownCardNumber_;
    std::optional<std::string> shownAlipayAccount_;
};
