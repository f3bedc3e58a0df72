#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/Decimal.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/UITableViewCell.h"

class UIButton;
class UILabel;

// The Me page's user row: settings and message buttons (with the unread dot), the avatar and the
// user id (or "请登录" for a guest), the small advertisement, and the balance, deposit and points.
// It follows the session's values by itself from the moment it is loaded, so a login or logout
// anywhere shows at once, without the table reloading. Built by the interface file
// "MMMeUserInfoTableViewCell" (also its reuse identifier).
class MMMeUserInfoTableViewCell : public UITableViewCell {
public:
    static constexpr const char* interfaceName = "MMMeUserInfoTableViewCell";

    explicit MMMeUserInfoTableViewCell(const CGRect& frame = CGRectZero);
    static void registerInterface();

    // The Me page's advertisement data; set by the table before each use.
    JSON model = JSON::null();
    std::weak_ptr<UIButton> settingButton;
    std::weak_ptr<UIButton> messageButton;
    std::weak_ptr<UIView> bdageView;
    std::weak_ptr<UIButton> 广告Button;
    std::function<void()> userCallBack;
    std::function<void()> setCallBack;
    std::function<void()> messCallBack;
    std::function<void(const JSON& advertisement)> advertisingCallBack;
    std::weak_ptr<UIButton> userNameButton;
    std::weak_ptr<UIButton> userImageButton;
    std::weak_ptr<UILabel> KZuanLabel;
    std::weak_ptr<UILabel> depositLabel;
    std::weak_ptr<UILabel> moneyLabel;

    // Shows the "personalLittle" picture of `model`, or hides the advertisement when there is none
    // or its address is no URL.
    virtual void setupAdvertisement();
    // The avatar or the name: settings for a user, the login screen for a guest.
    virtual void userClick(UIButton& sender);
    void settingClick();
    void messageClick();
    void 广告Click();

    void showLoginState(bool isLogin);
    void showUserName();
    // "¥" and the amount with two decimals.
    static std::string yuanText(const Decimal& amount);

    void awakeFromNib() override;

private:
    rx::DisposeBag bag_;
};
