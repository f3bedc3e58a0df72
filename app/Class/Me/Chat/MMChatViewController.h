#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Class/Buy/Pay/PaymentSteps.h"
#include "app/Class/Me/Chat/ChatPagePolicy.h"
#include "app/Class/Root/Request.h"
#include "app/Expand/MMBaseViewController.h"
#include "platform/web/UIWebViewDelegate.h"

class JSContext;
class UIWebView;

// The order chat page: the chat host's page for one order in a web view, for its buyer ("与卖家
// 聊天") or its seller ("与买家聊天"). The user is known to the page by the chat host's token
// cookie, stored before every load. On opening, the buyer's side sends the order into the chat
// and the seller's side calls the escrow address the server names. The page's navigations follow
// ChatPagePolicy; pages of the app's own hosts get the script bridge (PageJavaScriptModel1), through
// which they go back, mark the goods delivered, report them not received or confirm the receipt
// (both after a confirm window), send the order again and change the title. The back swipe is
// off while the page is on top; going back returns to the order list it came from.
//
// Made with the plain initialiser; the opener sets orderNo and, for the seller, isBuy false.
class MMChatViewController : public MMBaseViewController, public UIWebViewDelegate {
public:
    static constexpr const char* bridgeName = "WebViewJavascriptBridge";
    static constexpr const char* waitingText = "请稍等...";
    // The mode the page is told after the goods were reported not received.
    static constexpr int customerServiceMode = 3;

    MMChatViewController();

    std::optional<std::string> orderNo;
    // The script context of the page last loaded, when it may use the bridge.
    std::shared_ptr<JSContext> jsContext;
    bool isBuy = true;
    int im = 0;
    std::shared_ptr<UIWebView> webView;

    // The page's address for the order, with the token cookie stored just before; nothing loads
    // when it makes no URL.
    void loadChatPage();
    // Tells the server the seller delivered; the page is reloaded.
    void sellerDelivery();
    // Sends the order into the chat ("isReSend" "true" for a resend, with the HUD).
    void sendOrderInfoToChat(bool isReSend);
    void resendOrderInfo();
    // The goods did not arrive: the page loads again in customer-service mode.
    void reportNotReceived();
    // The goods arrived: the page is reloaded.
    void confirmReceipt();
    // Asks the server for the seller's escrow address and calls it.
    void requestEsUrl();
    void callEsUrl(const std::string& address);
    // The login screen's answer: a login loads the page again, else "请登录" and back.
    void loginDidFinish(bool isLogin);
    // Whether the web view may load the request; answers the navigations the app handles itself.
    bool shouldLoad(const URLRequest& request);

    void setupUI() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void popBack() override;

    bool shouldStartLoadWithRequest(UIWebView& webView, const URLRequest& request,
        UIWebViewNavigationType navigationType) override;
    void webViewDidStartLoad(UIWebView& webView) override;
    void webViewDidFinishLoad(UIWebView& webView) override;
    void didFailLoadWithError(UIWebView& webView, const Error& error) override;

private:
    std::shared_ptr<MMChatViewController> sharedChat();
    // A request about the order: the reply hides the HUD and a failure toasts its message;
    // `success` runs after the HUD is gone.
    void sendOrderAction(const std::string& url, const RequestParameters& parameters,
        std::function<void(MMChatViewController&, const std::string& message)> success);
    // The same with the order number alone and the HUD while it runs.
    void sendOrderAction(const std::string& url, std::function<void(MMChatViewController&, const std::string& message)> success);
    void openLogin();

    ChatPagePolicy policy_;
    PaymentSteps::BackSwipeBlocker backSwipe_;
};
