#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIColor.h"
#include "platform/ui/UIWindow.h"

// The verification-code window over everything: the user gets a code by SMS (channel 1) or WeChat
// (channel 2) and types it; the opener checks it and hides the window when it passes.
//
// The code boxes, the channel switch and the sending of codes belong to the checkout issue; this
// window holds what it is opened with, passes an entered code on, and closes on a tap so a user is
// never stuck under it.
class MMValidWindow : public UIWindow {
public:
    static constexpr int phoneChannel = 1;
    static constexpr int weChatChannel = 2;

    using CallBack = std::function<void(MMValidWindow& window, int channel, const std::string& code)>;

    // Opens the window, visible at once without becoming the key window, on the phone channel when
    // isDefaultPhone, else on the WeChat channel.
    static std::shared_ptr<MMValidWindow> show(int wxtype, int phonetype, const std::string& mobile,
        const std::string& wxNick, CallBack callBack, bool isBindWX, bool isBindPhone, bool isDefaultPhone,
        bool isHiddenByValid, const std::string& orderNo);

    explicit MMValidWindow(const CGRect& frame);

    // A complete code was entered: touches stop on this window and the key window while it is
    // checked, and callBack hears the current channel and the code.
    void enterCode(const std::string& code);
    // Re-enables touches on this window and the key window; the window stays open.
    void endVerifying();
    // Shows a text in the window's status line.
    void setValidStatus(const std::string& text, const UIColor& color);

    // Called by the opener after it has hidden the window on success.
    std::function<void()> closeCallBack;
    CallBack callBack;

    int wxtype = 0;
    int phonetype = 0;
    std::string mobile;
    std::string wxNick;
    bool isBindWX = false;
    bool isBindPhone = false;
    bool isDefaultPhone = false;
    bool isHiddenByValid = false;
    std::string orderNo;
    int channel = weChatChannel;
    std::string validStatus;
    UIColor validStatusColor = UIColor::black();

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;

private:
    void setTouchesEnabled(bool enabled);
};
