#include "platform/ui/UIApplication.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/TapReach.h"
#include "platform/ui/UIApplicationDelegate.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// The scheme of a URL text, lower-cased ("" when there is none).
std::string schemeOf(const std::string& url)
{
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0)
        return {};
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return {};
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

// The back key does what a tap on the responder's control would do, so only while one would be
// taken.
bool answersBackKey(UIResponder& responder)
{
    const auto control = responder.backKeyControl();
    return control && wouldTakeTap(*control) && responder.accessibilityPerformEscape();
}

// Asks the subviews front to back, then the view, then the controller whose view it is.
bool escapeThrough(UIView& view)
{
    if (!view.takesTouches())
        return false;
    // A copy: an answer may take views away.
    const auto subviews = view.subviews();
    for (auto subview = subviews.rbegin(); subview != subviews.rend(); ++subview)
        if (escapeThrough(**subview))
            return true;
    if (answersBackKey(view))
        return true;
    const auto controller = view.viewControllerResponder();
    return controller && answersBackKey(*controller);
}

} // namespace

UIApplication& UIApplication::shared()
{
    static std::shared_ptr<UIApplication> application(new UIApplication());
    return *application;
}

std::vector<std::shared_ptr<UIWindow>> UIApplication::windows() const
{
    auto ordered = visibleWindows_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->windowLevel() < b->windowLevel(); });
    return ordered;
}

void UIApplication::windowDidShow(const std::shared_ptr<UIWindow>& window)
{
    // Showing again brings the window in front of its level.
    windowDidHide(window.get());
    visibleWindows_.push_back(window);
}

void UIApplication::windowDidHide(const UIWindow* window)
{
    if (keyWindow_.lock().get() == window)
        keyWindow_.reset();
    std::erase_if(visibleWindows_, [window](const auto& w) { return w.get() == window; });
}

void UIApplication::windowDidBecomeKey(const std::shared_ptr<UIWindow>& window) { keyWindow_ = window; }

bool UIApplication::canOpenURL(const std::string& url) const
{
    if (canOpen_)
        return canOpen_(url);
    const std::string scheme = schemeOf(url);
    return scheme == "http" || scheme == "https" || schemeHandlers_.contains(scheme);
}

bool UIApplication::openURL(const std::string& url)
{
    if (!canOpenURL(url))
        return false;
    openedURLs_.push_back(url);
    if (const auto handler = schemeHandlers_.find(schemeOf(url)); handler != schemeHandlers_.end())
        DispatchQueue::main().async([open = handler->second, url] { open(url); });
    return true;
}

void UIApplication::setSchemeHandler(const std::string& scheme, std::function<void(const std::string& url)> open)
{
    if (open)
        schemeHandlers_[scheme] = std::move(open);
    else
        schemeHandlers_.erase(scheme);
}

std::shared_ptr<UIWindow> UIApplication::windowAt(CGPoint screenPoint, std::shared_ptr<UIView>& hitView) const
{
    const auto ordered = windows();
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        const auto& window = *it;
        if (window->isHidden())
            continue;
        if (auto hit = window->hitTest(window->convertPointFromScreen(screenPoint), nullptr)) {
            hitView = hit;
            return window;
        }
    }
    return nullptr;
}

std::shared_ptr<UIView> UIApplication::hitTest(CGPoint screenPoint) const
{
    std::shared_ptr<UIView> hitView;
    windowAt(screenPoint, hitView);
    return hitView;
}

void UIApplication::sendTouch(UITouchPhase phase, CGPoint screenPoint)
{
    const double now = Clock::current().now();
    if (phase == UITouchPhase::Began) {
        if (activeTouch_)
            sendTouch(UITouchPhase::Cancelled, activeTouch_->screenLocation());
        std::shared_ptr<UIView> hitView;
        auto window = windowAt(screenPoint, hitView);
        if (!window)
            return;
        auto touch = std::make_shared<UITouch>(screenPoint, now);
        touch->setView(hitView);
        touch->setWindow(window);
        const bool repeated = lastTapTime_ >= 0 && now - lastTapTime_ <= UITapGestureRecognizer::maximumTapInterval &&
                              std::hypot(screenPoint.x - lastTapLocation_.x, screenPoint.y - lastTapLocation_.y) <=
                                  UITapGestureRecognizer::allowableMovement;
        touch->setTapCount(repeated ? lastTapCount_ + 1 : 1);
        activeTouch_ = touch;
        window->sendEvent(UIEvent({touch}, now));
        return;
    }
    if (!activeTouch_ || phase == UITouchPhase::Stationary)
        return;
    const auto touch = activeTouch_;
    touch->update(phase, screenPoint, now);
    const bool finished = phase == UITouchPhase::Ended || phase == UITouchPhase::Cancelled;
    if (finished) {
        activeTouch_.reset();
        lastTapTime_ = phase == UITouchPhase::Ended ? now : -1;
        lastTapLocation_ = screenPoint;
        lastTapCount_ = touch->tapCount();
    }
    if (auto window = touch->window())
        window->sendEvent(UIEvent({touch}, now));
}

bool UIApplication::performEscape()
{
    const auto ordered = windows();
    // Taps are judged on the frames the next drawing shows (a screen just pushed has its back
    // button placed).
    for (const auto& window : ordered)
        window->layoutIfNeeded();
    for (auto window = ordered.rbegin(); window != ordered.rend(); ++window)
        if ((*window)->takesTouches())
            return escapeThrough(**window);
    return false;
}

void UIApplication::resetForTesting()
{
    if (activeTouch_)
        sendTouch(UITouchPhase::Cancelled, activeTouch_->screenLocation());
    const auto shown = visibleWindows_;
    for (const auto& window : shown)
        window->setHidden(true);
    visibleWindows_.clear();
    keyWindow_.reset();
    delegate_.reset();
    badgeNumber_ = 0;
    canOpen_ = nullptr;
    schemeHandlers_.clear();
    openedURLs_.clear();
    lastTapTime_ = -1;
    lastTapCount_ = 0;
}
