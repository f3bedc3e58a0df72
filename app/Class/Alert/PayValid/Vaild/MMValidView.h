#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UIView.h"

class MMPassWordView;
class UIButton;
class UILabel;

// The panel of the verification-code window, from the interface file "MMValidView": where the
// code goes (the channel line), the status line, the six code boxes, the send buttons of the SMS
// and the WeChat channel (one shown at a time), the channel switch, the close button and a digit
// keypad. The window owns the panel and answers its three callbacks.
//
// The channel switch starts selected, which means the other channel cannot be used; configure()
// clears that when both channels are bound.
class MMValidView : public UIView {
public:
    static constexpr const char* interfaceName = "MMValidView";
    // Tags of the keypad's keys: 10001...10009 type 1...9, 10010 types 0, 10011 is blank.
    static constexpr int firstDigitKeyTag = 10001;
    static constexpr int zeroKeyTag = 10010;
    static constexpr int blankKeyTag = 10011;
    static constexpr int phoneChannel = 1;
    static constexpr int weChatChannel = 2;
    // The panel's height as its interface file lays it out.
    static constexpr double panelHeight = 420;

    explicit MMValidView(const CGRect& frame = CGRectZero);
    static void registerInterface();

    bool isBindWX = true;
    bool isBindPhone = true;
    bool isDefaultPhone = true;
    int validType = phoneChannel;
    std::function<void()> hideCallBack;
    std::function<void()> sendCallBack;
    std::function<void()> changeCallBack;

    std::weak_ptr<UILabel> sendStatusLabel;
    std::weak_ptr<UILabel> validStatusLabel;
    std::weak_ptr<MMPassWordView> passWordView;
    std::weak_ptr<UIButton> sendButton;
    std::weak_ptr<UIButton> wxSendButton;
    std::weak_ptr<UIButton> changeButton;

    // Opens the switch when both channels are bound, styles it for the current channel and
    // puts its image above its title.
    virtual void configure();
    // The channel switch: a toast on the window when only one channel can be used, else the
    // window's changeCallBack and a restyle for the new channel.
    virtual void doneButtonClick();
    // Shows the send button of the current channel and offers the other channel on the switch.
    virtual void refreshChannel();
    // A keypad key: its digit goes into the boxes; the blank key does nothing.
    virtual void keyboardClick(const UIButton& key);
    void sendCodeClick();
    void hiddenVaildView();
    void deleteButtonClick();
};
