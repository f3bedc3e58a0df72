#include "app/Class/Accound/Protocol/MMProtocalViewController.h"

#include "app/Class/Accound/AccountAddresses.h"
#include "app/Class/Accound/ScreenFeedback.h"
#include "app/Expand/WebOrigin.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/URL.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/web/UIWebView.h"
#include "platform/web/URLRequest.h"

std::shared_ptr<MMProtocalViewController> MMProtocalViewController::agreementPage()
{
    auto page = std::make_shared<MMProtocalViewController>();
    page->path = protocolUserProtocolHtm();
    return page;
}

MMProtocalViewController::LinkRoute MMProtocalViewController::shouldStartLoad(const std::optional<URL>& url)
{
    if (!url)
        return LinkRoute::refuse;
    const auto& settings = Settings::shared();
    if (WebOrigin::of(settings.helpBaseURL()).matches(*url))
        return LinkRoute::openInBrowser;
    for (const auto* base : { &settings.staticBaseURL(), &settings.webBaseURL(), &settings.userCenterBaseURL(),
             &settings.chatBaseURL() }) {
        if (WebOrigin::of(*base).matches(*url))
            return LinkRoute::load;
    }
    return LinkRoute::refuse;
}

void MMProtocalViewController::setupUI()
{
    webView = UIWebView::create(view()->bounds());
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
    // The opener's address goes through the page's own rule too.
    if (!webView || shouldStartLoad(request.url()) != LinkRoute::load)
        return;
    showWaitingOn(sharedController());
    webView->loadRequest(request);
}

bool MMProtocalViewController::shouldStartLoadWithRequest(UIWebView&, const URLRequest& request, UIWebViewNavigationType)
{
    switch (shouldStartLoad(request.url())) {
    case LinkRoute::load:
        return true;
    case LinkRoute::openInBrowser:
        UIApplication::shared().openURL(request.url()->absoluteString());
        return false;
    case LinkRoute::refuse:
        break;
    }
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
