/*
 * Shows one order's chat page in a web view and acts on it natively. viewDidLoad picks the buyer
 * or seller path. loadChatPage then stores the token cookie and loads the address built by
 * ChatPagePolicy. Every navigation passes through shouldLoad, which lets only LinkAction::load
 * through and performs the other actions itself. Each finished load decides again whether the page
 * gets the bridge, whose commands call the order actions here; these post through sendOrderAction
 * and reload or rebuild the page on success.
 */
#include "app/Class/Me/Chat/MMChatViewController.h"

#include "app/Class/Accound/LoginGate.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Chat/PageJavaScriptModel1.h"
#include "app/Class/Me/MyMoney/MMMyMoneyViewController.h"
#include "app/Class/Me/Order/OrderDetail/OrderDetailBack.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/Request.h"
#include "app/Expand/ChatTokenCookie.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/web/JSContext.h"
#include "platform/web/UIWebView.h"

// The hosts are read from Settings once, here, for the life of this screen.
MMChatViewController::MMChatViewController()
    : policy_(ChatPagePolicy::Hosts::fromSettings())
{
}

std::shared_ptr<MMChatViewController> MMChatViewController::sharedChat()
{
    return std::static_pointer_cast<MMChatViewController>(sharedController());
}

void MMChatViewController::setupUI()
{
    webView = UIWebView::create(view()->bounds());
    view()->addSubview(webView);
    // The web view's delegate is this screen, reached through its shared pointer; the delegate
    // callbacks drive shouldLoad, the HUD and the bridge.
    webView->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(sharedChat()));
    makeConstraints(webView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
}

void MMChatViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    // Without an order number the screen stays blank: no title is set, no server call is made and
    // no page loads.
    if (!orderNo)
        return;
    if (isBuy) {
        setTitle(std::string("与卖家聊天"));
        // The buyer's opening send uses the overload that shows no HUD; the HUD shown below is
        // hidden by this reply or by the page's start or failure, whichever comes first.
        sendOrderInfoToChat(false);
    } else {
        setTitle(std::string("与买家聊天"));
        requestEsUrl();
    }
    webView->scrollView()->setBounces(false);
    loadChatPage();
    showLoading(*view(), waitingText);
    webView->setDataDetectorTypes(UIDataDetectorTypes::None);
}

void MMChatViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    // The swipe is blocked on every appearance and released on disappearance and in popBack, so it
    // stays off only while this page is on top.
    backSwipe_.block(navigationController());
}

void MMChatViewController::viewWillDisappear(bool animated)
{
    MMBaseViewController::viewWillDisappear(animated);
    backSwipe_.release();
}

void MMChatViewController::popBack()
{
    backSwipe_.release();
    popToOrderListAnchor(*this);
}

void MMChatViewController::loadChatPage()
{
    const auto& app = KSMMApp::shared();
    const auto request = URLRequest::withURLString(
        ChatPagePolicy::pageAddress(chatView2(), orderNo.value_or(""), im, kClientId(), app.deviceId));
    // The cookie is set even when the address makes no URL and nothing loads.
    ChatTokenCookie::setCookieToken(app.token.value());
    if (request.url() && webView)
        webView->loadRequest(request);
}

void MMChatViewController::sendOrderAction(const std::string& url, const RequestParameters& parameters,
    std::function<void(MMChatViewController&, const std::string& message)> success)
{
    const std::weak_ptr<MMChatViewController> weakSelf = sharedChat();
    postWithSession(
        url, parameters,
        [weakSelf, success = std::move(success)](const JSON&, const std::string& message) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            hideLoading(*self->view());
            success(*self, message);
        },
        [weakSelf](const Error&, const std::string& message) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            hideLoading(*self->view());
            showMessage(*self->view(), message);
        });
}

void MMChatViewController::sendOrderAction(const std::string& url,
    std::function<void(MMChatViewController&, const std::string& message)> success)
{
    showLoading(*view(), waitingText);
    sendOrderAction(url, { { "orderNo", orderNo.value_or("") } }, std::move(success));
}

void MMChatViewController::sellerDelivery()
{
    sendOrderAction(apiOrderEscortOrderSellerDelivery(), [](MMChatViewController& self, const std::string& message) {
        self.webView->reload();
        showMessage(*self.view(), message);
    });
}

void MMChatViewController::reportNotReceived()
{
    sendOrderAction(apiOrderReceiveFailed(), [](MMChatViewController& self, const std::string& message) {
        self.webView->stopLoading();
        // The new mode goes into the page's "im" query, so loadChatPage builds a different address
        // instead of reloading the current one; stopLoading first drops any load still running.
        self.im = customerServiceMode;
        self.loadChatPage();
        showMessage(*self.view(), message);
    });
}

void MMChatViewController::confirmReceipt()
{
    sendOrderAction(apiOrderReceiveCompleted(), [](MMChatViewController& self, const std::string& message) {
        showMessage(*self.view(), message);
        self.webView->reload();
    });
}

