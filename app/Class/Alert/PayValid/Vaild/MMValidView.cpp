/*
 * Runs the verification panel's own controls. It styles the channel switch for the current channel
 * and decides which send button shows. It turns keypad taps into digits for the code boxes and
 * forwards close, send and switch taps to the window's callbacks. validType is only read here; the
 * window changes it through changeCallBack before the restyle.
 */
#include "app/Class/Alert/PayValid/Vaild/MMValidView.h"

#include "app/Class/Alert/PayValid/Vaild/MMPassWordView.h"
#include "app/Expand/ButtonHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIWindow.h"

namespace {

constexpr double switchImageSpacing = 10;
constexpr const char* unavailableSuffix = "未绑定,暂不可使用";

} // namespace

MMValidView::MMValidView(const CGRect& frame)
    : UIView(frame)
{
}

void MMValidView::configure()
{
    auto change = changeButton.lock();
    // The switch leaves its initial selected state only when both channels are bound. Otherwise
    // every tap on it ends in the toast below.
    if (change && isBindWX && isBindPhone) {
        change->setSelected(false);
        change->setBackgroundColor(UIColor::white());
    }
    refreshChannel();
    if (change) {
        // The insets are measured on the button's laid-out image and title.
        change->layoutIfNeeded();
        layoutImageAboveTitle(*change, switchImageSpacing);
    }
}

void MMValidView::doneButtonClick()
{
    auto change = changeButton.lock();
    if (change && change->isSelected()) {
        // The toast belongs on the window, over the dimmed screen.
        const std::shared_ptr<UIView> host = window() ? std::static_pointer_cast<UIView>(window()) : sharedView();
        // The channel name in the toast is chosen by isBindPhone.
        showMessage(*host, std::string(isBindPhone ? "微信" : "手机") + unavailableSuffix, 1.0);
        return;
    }
    // The callback switches validType first, so refreshChannel below styles the new channel.
    if (const auto switchChannel = changeCallBack)
        switchChannel();
    refreshChannel();
}

void MMValidView::refreshChannel()
{
    const bool onPhone = validType == phoneChannel;
    if (auto change = changeButton.lock()) {
        change->setTitle(onPhone ? "微信" : "手机", UIControlState::Normal);
        change->setImage(UIImage::named(onPhone ? "kb-wx-select" : "kb-mobile-select"), UIControlState::Normal);
        change->setImage(UIImage::named(onPhone ? "kb-wx" : "kb-mobile"), UIControlState::Selected);
    }
    if (auto button = sendButton.lock())
        button->setHidden(!onPhone);
    if (auto button = wxSendButton.lock())
        button->setHidden(onPhone);
}

void MMValidView::keyboardClick(const UIButton& key)
{
    auto boxes = passWordView.lock();
    if (!boxes)
        return;
    if (key.tag() == zeroKeyTag)
        boxes->insertText("0");
    else if (key.tag() >= firstDigitKeyTag && key.tag() < firstDigitKeyTag + 9)
        boxes->insertText(std::to_string(key.tag() - firstDigitKeyTag + 1));
}

void MMValidView::sendCodeClick()
{
    if (const auto send = sendCallBack)
        send();
}

void MMValidView::hiddenVaildView()
{
    if (const auto hide = hideCallBack)
        hide();
}

void MMValidView::deleteButtonClick()
{
    if (auto boxes = passWordView.lock())
        boxes->deleteBackward();
}
