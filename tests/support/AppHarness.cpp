#include "tests/support/AppHarness.h"

#include <algorithm>

#include "app/Class/Root/AppClasses.h"
#include "app/Class/Root/AppDelegate.h"
#include "app/Class/Root/ApplicationLaunch.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/MMNavigationViewController.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMMetrics.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Settings.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIDevice.h"
#include "platform/ui/UINavigationBar.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"
#include "tests/support/CanonicalReplies.h"

namespace {

std::string pathOf(const std::string& url)
{
    const auto scheme = url.find("://");
    const auto slash = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return slash == std::string::npos ? "/" : url.substr(slash);
}

void makeScreen(CGSize size)
{
    UIScreen::main().setSize(size);
    MMMetrics::resetForTesting();
}

} // namespace

void AppHarness::SetUp()
{
    if (usesManualClock())
        Clock::install(clock);
    sdks = std::make_unique<RecordingSDKs>();
    UserDefaults::setStandard(defaults);
    Keychain::setShared(keychain);
    Settings settings;
    for (const char* host : { "apiBaseURL", "webBaseURL", "userCenterBaseURL", "chatBaseURL" })
        settings.set(host, server.baseURL());
    // The desktop's network state, never a lookup of a public host, decides whether the network
    // is usable in tests.
    settings.set(Settings::Key::reachabilityHost, "127.0.0.1");
    settings.set(Settings::Key::clientId, clientId);
    settings.set(Settings::Key::requestSigningKey, signingKey);
    Settings::setShared(settings);
    EndpointTable::resetForTesting();
    UIDevice::current().setIdentifierForVendor(std::string(vendorId));
    UIDevice::current().setSystemVersion(UIDevice::defaultSystemVersion);
    UINavigationBar::appearance() = {};
    registerAppClasses();
    KSMMApp::resetSharedForTesting();
    // Launch asks for the display switches; a test that cares sets its own reply.
    server.route(pathOf(apiCommonGetShowOrHide()), StubReply::json(CanonicalReplies::okEnvelope(JSON::object())));
    // The home screen, the first tab, loads its lists and checks the version; empty by default.
    for (const auto& url : { apiCommodityGetHotGames(), apiCommonGetHomePageADList(), apiCommonGetHomeIconAD() })
        server.route(pathOf(url), StubReply::json(CanonicalReplies::okEnvelope(JSON::array())));
    server.route(pathOf(apiCommonVersionInfo()), StubReply::json(CanonicalReplies::okEnvelope(JSON::object())));
    useScreenSize(phoneScreen);
}

void AppHarness::TearDown()
{
    shownNavigation_.reset();
    appDelegate_.reset();
    driver.reset();
    UIApplication::shared().resetForTesting();
    KSMMApp::resetSharedForTesting();
    RunLoop::resetForTesting();
    Clock::install(nullptr);
    sdks.reset();
    Settings::resetShared();
    EndpointTable::resetForTesting();
    UserDefaults::setStandard(UserDefaults::inMemory());
    Keychain::setShared(Keychain::inMemory());
    UINavigationBar::appearance() = {};
    UIDevice::current().setSystemVersion(UIDevice::defaultSystemVersion);
    makeScreen(UIScreen::defaultSize);
}

void AppHarness::useScreenSize(CGSize size)
{
    screenSize_ = size;
    driver.reset();
    makeScreen(size);
    driver = std::make_unique<HeadlessDriver>(size, 2);
}

std::shared_ptr<AppDelegate> AppHarness::launch()
{
    appDelegate_ = std::dynamic_pointer_cast<AppDelegate>(launchApplication("AppDelegate"));
    pump();
    return appDelegate_;
}

std::shared_ptr<MMTabBarViewController> AppHarness::tabBarController() const
{
    auto window = UIApplication::shared().keyWindow();
    return window ? std::dynamic_pointer_cast<MMTabBarViewController>(window->rootViewController()) : nullptr;
}

std::shared_ptr<UINavigationController> AppHarness::showScreen(const std::shared_ptr<UIViewController>& root)
{
    auto window = driver->makeKeyWindow();
    shownNavigation_ = MMNavigationViewController::create(root);
    window->setRootViewController(shownNavigation_);
    pump();
    return shownNavigation_;
}

std::shared_ptr<UINavigationController> AppHarness::visibleNavigationController() const
{
    if (auto tabs = tabBarController())
        return std::dynamic_pointer_cast<UINavigationController>(tabs->selectedViewController());
    return shownNavigation_;
}

std::vector<std::shared_ptr<UIViewController>> AppHarness::navigationStack() const
{
    auto navigation = visibleNavigationController();
    return navigation ? navigation->viewControllers() : std::vector<std::shared_ptr<UIViewController>>{};
}

std::shared_ptr<UIViewController> AppHarness::topScreen() const
{
    auto stack = navigationStack();
    return stack.empty() ? nullptr : stack.back();
}

std::vector<std::string> AppHarness::navigationTitles() const
{
    std::vector<std::string> titles;
    for (const auto& screen : navigationStack())
        titles.push_back(screen->title().value_or(""));
    return titles;
}

void AppHarness::pump()
{
    driver->pump();
}

void AppHarness::advance(double seconds)
{
    driver->advance(seconds);
}

bool AppHarness::waitUntil(const std::function<bool()>& done, double timeoutSeconds)
{
    const bool reached = RunLoop::runUntil(done, timeoutSeconds);
    pump();
    return reached;
}

std::shared_ptr<ProgressHUD> AppHarness::visibleHUDWithTag(int tag) const
{
    for (const auto& view : driver->visibleViews())
        if (view->tag() == tag)
            if (auto hud = std::dynamic_pointer_cast<ProgressHUD>(view); hud && !hud->isFinished())
                return hud;
    return nullptr;
}

std::shared_ptr<ProgressHUD> AppHarness::visibleToast() const
{
    return visibleHUDWithTag(kToastHudTag);
}

std::shared_ptr<ProgressHUD> AppHarness::visibleLoadingHUD() const
{
    return visibleHUDWithTag(kLoadingHudTag);
}

std::optional<std::string> AppHarness::visibleToastText() const
{
    auto toast = visibleToast();
    return toast ? std::optional(toast->detailsLabel()->text()) : std::nullopt;
}

std::optional<std::string> AppHarness::visibleLoadingText() const
{
    auto hud = visibleLoadingHUD();
    return hud ? std::optional(hud->label()->text()) : std::nullopt;
}

std::vector<std::shared_ptr<ProgressHUD>> AppHarness::hudsOn(const UIView& view) const
{
    std::vector<std::shared_ptr<ProgressHUD>> huds;
    for (const auto& subview : view.subviews())
        if (auto hud = std::dynamic_pointer_cast<ProgressHUD>(subview); hud && !hud->isFinished())
            huds.push_back(hud);
    return huds;
}

std::vector<std::string> AppHarness::pageReports() const
{
    std::vector<std::string> reports;
    const std::string begin = "analytics.pageBegin ";
    const std::string end = "analytics.pageEnd ";
    for (const auto& call : sdks->log->calls()) {
        if (call.starts_with(begin))
            reports.push_back("begin " + call.substr(begin.size()));
        else if (call.starts_with(end))
            reports.push_back("end " + call.substr(end.size()));
    }
    return reports;
}
