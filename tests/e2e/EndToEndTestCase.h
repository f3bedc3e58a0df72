#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/JSON.h"
#include "tests/support/DemoServiceProcess.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/support/AppHarness.h"

class MMValidWindow;
class MMPayViewController;
class UITabBarButton;
class UIWebView;

// The headless app against the real demo service: every test starts the service program on a copy
// of its sample data (which a test may change first), installs the settings it writes and runs on
// real time, waiting for real replies. The service is stopped when the test ends, however it ends.
class EndToEndTestCase : public AppHarness {
protected:
    // Real exchanges with another process take real time; generous, since sanitizers slow both.
    static constexpr double replyTimeout = 20;

    void SetUp() override;
    bool usesManualClock() const override { return false; }

    // Replaces one sample data file of the service's copy (called before startService()).
    void replaceSampleData(const std::string& name, const JSON& content);
    // Starts the service on the copied data and points the app's settings at it.
    void startService();

    // Starts the service and logs the demo user in as the app would be: its token and name set.
    void startServiceAsDemoUser();
    // Does that, then shows a plain screen with this title for the test to open others from.
    std::shared_ptr<UIViewController> startAsDemoUserOn(const std::string& title);

    // The verification-code window once it is up (none after the reply timeout).
    std::shared_ptr<MMValidWindow> waitForCodeWindow();
    // Types the code on the window's keypad, as the user does.
    void typeOnKeypad(MMValidWindow& window, const std::string& code);
    // Reads the code the service logged next, waits for the window's send countdown and types the
    // code; false when no code was logged.
    bool enterLoggedCode(MMValidWindow& window);

    // The screen on top once it is of this class (none after the reply timeout).
    template <class Screen>
    std::shared_ptr<Screen> waitForScreen()
    {
        std::shared_ptr<Screen> screen;
        waitUntil([&] { return (screen = std::dynamic_pointer_cast<Screen>(topScreen())) != nullptr; }, replyTimeout);
        return screen;
    }

    // Turns the balance on in the cashier and types the code the service logs for it (a test
    // failure when a step does not come); returns the code window.
    std::shared_ptr<MMValidWindow> payFromBalanceWithLoggedCode(MMPayViewController& cashier);

    // The payment service's part in a payment: reports it paid to the notification address its
    // order string or services text names; false when it names none or no answer came.
    bool reportPaid(const std::string& orderText);

    // Logs in through the service's login endpoint with the password encrypted by the service's
    // public key, as the login screen sends it; the token issued, or none.
    std::optional<std::string> logIn(const std::string& userId, const std::string& password);

    // Answers the next confirm window with its done button once it is up (it waits in a run of
    // its own, where this check keeps coming round); its message goes to confirmedMessage.
    void confirmWhenAsked();
    // The same with its cancel button.
    void cancelWhenAsked();

    // Waits until the web view has loaded its page and the page's script context is there.
    bool waitForLoadedPage(const std::weak_ptr<UIWebView>& webView);

    // The tab bar's button with this title, when it is on screen.
    std::shared_ptr<UITabBarButton> tabButton(const std::string& title) const;
    // Waits until a visible view shows this text.
    bool waitForText(const std::string& text);

    // The message of the last confirm window answered by confirmWhenAsked or cancelWhenAsked.
    std::string confirmedMessage;
    TemporaryFolder folder;
    std::unique_ptr<DemoServiceProcess> service;

private:
    void answerWhenAsked(bool done);
};
