/*
 * Helpers for end-to-end tests that run the headless app against a separately started demo
 * service. SetUp copies the service's sample data into the test's temporary folder,
 * replaceSampleData may overwrite files in that copy, and startService then launches the service
 * on the copy and installs the settings file it writes as the app's shared settings. The login
 * helpers go through the real login endpoint and store the issued token in the shared app state.
 * The remaining helpers drive the screens, such as the code keypad and confirm alerts, or poll the
 * UI and the service's log with waitUntil, bounded by replyTimeout.
 */
#include "tests/e2e/EndToEndTestCase.h"

#include <filesystem>
#include <regex>

#include "app/Class/Alert/MMLoginAlertView.h"
#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidView.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/Request.h"
#include "app/Expand/RSAEncryptor.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/PercentEncoding.h"
#include "platform/foundation/Settings.h"
#include "platform/net/HTTPClient.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITabBarButton.h"
#include "platform/web/UIWebView.h"

namespace {

// Each test's copy lives in the data subfolder of its own temporary folder, so a test's changes
// stay out of the directory KSMM_DEMO_SERVICE_DATA names.
std::filesystem::path dataCopy(const TemporaryFolder& folder)
{
    return folder.path() / "data";
}

} // namespace

void EndToEndTestCase::SetUp()
{
    // The base harness is set up first, and only then is the data copied.
    AppHarness::SetUp();
    // An empty path would make the data path a bare relative "data", so the copy would land in the
    // working directory instead.
    ASSERT_FALSE(folder.path().empty());
    std::filesystem::copy(KSMM_DEMO_SERVICE_DATA, dataCopy(folder), std::filesystem::copy_options::recursive);
}

void EndToEndTestCase::replaceSampleData(const std::string& name, const JSON& content)
{
    // The name gets .json appended, so "switches" replaces data/switches.json with the dumped
    // content; a failed write stops the test.
    ASSERT_TRUE(AtomicFile(dataCopy(folder) / (name + ".json")).write(content.dump()));
}

void EndToEndTestCase::startService()
{
    const auto settingsFile = folder.path() / "settings.json";
    // The service writes the settings file the app is pointed at; an empty baseURL means it did
    // not come up, and error() says why.
    service = std::make_unique<DemoServiceProcess>(KSMM_DEMO_SERVICE_EXECUTABLE, dataCopy(folder), settingsFile, replyTimeout);
    ASSERT_FALSE(service->baseURL().empty()) << service->error();

    SettingsLoadResult loaded = Settings::fromFile(settingsFile);
    ASSERT_TRUE(loaded.settings) << loaded.error;
    // Catches a settings file that names another address than the service actually serves on.
    ASSERT_EQ(loaded.settings->value("apiBaseURL"), service->baseURL());
    Settings::setShared(*loaded.settings);
    EndpointTable::resetForTesting();
}

void EndToEndTestCase::startServiceAsDemoUser()
{
    // An ASSERT inside startService only returns from it, so without this check the login would go
    // to a service that never started.
    ASSERT_NO_FATAL_FAILURE(startService());
    const auto token = logIn("demo", "demo123");
    // Both a missing token and an empty one fail the test.
    ASSERT_TRUE(token && !token->empty());
    KSMMApp::shared().token.setValue(*token);
    KSMMApp::shared().userName.setValue("demo");
}

std::shared_ptr<UIViewController> EndToEndTestCase::startAsDemoUserOn(const std::string& title)
{
    startServiceAsDemoUser();
    auto origin = std::make_shared<UIViewController>();
    origin->setTitle(title);
    showScreen(origin);
    return origin;
}

std::shared_ptr<MMValidWindow> EndToEndTestCase::waitForCodeWindow()
{
    std::shared_ptr<MMValidWindow> window;
    waitUntil([&] {
        for (const auto& shown : UIApplication::shared().windows())
            if ((window = std::dynamic_pointer_cast<MMValidWindow>(shown)) && !window->isHidden())
                return true;
        return false;
    }, replyTimeout);
    return window;
}

void EndToEndTestCase::typeOnKeypad(MMValidWindow& window, const std::string& code)
{
    driver->layout();
    for (const char digit : code) {
        // '0' maps to zeroKeyTag and '1' to '9' count up from firstDigitKeyTag, so '7' becomes
        // firstDigitKeyTag + 6.
        const int tag = digit == '0' ? MMValidView::zeroKeyTag : MMValidView::firstDigitKeyTag + (digit - '1');
        auto key = std::dynamic_pointer_cast<UIButton>(window.valid->viewWithTag(tag));
        // The first missing key or failed tap ends the typing, with the digit named in the
        // message.
        ASSERT_TRUE(key && driver->tap(*key)) << "key " << digit;
    }
}

