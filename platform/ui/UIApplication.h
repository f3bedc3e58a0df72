#pragma once

#include "platform/ui/UIResponder.h"
#include "platform/ui/UITouch.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class UIApplicationDelegate;
class UIWindow;

// The running program: its windows, the key window, touch delivery and system requests (opening
// URLs, the icon badge). One per process; the end of the responder chain.
class UIApplication : public UIResponder {
public:
    static UIApplication& shared();

    // Windows alive and visible, back to front.
    std::vector<std::shared_ptr<UIWindow>> windows() const;
    std::shared_ptr<UIWindow> keyWindow() const { return keyWindow_.lock(); }

    std::shared_ptr<UIApplicationDelegate> delegate() const { return delegate_; }
    void setDelegate(const std::shared_ptr<UIApplicationDelegate>& delegate) { delegate_ = delegate; }
    int applicationIconBadgeNumber() const { return badgeNumber_; }
    void setApplicationIconBadgeNumber(int number) { badgeNumber_ = number; }

    // Asks the system to open a URL: recorded, and answered by the can-open rule. A URL of a
    // scheme some installed app handles goes to that app on a later turn of the main queue.
    bool openURL(const std::string& url);
    bool canOpenURL(const std::string& url) const;
    // The rule canOpenURL and openURL follow; by default http and https URLs can be opened, and
    // those of the schemes installed apps handle.
    void setCanOpenURLHandler(std::function<bool(const std::string&)> handler) { canOpen_ = std::move(handler); }
    // Installs an app that opens the URLs of `scheme` (lower case); an empty handler removes it.
    void setSchemeHandler(const std::string& scheme, std::function<void(const std::string& url)> open);
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }

    // A single finger at a point of the screen. Began hit-tests the visible windows front to back
    // (higher level first, later shown first within a level); the rest follow that touch.
    void sendTouch(UITouchPhase phase, CGPoint screenPoint);
    // The touch in progress, if any.
    std::shared_ptr<UITouch> activeTouch() const { return activeTouch_; }
    // The view a touch beginning at the screen point would go to, if any.
    std::shared_ptr<UIView> hitTest(CGPoint screenPoint) const;

    // The back key (Escape, a mouse's back button, a back swipe): only the frontmost window that
    // takes touches is asked, so nothing behind a pop-up window moves. Its views answer front to
    // back (accessibilityPerformEscape), subviews before their view and a controller's view before
    // the controller, so a pop-up laid over a screen closes before the screen goes back. A
    // responder is asked only while a tap on its backKeyControl would be taken (no HUD over it,
    // enabled), so a busy pop-up or screen does nothing. True when one answered.
    bool performEscape();

    // Forgets windows, opened URLs, badge, delegate and rules (tests start from scratch).
    void resetForTesting();

    // --- Used by windows ---
    void windowDidShow(const std::shared_ptr<UIWindow>& window);
    void windowDidHide(const UIWindow* window);
    void windowDidBecomeKey(const std::shared_ptr<UIWindow>& window);

private:
    UIApplication() = default;
    std::shared_ptr<UIWindow> windowAt(CGPoint screenPoint, std::shared_ptr<UIView>& hitView) const;
    std::vector<std::shared_ptr<UIWindow>> visibleWindows_;
    std::weak_ptr<UIWindow> keyWindow_;
    std::shared_ptr<UIApplicationDelegate> delegate_;
    int badgeNumber_ = 0;
    std::function<bool(const std::string&)> canOpen_;
    std::map<std::string, std::function<void(const std::string&)>> schemeHandlers_;
    std::vector<std::string> openedURLs_;
    std::shared_ptr<UITouch> activeTouch_;
    // Where and when the last touch ended, to count repeated taps.
    CGPoint lastTapLocation_;
    double lastTapTime_ = -1;
    int lastTapCount_ = 0;
};
