#pragma once

#include <memory>
#include <string>

#include "app/Class/Accound/AccountModule.h"
#include "app/Class/Alert/AlertModule.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "app/Expand/WebPageModule.h"
#include "platform/foundation/HTTPCookieStorage.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"
#include "platform/web/HeadlessWebEngine.h"
#include "platform/web/JSContext.h"
#include "platform/web/UIWebView.h"
#include "tests/support/AppHarness.h"
#include "tests/support/CanonicalReplies.h"

// The in-app web page over a plain root screen, showing pages of the stub server (every host of
// the settings is the stub server) in the headless engine, whose page side the test plays.
class WebPageTestCase : public AppHarness {
protected:
    static constexpr const char* orderPagePath = "/app/newCreateSingleOrder.aspx";

    void SetUp() override
    {
        AppHarness::SetUp();
        HTTPCookieStorage::setShared(nullptr);
        registerWebPageModule();
        registerAlertModule();
        registerAccountModule();
        routePage(orderPagePath, "<html><head><title>填写订单信息</title></head><body></body></html>");
    }

    void TearDown() override
    {
        page.reset();
        AppHarness::TearDown();
        HTTPCookieStorage::setShared(nullptr);
    }

    void routePage(const std::string& path, const std::string& html)
    {
        server.route(path, StubReply::raw(html, "text/html; charset=utf-8"));
    }

    // Pushes the page for `pathAndQuery` of the stub server and waits for its first load.
    void openPage(const std::string& pathAndQuery = orderPagePath, double timeoutSeconds = eventWaitSeconds)
    {
        auto root = UIViewController::create();
        root->setTitle(std::string("root"));
        showScreen(root);
        page = MMSellH5ViewController::create();
        page->path = server.url(pathAndQuery);
        visibleNavigationController()->pushViewController(page, false);
        pump();
        ASSERT_TRUE(waitUntil([&] { return page->jsContext != nullptr; }, timeoutSeconds)) << "the page never loaded";
    }

    HeadlessWebEngine& engine() { return *HeadlessWebEngine::of(*page->webView.lock()); }

    // The user follows a link of the page; the page's decision runs.
    void follow(const std::string& url)
    {
        engine().clickLink(url);
        pump();
    }

    // The page calls the bridge the app installed: WebViewJavascriptBridge[method](arguments...).
    bool callBridge(const std::string& method, std::vector<JSValue> arguments = {})
    {
        const bool called = engine().callExportedMethod(MMSellH5ViewController::bridgeName, method, std::move(arguments));
        pump();
        return called;
    }

    bool pageEvaluated(const std::string& script)
    {
        const auto& scripts = engine().evaluatedScripts();
        return std::find(scripts.begin(), scripts.end(), script) != scripts.end();
    }

    // The visible window of class T, if any.
    template <class T>
    std::shared_ptr<T> visibleWindow() const
    {
        for (const auto& window : UIApplication::shared().windows())
            if (auto found = std::dynamic_pointer_cast<T>(window); found && !found->isHidden())
                return found;
        return nullptr;
    }

    static void logIn(const std::string& token = "T0K") { KSMMApp::shared().token.setValue(token); }

    std::shared_ptr<MMSellH5ViewController> page;
};