bool EndToEndTestCase::enterLoggedCode(MMValidWindow& window)
{
    const auto logged = service->waitForLogLine("验证码", replyTimeout);
    std::smatch code;
    // Takes exactly six digits followed by a space, so a line with "验证码 482913 " gives code[1] =
    // "482913".
    if (!logged || !std::regex_search(*logged, code, std::regex("验证码 ([0-9]{6}) ")))
        return false;
    waitUntil([&] { return !window.valid->sendButton.lock()->isEnabled(); }, replyTimeout);
    typeOnKeypad(window, code[1]);
    return true;
}

std::shared_ptr<MMValidWindow> EndToEndTestCase::payFromBalanceWithLoggedCode(MMPayViewController& cashier)
{
    driver->layout();
    // EXPECT rather than ASSERT, so a failed tap still reaches the window check and its own
    // failure message.
    EXPECT_TRUE(driver->tap(*cashier.useMoneyButton.lock()));
    auto window = waitForCodeWindow();
    if (!window) {
        ADD_FAILURE() << "the code window did not open";
        return nullptr;
    }
    // The window is returned even when no code was logged; the failure is recorded and the caller
    // goes on.
    if (!enterLoggedCode(*window))
        ADD_FAILURE() << "the service logged no code";
    return window;
}

bool EndToEndTestCase::reportPaid(const std::string& orderText)
{
    std::smatch match;
    if (!std::regex_search(orderText, match, std::regex("notify_url=([^& ]+)")))
        return false;
    const auto address = PercentEncoding::decode(std::string(match[1]));
    if (!address)
        return false;
    bool answered = false;
    // Any reply, success or error, counts as answered; the result is true only if one came within
    // replyTimeout.
    HTTPClient::shared()->post(*address, { { "trade_status", "TRADE_SUCCESS" } },
        [&](const HTTPResult<JSON>&) { answered = true; });
    return waitUntil([&] { return answered; }, replyTimeout);
}

std::optional<std::string> EndToEndTestCase::logIn(const std::string& userId, const std::string& password)
{
    // Uses the public key from the shared settings, so startService must have installed them
    // first.
    auto encrypted = RSAEncryptor::encryptString(password, Settings::shared().rsaPublicKey());
    if (!encrypted)
        return std::nullopt;
    // Shared with the reply closures, which may still run after a wait that timed out.
    struct Answer {
        bool arrived = false;
        std::optional<std::string> token;
    };
    auto answer = std::make_shared<Answer>();
    postRequest(
        apiUserUserLogin(), { { "imageCode", "" }, { "userId", userId }, { "password", *encrypted } },
        [answer](const JSON& data, const std::string&) {
            answer->arrived = true;
            // Only a successful reply sets the token; an error reply just ends the wait, and the
            // caller gets none.
            answer->token = data["token"].stringValue();
        },
        [answer](const Error&, const std::string&) { answer->arrived = true; }, "", KSMMApp::shared().guestSignature());
    waitUntil([&] { return answer->arrived; }, replyTimeout);
    return answer->token;
}

std::shared_ptr<UITabBarButton> EndToEndTestCase::tabButton(const std::string& title) const
{
    for (const auto& button : driver->findAll<UITabBarButton>())
        if (button->accessibilityLabel() == title)
            return button;
    return nullptr;
}

bool EndToEndTestCase::waitForText(const std::string& text)
{
    return waitUntil([&] { return driver->findByText(text) != nullptr; }, replyTimeout);
}

void EndToEndTestCase::confirmWhenAsked()
{
    answerWhenAsked(true);
}

void EndToEndTestCase::cancelWhenAsked()
{
    answerWhenAsked(false);
}

void EndToEndTestCase::answerWhenAsked(bool done)
{
    // Checks again every 0.1 s on the main queue and taps the first visible MMLoginAlertWindow it
    // finds.
    DispatchQueue::main().asyncAfter(0.1, [this, done] {
        for (const auto& window : UIApplication::shared().windows()) {
            auto alert = std::dynamic_pointer_cast<MMLoginAlertWindow>(window);
            if (alert && !alert->isHidden()) {
                driver->layout();
                // The message is recorded before the tap, which dismisses the alert.
                confirmedMessage = alert->alert->messageLabel.lock()->text();
                EXPECT_TRUE(driver->tap(*(done ? alert->alert->doneButton : alert->alert->cancelButton).lock()));
                return;
            }
        }
        // Nothing visible yet, so the same check is scheduled again; it repeats until an alert
        // shows.
        answerWhenAsked(done);
    });
}

bool EndToEndTestCase::waitForLoadedPage(const std::weak_ptr<UIWebView>& webView)
{
    return waitUntil([&] {
        const auto view = webView.lock();
        // Requires the view to be alive, its script context to exist and loading to have finished,
        // all three.
        return view && view->javaScriptContext() && !view->isLoading();
    }, replyTimeout);
}
