// Modal presentation of UIViewController: the presented controller's view covers the window of
// the presenting one, whose view is hidden until the dismissal (unless the presented controller
// lays itself over it: UIModalPresentationStyle::OverFullScreen).

#include "platform/ui/UIView.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <glib.h>

std::shared_ptr<UIViewController> UIViewController::presentationHost()
{
    auto host = sharedController();
    while (auto parent = host->parentViewController())
        host = parent;
    return host;
}

std::shared_ptr<UIViewController> UIViewController::presentedViewController() const
{
    // Children ask the controller at the root of their parents, as the platform does.
    std::shared_ptr<UIViewController> ancestor = parentViewController();
    if (!ancestor)
        return presented_;
    while (auto parent = ancestor->parentViewController())
        ancestor = parent;
    return ancestor->presented_;
}

std::shared_ptr<UIViewController> UIViewController::presentingViewController() const
{
    if (auto presenting = presenting_.lock())
        return presenting;
    if (auto parent = parentViewController())
        return parent->presentingViewController();
    return nullptr;
}

void UIViewController::presentViewController(const std::shared_ptr<UIViewController>& controller, bool animated,
    Completion completion)
{
    auto host = presentationHost();
    const auto hostView = host->viewIfLoaded();
    const auto window = hostView ? hostView->window() : nullptr;
    if (!controller || controller == host || controller->presenting_.lock() || controller->parentViewController()) {
        g_message("controller %s: cannot present a controller that is already shown", className().c_str());
        return;
    }
    if (host->presented_ || !window) {
        g_message("controller %s: cannot present while %s", className().c_str(),
            host->presented_ ? "already presenting" : "not in a window");
        return;
    }
    host->presented_ = controller;
    controller->presenting_ = host;
    auto presentedView = controller->view();
    presentedView->setFrame(window->bounds());
    window->addSubview(presentedView);

    const bool covers = controller->modalPresentationStyle() == UIModalPresentationStyle::FullScreen;
    if (covers)
        host->beginAppearanceTransition(false, animated);
    controller->beginAppearanceTransition(true, animated);
    controller->endAppearanceTransition();
    if (covers) {
        hostView->setHidden(true);
        host->endAppearanceTransition();
    }
    if (completion)
        completion();
}

void UIViewController::dismissViewControllerAnimated(bool animated, Completion completion)
{
    auto host = presentationHost();
    if (host->presented_) {
        host->dismissPresented(animated, std::move(completion), true);
        return;
    }
    if (auto presenting = host->presenting_.lock()) {
        presenting->dismissPresented(animated, std::move(completion), true);
        return;
    }
    if (completion)
        completion();
}

void UIViewController::dismissPresented(bool animated, Completion completion, bool reappear)
{
    const auto keep = sharedController();
    const auto presented = presented_;
    // Whatever the presented controller presents goes first, without re-appearing on the way.
    if (presented->presented_)
        presented->dismissPresented(animated, {}, false);

    // A presenter that stayed on screen under the presented controller does not appear again.
    if (presented->modalPresentationStyle() != UIModalPresentationStyle::FullScreen)
        reappear = false;
    presented->beginAppearanceTransition(false, animated);
    if (view_)
        view_->setHidden(false);
    if (reappear)
        beginAppearanceTransition(true, animated);
    if (auto presentedView = presented->viewIfLoaded())
        presentedView->removeFromSuperview();
    presented_.reset();
    presented->presenting_.reset();
    if (reappear)
        endAppearanceTransition();
    presented->endAppearanceTransition();
    if (completion)
        completion();
}
