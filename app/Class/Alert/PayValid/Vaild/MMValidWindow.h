#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Class/Alert/PayValid/Vaild/MMPassWordDelete.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIWindow.h"

class Error;
class MMValidView;

// The verification-code window over everything: it sends a six-digit code to the signed-in user
// by SMS (channel 1) or WeChat (channel 2) at once, says where the code went, lets the user switch
// channel and resend after 60 seconds, takes the digits from its keypad and hands itself, the
// channel and the code to the opener. The opener checks the code with its own request and then
// ends the window: endVerifying() and a red status to let the user try again, or close() /
// dismiss() when the check passed.
//
// show() returns at once; the window stays alive while it is visible without anyone holding it.
// A closed window is hidden for good; every verification shows a new one. The window never runs a
// loop of its own, so closing it stops none: a blocking window waiting meanwhile keeps waiting.
class MMValidWindow : public UIWindow, public MMPassWordDelete {
public:
    static constexpr int phoneChannel = 1;
    static constexpr int weChatChannel = 2;
    static constexpr int resendSeconds = 60;

    using CallBack = std::function<void(const std::shared_ptr<MMValidWindow>& window, int channel, const std::string& code)>;

    // Opens the window on the phone channel when isDefaultPhone, else on the WeChat channel, and
    // asks the server for the first code there. wxtype and phonetype are the code types sent with
    // the WeChat and the SMS request; orderNo goes with every code request (empty when none).
    static std::shared_ptr<MMValidWindow> show(int wxtype, int phonetype, const std::string& mobile,
        const std::string& wxNick, CallBack callBack, bool isBindWX, bool isBindPhone, bool isDefaultPhone,
        bool isHiddenByValid, const std::string& orderNo);

    // A visible window of the screen's size at the alert level (not the key window) with its
    // panel; make it with UIView::make<MMValidWindow>(frame).
    explicit MMValidWindow(const CGRect& frame);
    void didCreate() override;

    CallBack callBack;
    // Called when the window closes through close() (the user's close, a tap outside the panel,
    // the customer-service offer, an opener's close), not through dismiss().
    std::function<void()> closeCallBack;
    std::shared_ptr<MMValidView> valid;
    int wxtype = 0;
    int phonetype = 0;
    std::string mobile;
    std::string wxNick;
    std::string orderNo;
    bool isHiddenByValid = true;
    int validType = phoneChannel;

    // The status line under the code boxes.
    virtual void setValidStatus(const std::string& text, const UIColor& color);
    // Back from checking: touches on again for this window and the key window, the boxes' outline
    // stopped; the digits stay.
    virtual void endVerifying();
    // Asks the server for a code on the current channel; the channel's send button counts down
    // 60 seconds after a success.
    virtual void sendCode();
    // Closes the window, then asks whether to contact customer service about `message`.
    virtual void closeWithServiceOffer(const std::string& message);
    // Touches on again and the window hidden for good; closeCallBack is not called.
    void dismiss();
    // dismiss(), then closeCallBack.
    void close();
    bool isClosed() const { return closed_; }

    // The channel line: where the code goes on the current channel.
    void showChannelHint();
    void switchChannel();
    // The six digits are in: touches off while the opener checks, "验证中,请稍后...", callBack.
    void submitCode(const std::string& code);

    std::optional<bool> passwordDidInputWithPwView(MMPassWordView&) override { return false; }
    void passwordCancelWithText(const std::string& text) override { submitCode(text); }

    // A touch outside the panel closes the window.
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key is the close button (not while verifying, when the window takes no touches).
    bool accessibilityPerformEscape() override;

protected:
    virtual void setupContentView();

private:
    std::shared_ptr<MMValidWindow> sharedWindow();
    void setTouchesEnabled(bool enabled);
    void codeRequestDidFail(const Error& error, const std::string& message);
    bool closed_ = false;
};
