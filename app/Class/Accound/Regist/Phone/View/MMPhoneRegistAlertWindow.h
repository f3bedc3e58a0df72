#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UIWindow.h"

class DispatchSourceTimer;
class UIImageView;
class UILabel;

// The window that confirms a registration: the whole screen dimmed, a card with a picture,
// "恭喜您注册成功" and a three-second countdown ("3s后返回", "2s后返回", ...), after which the window
// hides itself and calls its owner back, once.
//
// Made visible (not as the key window) over the main screen's bounds with its timer scheduled but
// suspended: the owner resumes `timer` to start the countdown, sets callBack, and keeps the window
// until the callback, which drops it. Make it with UIView::make<MMPhoneRegistAlertWindow>(frame).
class MMPhoneRegistAlertWindow : public UIWindow {
public:
    static constexpr int countdownSeconds = 3;

    explicit MMPhoneRegistAlertWindow(const CGRect& frame);
    void didCreate() override;

    std::shared_ptr<UIView> backView;
    std::shared_ptr<UIImageView> image;
    std::shared_ptr<UILabel> showLabel;
    std::shared_ptr<UILabel> timeLabel;
    std::shared_ptr<DispatchSourceTimer> timer;
    std::function<void()> callBack;

protected:
    virtual void setupTimer();
    virtual void setupTimeLabel();
    virtual void setupShowLabel();
    virtual void setupImage();
    virtual void setupBackView();

private:
    // One second of the countdown, on the main queue.
    void tick();
    // Seconds left plus one: the first tick, at once, shows the full count.
    int counter_ = countdownSeconds + 1;
};
