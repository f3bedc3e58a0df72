#pragma once

#include "platform/ui/UIViewController.h"

#include <memory>
#include <vector>

class UIGestureRecognizer;
class UINavigationBar;
class UINavigationController;
class UIScreenEdgePanGestureRecognizer;

// Told before and after a navigation controller shows another top controller. Held weakly.
class UINavigationControllerDelegate {
public:
    virtual ~UINavigationControllerDelegate() = default;
    virtual void willShowViewController(UINavigationController& /*navigationController*/,
        UIViewController& /*controller*/, bool /*animated*/) {}
    virtual void didShowViewController(UINavigationController& /*navigationController*/,
        UIViewController& /*controller*/, bool /*animated*/) {}
};

// A stack of controllers under a navigation bar; the top one's view fills the area below the bar.
// Animations complete at once, but every callback comes, in the platform's order: the view of a
// pushed controller loads, the old top hears it will disappear, the new one that it will appear,
// then both that they did. Controllers removed from under the top hear nothing, as they are not
// on screen. A swipe from the left edge pops, like the back button.
class UINavigationController : public UIViewController {
public:
    using Controllers = std::vector<std::shared_ptr<UIViewController>>;

    static std::shared_ptr<UINavigationController> create(std::shared_ptr<UIViewController> root = nullptr);
    UINavigationController();
    // The root is pushed (through pushViewController, so overrides see it) on first use.
    explicit UINavigationController(std::shared_ptr<UIViewController> root);
    ~UINavigationController() override;

    // Pushing a controller already on the stack, or one shown elsewhere, does nothing.
    virtual void pushViewController(std::shared_ptr<UIViewController> controller, bool animated);
    // The popped controller, or nullptr at the root.
    virtual std::shared_ptr<UIViewController> popViewControllerAnimated(bool animated);
    // The controllers popped (none when already at the root).
    Controllers popToRootViewControllerAnimated(bool animated);
    // Pops down to a controller of the stack; nothing when it is not on the stack.
    Controllers popToViewController(const std::shared_ptr<UIViewController>& controller, bool animated);
    Controllers viewControllers();
    // Replaces the stack. The shown controller changes with callbacks only when the top changes.
    void setViewControllers(Controllers controllers, bool animated = false);
    std::shared_ptr<UIViewController> topViewController();
    // What the user sees: a controller the top one presents, else the top one.
    std::shared_ptr<UIViewController> visibleViewController();

    std::shared_ptr<UINavigationBar> navigationBar();
    bool isNavigationBarHidden() const { return navigationBarHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);
    // The left-edge back swipe. The app switches it on and off and may give it a delegate.
    std::shared_ptr<UIGestureRecognizer> interactivePopGestureRecognizer();

    std::shared_ptr<UINavigationControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UINavigationControllerDelegate>& delegate) { delegate_ = delegate; }

    // How far down the top controller's view starts: below the bar, or at the top.
    CGFloat contentTop();

    void loadView() override;
    // The back key pops where the back swipe would: above the root, with the swipe enabled and
    // allowed to begin. Screens with a back action of their own answer before this.
    bool accessibilityPerformEscape() override;

protected:
    std::vector<std::shared_ptr<UIViewController>> childrenForAppearance() const override;
    void prepareChildrenForAppearance() override;
    void childPreferencesDidChange(UIViewController& child) override;

private:
    void adoptPendingRoot();
    // Makes `stack` the stack, moving the shown controller from the old top to the new one.
    void transitionTo(Controllers stack, bool animated);
    void layoutContent();
    // Puts the top controller's view under the bar (loading it) once this view exists.
    void installShownView();
    void refreshBar();
    void interactivePopChanged(UIGestureRecognizer& recognizer);
    CGFloat statusBarInset() const;
    bool isOnScreen() const;

    std::shared_ptr<UIViewController> pendingRoot_;
    std::shared_ptr<UINavigationBar> navigationBar_;
    std::shared_ptr<UIScreenEdgePanGestureRecognizer> popGesture_;
    std::shared_ptr<UIViewController> shown_;
    bool navigationBarHidden_ = false;
    bool transitioning_ = false;
    std::weak_ptr<UINavigationControllerDelegate> delegate_;
};
