#pragma once

#include "platform/ui/UIView.h"

#include <functional>
#include <memory>

class TouchDelivery;
class UIViewController;

using UIWindowLevel = CGFloat;
inline constexpr UIWindowLevel UIWindowLevelNormal = 0;
inline constexpr UIWindowLevel UIWindowLevelStatusBar = 1000;
inline constexpr UIWindowLevel UIWindowLevelAlert = 2000;

// A top-level view on the screen. Its frame is in screen coordinates. A window is listed by the
// application while it is visible, which keeps it alive without another owner; hiding it lets it
// go. Windows are ordered by level, and within a level the one shown last is in front.
class UIWindow : public UIView {
public:
    // A window over the whole screen.
    static std::shared_ptr<UIWindow> create();
    static std::shared_ptr<UIWindow> create(const CGRect& frame);
    explicit UIWindow(const CGRect& frame);
    ~UIWindow() override;

    UIWindowLevel windowLevel() const { return windowLevel_; }
    void setWindowLevel(UIWindowLevel level);

    // Shows the window (in front of its level) and makes it the key window.
    void makeKeyAndVisible();
    void makeKeyWindow();
    bool isKeyWindow() const;
    // Showing a window puts it in front of the others of its level without making it key.
    void setHidden(bool hidden) override;

    std::shared_ptr<UIViewController> rootViewController() const { return rootViewController_; }
    void setRootViewController(const std::shared_ptr<UIViewController>& controller);
    // Installs the controller's view; the controller layer provides it (see setRootViewControllerHook).
    virtual void rootViewControllerDidChange(const std::shared_ptr<UIViewController>& previous);
    // What every window does when its root controller changes (put the controller's view in).
    static void setRootViewControllerHook(
        std::function<void(UIWindow&, const std::shared_ptr<UIViewController>& previous)> hook);

    std::shared_ptr<UIResponder> firstResponder() const { return firstResponder_.lock(); }
    // Takes the focus away whether or not the responder agrees (endEditing with force).
    void clearFirstResponder();
    // Delivers a touch event along the responder chains of its touches (recognisers first).
    void sendEvent(const UIEvent& event);

    std::shared_ptr<UIResponder> nextResponder() const override;
    std::shared_ptr<UIWindow> responderWindow() const override;

private:
    friend class UIResponder;
    void setFirstResponder(const std::shared_ptr<UIResponder>& responder) { firstResponder_ = responder; }
    UIWindowLevel windowLevel_ = UIWindowLevelNormal;
    std::shared_ptr<UIViewController> rootViewController_;
    std::weak_ptr<UIResponder> firstResponder_;
    std::shared_ptr<TouchDelivery> touchDelivery_;
};