void MMChatViewController::resendOrderInfo()
{
    showLoading(*view(), waitingText);
    sendOrderInfoToChat(true);
}

void MMChatViewController::sendOrderInfoToChat(bool isReSend)
{
    sendOrderAction(apiOrderSendOrderInfoToWebChat(),
        { { "orderNo", orderNo.value_or("") }, { "isReSend", isReSend ? "true" : "false" } },
        [](MMChatViewController&, const std::string&) {});
}

void MMChatViewController::requestEsUrl()
{
    const std::weak_ptr<MMChatViewController> weakSelf = sharedChat();
    postWithSession(
        apiOrderEsUrl(), { { "orderNo", orderNo.value_or("") } },
        [weakSelf](const JSON& data, const std::string&) {
            auto self = weakSelf.lock();
            // If the request fails or returns an empty address, the escrow address is never called
            // and the user sees no message.
            if (self && !data.stringValue().empty())
                self->callEsUrl(data.stringValue());
        },
        [](const Error&, const std::string&) {});
}

void MMChatViewController::callEsUrl(const std::string& address)
{
    const auto& app = KSMMApp::shared();
    // The policy decides from the address's host whether the token and signature may go, and
    // nullopt (empty text or no URL) means no call. The postRequest below gets them only when
    // carriesSession is true, otherwise empty strings, and both of its replies are ignored.
    const auto call = policy_.escrowCall(address, { kClientId(), app.requestSignature(), app.token.value(), app.deviceId });
    if (!call)
        return;
    // Another host hears of the seller's opening without the session's token and signature.
    postRequest(
        call->url, {}, [](const JSON&, const std::string&) {}, [](const Error&, const std::string&) {},
        call->carriesSession ? app.token.value() : std::string(), call->carriesSession ? app.requestSignature() : std::string());
}

void MMChatViewController::openLogin()
{
    const std::weak_ptr<MMChatViewController> weakSelf = sharedChat();
    // The completion holds the screen weakly, so a login that finishes after the chat has closed
    // does nothing.
    showLoginScreen(sharedChat(), [weakSelf](bool isLogin) {
        if (auto self = weakSelf.lock())
            self->loginDidFinish(isLogin);
    });
}

void MMChatViewController::loginDidFinish(bool isLogin)
{
    if (isLogin) {
        // Any load still in progress is stopped before the page is built again under the current
        // token cookie.
        webView->stopLoading();
        loadChatPage();
        return;
    }
    // The toast goes on the navigation controller's view, which stays on screen after the pop.
    const auto navigation = navigationController();
    showMessage(navigation ? *navigation->view() : *view(), "请登录");
    popBack();
}

bool MMChatViewController::shouldLoad(const URLRequest& request)
{
    using LinkAction = ChatPagePolicy::LinkAction;
    // Only load lets the web view go on. Every other action is done here and the navigation is
    // cancelled; for example, an own page's "/login" link opens the native login while the web
    // view stays where it was.
    switch (policy_.linkAction(request.url(), request.targetsMainFrame())) {
    case LinkAction::load:
        return true;
    case LinkAction::login:
        openLogin();
        break;
    case LinkAction::openInBrowser:
        // linkAction refuses a navigation that has no URL, so url() is always present when
        // openInBrowser comes back.
        UIApplication::shared().openURL(request.url()->absoluteString());
        break;
    case LinkAction::fundRecords:
        show(std::make_shared<MMMyMoneyViewController>(), nullptr);
        break;
    case LinkAction::refuse:
        break;
    }
    return false;
}

bool MMChatViewController::shouldStartLoadWithRequest(UIWebView&, const URLRequest& request, UIWebViewNavigationType)
{
    return shouldLoad(request);
}

void MMChatViewController::webViewDidStartLoad(UIWebView&)
{
    // The HUD from viewDidLoad goes away as soon as a load starts or fails.
    hideLoading(*view());
}

void MMChatViewController::didFailLoadWithError(UIWebView&, const Error&)
{
    hideLoading(*view());
}

void MMChatViewController::webViewDidFinishLoad(UIWebView& page)
{
    const std::string documentTitle = page.stringByEvaluatingJavaScript("document.title");
    if (!documentTitle.empty())
        setTitle(documentTitle);
    // The bridge reaches the top document of the app's own hosts only. The page's own scripts are
    // the engine's to run: the app never fetches the document again to evaluate it as a script.
    const auto shown = page.request();
    const bool ownPage = shown && shown->url() && policy_.acceptsBridgeFrom(*shown->url());
    // jsContext is reset on every finished load, so a page outside the own hosts loses any context
    // an earlier own page had, and each own page gets a new bridge object.
    jsContext = ownPage ? page.javaScriptContext() : nullptr;
    if (!jsContext)
        return;
    jsContext->setObject(bridgeName, PageJavaScriptModel1::create(sharedChat(), jsContext));
    // Failures of the page's own scripts are the page's business.
    jsContext->setExceptionHandler([](JSContext&, const JSValue&) {});
}
