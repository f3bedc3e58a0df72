#pragma once

#include <memory>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "platform/foundation/JSON.h"

class MMValidWindow;
class UISwitch;

// The page "指纹支付": one switch that turns fingerprint payment on or off for the signed-in user
// on the server. Turning it on asks for a verification code (SMS or WeChat, in the code window) and
// shows on only once the server has accepted it; turning it off asks nothing. The wallet opens it
// with the current setting (`isOpen`) and the user's binding information (`bindInfo`).
class MMTouchIdViewController : public MMBaseViewController {
public:
    static constexpr const char* interfaceName = "MMTouchIdViewController";
    // The code type of switching fingerprint payment on, by either channel.
    static constexpr int kOpenCodeType = 55;

    MMTouchIdViewController();
    static void registerInterface();

    // Whether fingerprint payment is on as the page opens.
    bool isOpen = false;
    // "isBindWeChat", "isBindMobile", "mobile", "weChatNick"; null when the wallet has none.
    JSON bindInfo = JSON::null();
    std::weak_ptr<UISwitch> switchControler;

    // The switch's action (it has already moved).
    virtual void click();
    virtual void beginOpen();
    // The code window's answer: the channel (1 SMS, 2 WeChat) and the code.
    virtual void openFingerprintPay(const std::shared_ptr<MMValidWindow>& window, int channel, const std::string& code);
    virtual void closeFingerprintPay();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setSwitchOn(bool on);
};
