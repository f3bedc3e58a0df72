#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIViewController.h"

class UIBarButtonItem;

// The base of every screen of the app: the page background, the "back" bar button on every
// screen (sending popBack), an opaque navigation bar, the screen as the back swipe's delegate,
// page-view reports to usage analytics, and a fixed set-up order: a screen builds its views in
// setupUI and then connects them to its view model in bindViewModel, once, when its view loads.
class MMBaseViewController : public UIViewController, public UIGestureRecognizerDelegate {
public:
    // The page name reported for a screen without a title.
    static constexpr const char* unknownPageName = "未知页面";

    MMBaseViewController() = default;
    // The screen's interface file (usually its own class name).
    explicit MMBaseViewController(std::optional<std::string> nibName);

    // The back action: one level up the navigation stack, animated; nothing outside a stack.
    // Screens whose back goes elsewhere override it; the back button always calls it.
    virtual void popBack();
    // The back key (Escape) is the back button of the screen the navigation bar shows: while this
    // screen is its stack's top and shows its back button, popBack; else the key goes on.
    bool accessibilityPerformEscape() override;
    // That back button, so the key does nothing while a tap on it would not be taken (a loading
    // HUD over the whole window, the button disabled).
    std::shared_ptr<UIView> backKeyControl() override;
    // Builds and lays out the screen's views. Empty here.
    virtual void setupUI() {}
    // Binds view-model values, targets and timers. Empty here.
    virtual void bindViewModel() {}

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

protected:
    // Systems before 11 lay a screen's view under the navigation bar: on them, this moves the view
    // below the bar (88 points down on screens with a home indicator, else 64), screen-wide and to
    // the screen's bottom. Screens that need it call it as they are about to appear.
    void placeBelowNavigationBarBeforeSystem11();

private:
    void installBackButton();
    std::string currentPageName() const;

    std::weak_ptr<UIBarButtonItem> backButton_;

    // The name the open page view was begun under, so that its end is reported under the same
    // name even when the title changed in between.
    std::optional<std::string> reportedPageName_;
};
