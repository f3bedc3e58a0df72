#include "app/Expand/MMSellH5ViewController.h"

#include <cstdlib>

#include "app/Class/Accound/LoginGate.h"
#include "app/Class/Buy/Pay/OrderCashier.h"
#include "app/Class/Me/Apply/Apply/MMApplyViewController.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoViewController.h"
#include "app/Class/Me/MyMoney/MMMyMoneyViewController.h"
#include "app/Class/Me/Release/MMReleaseViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/Request.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/OwnHosts.h"
#include "app/Expand/PageJavaScriptModel.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/URL.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/web/JSContext.h"
#include "platform/web/UIWebView.h"

namespace {

using Action = MMWebPageRoute::Action;

constexpr double statusToastSeconds = 2.5;
constexpr double popDelaySeconds = 2.0;

} // namespace

MMSellH5ViewController::MMSellH5ViewController()
    : MMBaseViewController(std::string(interfaceName))
    , router_(MMWebPageRouter::Hosts::fromSettings())
{
}

std::shared_ptr<MMSellH5ViewController> MMSellH5ViewController::create()
{
    return std::make_shared<MMSellH5ViewController>();
}

std::shared_ptr<MMSellH5ViewController> MMSellH5ViewController::sharedPage()
{
    return std::static_pointer_cast<MMSellH5ViewController>(sharedController());
}

std::string MMSellH5ViewController::signedAddress(const std::string& path)
{
    const auto& app = KSMMApp::shared();
    // The session's token, device and signature go to the app's own pages only; an address the
    // server sent for another host, or for plain http where the host's base is https, opens
    // without them.
    const auto url = URL::fromString(path);
    if (!url || !OwnHosts::fromSettings().isOwnPage(*url))
        return appendingQuery(path, { { "appId", kClientId() }, { "platform", "ios" } });
    return appendingQuery(path, {
        { "appId", kClientId() },
        { "signature", app.requestSignature() },
        { "token", app.token.value() },
        { "deviceId", app.deviceId },
        { "platform", "ios" },
    });
}

void MMSellH5ViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    // An address that is no URL loads nothing; say so instead of leaving a spinner up for good.
    if (loadSignedPage())
        showLoading(*view(), waitingText);
    else
        showMessage(*view(), "打开失败,地址无效");
    if (auto page = webView.lock())
        page->setDataDetectorTypes(UIDataDetectorTypes::None);
}

void MMSellH5ViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    placeBelowNavigationBarBeforeSystem11();
}

bool MMSellH5ViewController::loadSignedPage()
{
    const auto request = URLRequest::withURLString(signedAddress(path));
    if (!request.url())
        return false;
    if (auto page = webView.lock())
        page->loadRequest(request);
    return true;
}

bool MMSellH5ViewController::shouldStartLoadWithRequest(UIWebView&, const URLRequest& request, UIWebViewNavigationType)
{
    return routeRequest(request);
}

void MMSellH5ViewController::webViewDidFinishLoad(UIWebView& page)
{
    didFinishPageLoad(page);
}

void MMSellH5ViewController::didFinishPageLoad(UIWebView& page)
{
    setTitle(page.stringByEvaluatingJavaScript("document.title"));
    hideLoading(*view());
    // The bridge (and with it the verification codes and listing values the app hands to the
    // page) reaches a document of the app's own pages only.
    const auto shown = page.request();
    const bool ownPage = shown && shown->url() && router_.isOwnPage(*shown->url());
    jsContext = ownPage ? page.javaScriptContext() : nullptr;
    if (!jsContext)
        return;
    jsContext->setObject(bridgeName, PageJavaScriptModel::create(sharedPage(), jsContext));
    // Failures of the page's own scripts are the page's business; the user never sees them.
    jsContext->setExceptionHandler([](JSContext&, const JSValue&) {});
}

void MMSellH5ViewController::didFailLoadWithError(UIWebView&, const Error&)
{
    if (!isError)
        hideLoading(*view());
}

bool MMSellH5ViewController::routeRequest(const URLRequest& request)
{
    const auto route = router_.route(request.url(), request.targetsMainFrame());
    if (route.allowsLoad())
        return true;
    perform(route);
    return false;
}

void MMSellH5ViewController::perform(const MMWebPageRoute& route)
{
    // Leaving the page may drop the last reference to it while it still acts.
    const auto keepAlive = sharedPage();
    switch (route.action) {
    case Action::load:
    case Action::refuse:
        break;
    case Action::statusMessage:
        markHandled();
        if (route.status.exists())
            handleStatusReply(route.status);
        break;
    case Action::applyCertify: {
        auto apply = std::make_shared<MMApplyViewController>();
        apply->isPush = true;
        show(apply, nullptr);
        break;
    }
    case Action::payOrder:
        markHandled();
        payOrder(route.orderNo, route.orderType);
        break;
    case Action::backFromSearch:
        popOneLevel();
        break;
    case Action::showReleaseList:
        show(std::make_shared<MMReleaseViewController>(), nullptr);
        break;
    case Action::invalidCommodity:
        markHandled();
        handleStatusReply(JSON::object({ { "msg", "商品编号无效" } }));
        break;
    case Action::backToCommodity:
        if (auto page = webView.lock())
            page->stopLoading();
        popOneLevel();
        if (callBack)
            callBack();
        break;
    case Action::login:
        handleStatusReply(JSON::object({ { "status", 1 }, { "msg", "请登录" } }));
        break;
    case Action::openExternally:
        UIApplication::shared().openURL(route.url);
        break;
    case Action::alipayAccount:
        pushAccountPage(false);
        break;
    case Action::bankCard:
        pushAccountPage(true);
        break;
    case Action::fundRecords:
        show(std::make_shared<MMMyMoneyViewController>(), nullptr);
        break;
    }
}

void MMSellH5ViewController::markHandled()
{
    isError = true;
    hideLoading(*view());
}

void MMSellH5ViewController::popOneLevel()
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void MMSellH5ViewController::pushAccountPage(bool isCard)
{
    auto account = std::make_shared<KSMMUserInfoViewController>();
    if (!isCard)
        account->isCard.setValue(false);
    if (auto navigation = navigationController())
        navigation->pushViewController(account, true);
}

void MMSellH5ViewController::handleStatusReply(const JSON& reply)
{
    if (reply["status"].intValue() == 1) {
        if (auto page = webView.lock())
            page->stopLoading();
        KSMMApp::shared().token.setValue("");
        std::weak_ptr<MMSellH5ViewController> weakSelf = sharedPage();
        showLoginScreen(sharedPage(), [weakSelf](bool isLogin) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            if (isLogin) {
                self->loadSignedPage();
                return;
            }
            showMessage(*self->view(), "请登录", statusToastSeconds);
            self->popAfterDelay();
        });
        return;
    }
    showMessage(*view(), reply["msg"].stringValue(), statusToastSeconds);
    popAfterDelay();
}

void MMSellH5ViewController::popAfterDelay()
{
    DispatchQueue::main().asyncAfter(popDelaySeconds, [self = sharedPage()] { self->popOneLevel(); });
}

void MMSellH5ViewController::payOrder(const std::string& orderNumber, const std::string& orderType)
{
    const int isMall = path.starts_with(appCreateRetailMallOrderAspx()) ? 1 : 0;
    openCashierForOrder(sharedPage(), orderNumber, orderType, isMall);
}
