#include "platform/ui/UIWindow.h"

#include "platform/ui/TouchDelivery.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"

namespace {

std::function<void(UIWindow&, const std::shared_ptr<UIViewController>&)>& rootHook()
{
    // By default the root controller's view fills the window and the controller appears.
    static std::function<void(UIWindow&, const std::shared_ptr<UIViewController>&)> hook =
        UIViewController::installAsWindowRoot;
    return hook;
}

} // namespace

std::shared_ptr<UIWindow> UIWindow::create() { return create(UIScreen::main().bounds()); }

std::shared_ptr<UIWindow> UIWindow::create(const CGRect& frame) { return std::make_shared<UIWindow>(frame); }

UIWindow::UIWindow(const CGRect& frame) : UIView(frame), touchDelivery_(std::make_shared<TouchDelivery>())
{
    // Windows start hidden, as the platform's do.
    UIView::setHidden(true);
}

UIWindow::~UIWindow() = default;

void UIWindow::setWindowLevel(UIWindowLevel level)
{
    windowLevel_ = level;
    setNeedsDisplay();
}

void UIWindow::setHidden(bool hidden)
{
    // The application may hold the last reference to a window it hides.
    const auto self = std::static_pointer_cast<UIWindow>(weak_from_this().lock());
    UIView::setHidden(hidden);
    if (!self)
        return;
    if (hidden)
        UIApplication::shared().windowDidHide(this);
    else
        UIApplication::shared().windowDidShow(self);
}

void UIWindow::makeKeyAndVisible()
{
    setHidden(false);
    makeKeyWindow();
}

void UIWindow::makeKeyWindow()
{
    if (auto self = std::static_pointer_cast<UIWindow>(weak_from_this().lock()))
        UIApplication::shared().windowDidBecomeKey(self);
}

bool UIWindow::isKeyWindow() const { return UIApplication::shared().keyWindow().get() == this; }

void UIWindow::setRootViewController(const std::shared_ptr<UIViewController>& controller)
{
    if (controller == rootViewController_)
        return;
    auto previous = std::move(rootViewController_);
    rootViewController_ = controller;
    rootViewControllerDidChange(previous);
}

void UIWindow::rootViewControllerDidChange(const std::shared_ptr<UIViewController>& previous)
{
    if (rootHook())
        rootHook()(*this, previous);
}

void UIWindow::setRootViewControllerHook(
    std::function<void(UIWindow&, const std::shared_ptr<UIViewController>& previous)> hook)
{
    rootHook() = std::move(hook);
}

void UIWindow::clearFirstResponder()
{
    auto previous = firstResponder_.lock();
    firstResponder_.reset();
    if (previous)
        previous->firstResponderDidChange(false);
}

void UIWindow::sendEvent(const UIEvent& event)
{
    // Delivery may hide and release this window.
    const auto self = weak_from_this().lock();
    const auto delivery = touchDelivery_;
    delivery->deliver(event);
}

std::shared_ptr<UIResponder> UIWindow::nextResponder() const
{
    if (auto controller = viewControllerResponder())
        return controller;
    return UIApplication::shared().shared_from_this();
}

std::shared_ptr<UIWindow> UIWindow::responderWindow() const
{
    return std::static_pointer_cast<UIWindow>(std::const_pointer_cast<UIResponder>(weak_from_this().lock()));
}
