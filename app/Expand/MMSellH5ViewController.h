#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "app/Expand/MMWebPageRouter.h"
#include "platform/foundation/JSON.h"
#include "platform/web/UIWebViewDelegate.h"

class JSContext;
class MMValidWindow;
class UIWebView;

// The one screen that shows the server's web pages: order forms, the sellers' publishing and
// listing pages, and the pages server-driven links open. It signs the page's address with the
// session, routes the page's navigations (MMWebPageRouter) to native screens — above all the
// payment link, which hands the order to the native cashier — understands the status messages
// pages send as navigations, and installs the script bridge (PageJavaScriptModel) after every
// finished load.
//
// Made from the interface file "MMSellH5ViewController", which holds the web view with this screen
// as its delegate. The opener sets `path` and, as needed, the title, `orderNo` and `callBack`, and
// pushes the screen.
class MMSellH5ViewController : public MMBaseViewController, public UIWebViewDelegate {
public:
    static constexpr const char* interfaceName = "MMSellH5ViewController";
    // The global name under which pages find the bridge.
    static constexpr const char* bridgeName = "WebViewJavascriptBridge";
    static constexpr const char* waitingText = "请稍等...";

    MMSellH5ViewController();
    static std::shared_ptr<MMSellH5ViewController> create();
    static void registerInterface();

    // The user's phone and WeChat binding, fetched for the verification window.
    JSON bindInfo = JSON::null();
    // The goods number of a listing whose edit page is shown (empty otherwise).
    std::string orderNo;
    // Called after the page has asked to go back to the goods.
    std::function<void()> callBack;
    // Once true, load failures no longer hide the HUD.
    bool isError = false;
    // The full address of the page, with or without a query of its own.
    std::string path;
    // The page's script context, taken after each finished load.
    std::shared_ptr<JSContext> jsContext;
    std::weak_ptr<UIWebView> webView;

    // `path` with the session's keys appended as a query: appId, signature, token, deviceId and
    // platform, each value percent-encoded.
    static std::string signedAddress(const std::string& path);

    // Loads the signed address; false (nothing loaded) when it is not a URL.
    virtual bool loadSignedPage();
    // The steps after every finished load: the page's title, the HUD, a fresh bridge.
    virtual void didFinishPageLoad(UIWebView& webView);
    // A status message of the page: status 1 asks for a login, anything else shows "msg" and
    // leaves the page.
    virtual void handleStatusReply(const JSON& reply);
    // Pops the navigation controller one level 2 seconds from now; the pending pop keeps the
    // screen alive until then.
    virtual void popAfterDelay();

    // Whether the web view may load the request; answers the navigations the app handles itself.
    bool routeRequest(const URLRequest& request);
    // Asks the server for the order's payment information and opens the cashier it calls for.
    void payOrder(const std::string& orderNumber, const std::string& orderType);

    // --- Used by the script bridge ---
    // Opens the verification window for the binding in bindInfo.
    void showVerifyWindow();
    // Has the server check a code the user entered in the window (channel 1 phone, 2 WeChat).
    void checkVerifyCode(const std::shared_ptr<MMValidWindow>& window, int channel, const std::string& code);
    // Tells the page that the code passed: callBackResult(code).
    void sendVerCodeWithCode(const std::string& code);
    // Tells the page the listing input panel's answer: call_app_param(count, amount, price).
    void callAppParam(const std::string& count, const std::string& perPieceAmount, const std::string& price);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    bool shouldStartLoadWithRequest(UIWebView& webView, const URLRequest& request,
        UIWebViewNavigationType navigationType) override;
    void webViewDidFinishLoad(UIWebView& webView) override;
    void didFailLoadWithError(UIWebView& webView, const Error& error) override;

private:
    void perform(const MMWebPageRoute& route);
    // A navigation the app has taken over: later load failures leave the HUD alone.
    void markHandled();
    void pushAccountPage(bool isCard);
    void popOneLevel();
    void evaluateInPage(const std::string& script);
    std::shared_ptr<MMSellH5ViewController> sharedPage();

    MMWebPageRouter router_;
};
