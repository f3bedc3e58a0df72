#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/UIResponder.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UINavigationController;
class UINavigationItem;
class UITabBarController;
class UITabBarItem;
class UIView;
class UIWindow;

// The edges of the screen a controller's view may extend under (bars cover them).
enum class UIRectEdge : unsigned { None = 0, Top = 1u << 0, Left = 1u << 1, Bottom = 1u << 2, Right = 1u << 3, All = 15 };

constexpr UIRectEdge operator|(UIRectEdge a, UIRectEdge b)
{
    return static_cast<UIRectEdge>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool intersects(UIRectEdge a, UIRectEdge b) { return (static_cast<unsigned>(a) & static_cast<unsigned>(b)) != 0; }

enum class UIStatusBarStyle { Default, LightContent, DarkContent };

// How a presented controller covers its presenter: FullScreen hides the presenter's view, which
// disappears and appears again on dismissal; OverFullScreen lays the presented view over the
// presenter, which stays on screen and hears nothing of it (alerts and action sheets).
enum class UIModalPresentationStyle { FullScreen, OverFullScreen };

// Where a controller is in its appearance cycle.
enum class UIViewControllerAppearance { Disappeared, Appearing, Appeared, Disappearing };

// Manages one screen's view. The view is loaded the first time it is asked for: from the
// interface file named at construction, or, for the plain initialiser, from an interface file
// registered under the controller's class name when there is one, else as a plain view.
//
// Appearance callbacks come in the platform's order, forwarded from containers to the children
// they show (a navigation controller's top controller, a tab bar controller's selected one, and
// any child whose view is inside the parent's view). A controller's callbacks never repeat: a
// controller that is already on screen is not told again that it appears.
class UIViewController : public UIResponder {
public:
    using Completion = std::function<void()>;

    static std::shared_ptr<UIViewController> create();
    static std::shared_ptr<UIViewController> create(const std::string& nibName);
    UIViewController();
    explicit UIViewController(std::optional<std::string> nibName);
    ~UIViewController() override;

    std::shared_ptr<UIViewController> sharedController();

    // --- View ---
    const std::optional<std::string>& nibName() const { return nibName_; }
    // Loads the view (loadView, then viewDidLoad) on first use.
    std::shared_ptr<UIView> view();
    std::shared_ptr<UIView> viewIfLoaded() const { return view_; }
    bool isViewLoaded() const { return view_ != nullptr; }
    void loadViewIfNeeded() { view(); }
    // Interface builders assign the owner's view here.
    void setView(const std::shared_ptr<UIView>& view);
    // Makes the view: from the interface file when there is one, else a plain view.
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}
    // Sent to controllers that are top-level objects of an interface file once it is loaded.
    virtual void awakeFromNib() {}
    // The unqualified class name; the plain initialiser's interface file is looked up under it.
    virtual std::string className() const;

    // --- Appearance (containers drive these; each begin is followed by one end) ---
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();
    UIViewControllerAppearance appearance() const { return appearance_; }
    // Both halves at once: a controller that disappears right away (removed while covered or visible).
    void finishDisappearing(bool animated);

    // --- Title and bar items ---
    const std::optional<std::string>& title() const { return title_; }
    // Also the navigation item's and the tab bar item's title, as on the platform.
    virtual void setTitle(const std::optional<std::string>& title);
    std::shared_ptr<UINavigationItem> navigationItem();
    std::shared_ptr<UITabBarItem> tabBarItem();
    void setTabBarItem(const std::shared_ptr<UITabBarItem>& item);

    // --- Containment ---
    std::shared_ptr<UIViewController> parentViewController() const { return parent_.lock(); }
    const std::vector<std::shared_ptr<UIViewController>>& childViewControllers() const { return children_; }
    // Moves the child here (out of any other parent) and tells it willMoveToParentViewController.
    // A tab bar controller makes its children tabs.
    virtual void addChildViewController(const std::shared_ptr<UIViewController>& child);
    // Tells didMoveToParentViewController(nullptr) and leaves the parent.
    void removeFromParentViewController();
    virtual void willMoveToParentViewController(UIViewController* /*parent*/) {}
    virtual void didMoveToParentViewController(UIViewController* /*parent*/) {}
    // The nearest navigation / tab bar controller among this controller and its ancestors.
    std::shared_ptr<UINavigationController> navigationController() const;
    std::shared_ptr<UITabBarController> tabBarController() const;

    // --- Showing other controllers ---
    // Pushes (animated) on the navigation controller; does nothing outside one.
    virtual void show(const std::shared_ptr<UIViewController>& controller, const std::shared_ptr<UIResponder>& sender);
    // Modal, over the whole window. The controller at the root of this one's parents presents;
    // refused (nothing happens, the completion is not called) when it already presents another
    // controller or its view is not in a window.
    void presentViewController(const std::shared_ptr<UIViewController>& controller, bool animated,
        Completion completion = {});
    // Dismisses what this controller presents, or else this controller when it is presented. The
    // completion runs once the callbacks have run; when there is nothing to dismiss it runs at once.
    void dismissViewControllerAnimated(bool animated, Completion completion = {});
    std::shared_ptr<UIViewController> presentedViewController() const;
    std::shared_ptr<UIViewController> presentingViewController() const;
    UIModalPresentationStyle modalPresentationStyle() const { return modalPresentationStyle_; }
    void setModalPresentationStyle(UIModalPresentationStyle style) { modalPresentationStyle_ = style; }

    // --- Layout preferences ---
    // With Top left out the view starts below the navigation bar (so it does under an opaque bar,
    // unless extendedLayoutIncludesOpaqueBars).
    UIRectEdge edgesForExtendedLayout() const { return edgesForExtendedLayout_; }
    void setEdgesForExtendedLayout(UIRectEdge edges);
    bool extendedLayoutIncludesOpaqueBars() const { return extendedLayoutIncludesOpaqueBars_; }
    void setExtendedLayoutIncludesOpaqueBars(bool includes);
    // Recorded for scroll views; the toolkit adjusts no insets by itself.
    bool automaticallyAdjustsScrollViewInsets() const { return automaticallyAdjustsScrollViewInsets_; }
    void setAutomaticallyAdjustsScrollViewInsets(bool adjusts) { automaticallyAdjustsScrollViewInsets_ = adjusts; }
    bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
    void setHidesBottomBarWhenPushed(bool hides);
    virtual UIStatusBarStyle preferredStatusBarStyle() const { return UIStatusBarStyle::Default; }
    void setNeedsStatusBarAppearanceUpdate() { ++statusBarAppearanceUpdates_; }
    int statusBarAppearanceUpdates() const { return statusBarAppearanceUpdates_; }

    // The superview of this controller's view, else the presenting controller, else the window.
    std::shared_ptr<UIResponder> nextResponder() const override;
    std::shared_ptr<UIWindow> responderWindow() const override;
    // A controller that answers the back key does so as a touch on its view.
    std::shared_ptr<UIView> backKeyControl() override { return viewIfLoaded(); }

    // Makes a window's root controller fill it (the window calls this when its root changes).
    static void installAsWindowRoot(UIWindow& window, const std::shared_ptr<UIViewController>& previous);

protected:
    // The children whose appearance follows this controller's. By default the children whose
    // views are inside this controller's view; containers name the one they show.
    virtual std::vector<std::shared_ptr<UIViewController>> childrenForAppearance() const;
    // Called as this controller begins to appear, before its children hear of it: containers put
    // the view of the child they show in place here.
    virtual void prepareChildrenForAppearance() {}
    // A child changed a preference its container lays out by (edges, bottom bar, title).
    virtual void childPreferencesDidChange(UIViewController& /*child*/) {}
    // Adds the child without telling it (containers tell it after their own bookkeeping).
    void attachChild(const std::shared_ptr<UIViewController>& child);
    void detachChild(const UIViewController& child);
    // Makes the children exactly these, in this order, without telling any of them.
    void replaceChildren(const std::vector<std::shared_ptr<UIViewController>>& children);
    // Tells the parent that this controller's layout preferences changed.
    void notifyParentOfPreferences();

private:
    std::shared_ptr<UIViewController> presentationHost();
    void dismissPresented(bool animated, Completion completion, bool reappear);

    std::optional<std::string> nibName_;
    bool nibNameFromClass_ = false;
    std::shared_ptr<UIView> view_;
    bool loadingView_ = false;
    UIViewControllerAppearance appearance_ = UIViewControllerAppearance::Disappeared;
    bool transitionAnimated_ = false;
    std::optional<std::string> title_;
    std::shared_ptr<UINavigationItem> navigationItem_;
    std::shared_ptr<UITabBarItem> tabBarItem_;
    std::weak_ptr<UIViewController> parent_;
    std::vector<std::shared_ptr<UIViewController>> children_;
    std::shared_ptr<UIViewController> presented_;
    std::weak_ptr<UIViewController> presenting_;
    UIModalPresentationStyle modalPresentationStyle_ = UIModalPresentationStyle::FullScreen;
    UIRectEdge edgesForExtendedLayout_ = UIRectEdge::All;
    bool extendedLayoutIncludesOpaqueBars_ = false;
    bool automaticallyAdjustsScrollViewInsets_ = true;
    bool hidesBottomBarWhenPushed_ = false;
    int statusBarAppearanceUpdates_ = 0;
};
