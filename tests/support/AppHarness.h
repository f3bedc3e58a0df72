#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dispatch/ManualClock.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/HeadlessDriver.h"
#include "tests/support/EventWait.h"
#include "tests/support/RecordingSDKs.h"
#include "tests/support/StubApiServer.h"

class AppDelegate;
class MMTabBarViewController;
class ProgressHUD;
class UINavigationController;
class UIView;
class UIViewController;
class UIWindow;

// The headless app for tests: a fresh installation per test with a manual clock, in-memory user
// defaults and keychain, every host of the settings pointing at a stub API server (which answers
// the display-switch request launch sends), recording fakes of every outside service, the app's
// classes registered by name and a headless driver for taps and typing. TearDown puts every
// process-wide instance back, so the next test starts as a new installation would.
//
// Tests either launch the whole app (launch(), as the program's entry does) or put one screen in a
// navigation controller of its own (showScreen()), then tap, type, pump and advance the clock, and
// read what the user sees: toasts, the loading HUD, the navigation stack.
class AppHarness : public ::testing::Test {
protected:
    static constexpr const char* clientId = "42";
    static constexpr const char* signingKey = "0123456789ABCDEF0123456789ABCDEF";
    static constexpr const char* vendorId = "6F1C7E0A-3B55-4B52-9E8D-2A4C1D3E5F60";
    static constexpr CGSize phoneScreen{375, 667};
    static constexpr CGSize tallPhoneScreen{375, 812};

    void SetUp() override;
    void TearDown() override;
    // Whether the test runs on the manual clock (the default) or on real time, for tests that
    // wait for timed replies of the stub server as they really happen.
    virtual bool usesManualClock() const { return true; }

    // Makes the screen this size, as a phone of that size would be from the start: the screen
    // metrics are read again and the driver's windows are dropped. Call it before launch() or
    // showScreen(). The default is phoneScreen.
    void useScreenSize(CGSize size);

    // Starts the app as the program does: the delegate registered as "AppDelegate" becomes the
    // application's delegate and finishes launching; the loop is pumped afterwards.
    std::shared_ptr<AppDelegate> launch();
    std::shared_ptr<AppDelegate> appDelegate() const { return appDelegate_; }
    // The key window's root controller when it is the tab bar.
    std::shared_ptr<MMTabBarViewController> tabBarController() const;

    // Shows `root` as the root of an app navigation controller in a key window of the screen's
    // size (no tab bar, no launch), pumped; returns that navigation controller.
    std::shared_ptr<UINavigationController> showScreen(const std::shared_ptr<UIViewController>& root);

    // The navigation controller the user sees (the selected tab's, or the one showScreen made),
    // its stack bottom to top and the screen on top.
    std::shared_ptr<UINavigationController> visibleNavigationController() const;
    std::vector<std::shared_ptr<UIViewController>> navigationStack() const;
    std::shared_ptr<UIViewController> topScreen() const;
    // The titles of navigationStack() ("" for a screen without a title).
    std::vector<std::string> navigationTitles() const;

    // Runs queued main-queue work and lays out (the clock stays).
    void pump();
    // Moves the manual clock, running what becomes due, then pumps.
    void advance(double seconds);
    // Pumps the loop until `done` or `timeoutSeconds` of real time (for real HTTP exchanges).
    bool waitUntil(const std::function<bool()>& done, double timeoutSeconds = eventWaitSeconds);

    // What the user sees of the feedback views, in any visible window: the toast's text and the
    // loading HUD's text, or none when that HUD is not up.
    std::optional<std::string> visibleToastText() const;
    std::optional<std::string> visibleLoadingText() const;
    std::shared_ptr<ProgressHUD> visibleToast() const;
    std::shared_ptr<ProgressHUD> visibleLoadingHUD() const;
    // The visible HUDs (toasts and loading HUDs) on one view.
    std::vector<std::shared_ptr<ProgressHUD>> hudsOn(const UIView& view) const;

    // The analytics page reports so far, as "begin <name>" and "end <name>" in order.
    std::vector<std::string> pageReports() const;

    // Installed for the test unless usesManualClock() says otherwise.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    StubApiServer server;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<Keychain> keychain = Keychain::inMemory();
    std::unique_ptr<RecordingSDKs> sdks;
    std::unique_ptr<HeadlessDriver> driver;

private:
    std::shared_ptr<ProgressHUD> visibleHUDWithTag(int tag) const;
    std::shared_ptr<AppDelegate> appDelegate_;
    std::shared_ptr<UINavigationController> shownNavigation_;
    CGSize screenSize_ = phoneScreen;
};
