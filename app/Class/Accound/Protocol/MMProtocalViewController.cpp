/*
 * Shows a web page in a web view that fills the screen and reloads the address in `path` each time
 * the screen appears. A waiting indicator is shown from the request until the page finishes or
 * fails. Each navigation request goes through the static shouldStartLoad rule. Routes to the
 * browser are handed to the application and cancelled in the view.
 */
#include "app/Class/Accound/Protocol/MMProtocalViewController.h"

#include "app/Class/Accound/AccountAddresses.h"
#include "app/Class/Accound/ScreenFeedback.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/URL.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/web/UIWebView.h"
#include "platform/web/URLRequest.h"

std::shared_ptr<MMProtocalViewController> MMProtocalViewController::agreementPage()
{
    auto page = std::make_shared<MMProtocalViewController>();
    // The page does not load here; it loads from viewWillAppear.
    page->path = protocolUserProtocolHtm();
    return page;
}

MMProtocalViewController::LinkRoute MMProtocalViewController::shouldStartLoad(
    const std::optional<URL>& url, bool targetsMainFrame)
{
    // A frame inside the page never sends the user out of the app.
    if (!url || !targetsMainFrame)
        return LinkRoute::load;
    const std::string address = Text::lowercased(url->absoluteString());
    if (address.starts_with("http://help") || address.starts_with("https://help"))
        return LinkRoute::openInBrowser;
    return LinkRoute::load;
}

void MMProtocalViewController::setupUI()
{
    webView = UIWebView::create(view()->bounds());
    // The delegate is this controller, so the navigation and load callbacks below reach it.
    webView->setDelegate(std::static_pointer_cast<MMProtocalViewController>(sharedController()));
    view()->addSubview(webView);
    makeConstraints(webView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
}

void MMProtocalViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("KS630用户服务协议");
}

void MMProtocalViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    const auto request = URLRequest::withURLString(path);
    // A missing web view, or a path that gives no URL, skips the load. It also skips the waiting
    // indicator, which only the load callbacks hide.
    if (!webView || !request.url())
        return;
    showWaitingOn(sharedController());
    webView->loadRequest(request);
}

bool MMProtocalViewController::shouldStartLoadWithRequest(UIWebView&, const URLRequest& request, UIWebViewNavigationType)
{
    if (shouldStartLoad(request.url(), request.targetsMainFrame()) == LinkRoute::load)
        return true;
    // Only the openInBrowser route reaches this line, and that route needs an address, so url() is
    // set here.
    UIApplication::shared().openURL(request.url()->absoluteString());
    return false;
}

void MMProtocalViewController::webViewDidFinishLoad(UIWebView&)
{
    hideWaitingOn(sharedController());
}

void MMProtocalViewController::didFailLoadWithError(UIWebView&, const Error&)
{
    hideWaitingOn(sharedController());
}
