/*
 * Shows a bought account's data for an order. Binding subscribes to orderNo and data: each order
 * number loads the data from the server, and each data value puts its "content" into the web view.
 * Navigation inside the web view is decided by the inert-HTML rule. The button opens the data's
 * "goToUrl" outside the app.
 */
#include "app/Class/Me/Order/MMAccountOrderGetViewController.h"

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/JumpRouter.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/InertHTML.h"
#include "platform/web/UIWebView.h"

// Passing interfaceName makes the base controller build the view from the interface registered
// under that name.
MMAccountOrderGetViewController::MMAccountOrderGetViewController()
    : MMBaseViewController(std::string(interfaceName))
{
}

void MMAccountOrderGetViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("提取账号资料"));
}

void MMAccountOrderGetViewController::bindViewModel()
{
    const std::weak_ptr<MMAccountOrderGetViewController> weakSelf =
        std::static_pointer_cast<MMAccountOrderGetViewController>(sharedController());
    bag_.insert(data.subscribeWeak(weakSelf, [](MMAccountOrderGetViewController& page, const JSON&) { page.showContent(); }));
    // Each orderNo value, the current one included, requests the data again.
    bag_.insert(orderNo.subscribeWeak(weakSelf,
        [](MMAccountOrderGetViewController& page, const std::string&) { page.loadAccountData(); }));
}

void MMAccountOrderGetViewController::showContent()
{
    // Nothing happens until the interface has set webView. The document loads with no base URL.
    if (auto page = webView.lock())
        page->loadHTMLString(inertHTMLDocument(data.value()["content"].stringValue()), std::nullopt);
}

void MMAccountOrderGetViewController::loadAccountData()
{
    const std::string number = orderNo.value();
    const std::weak_ptr<MMAccountOrderGetViewController> weakSelf =
        std::static_pointer_cast<MMAccountOrderGetViewController>(sharedController());
    // The order number goes in both the query and the body. The reply arrives as the callback's
    // only argument and replaces data.
    postShowingProgress(view(), appendingQuery(apiOrderGetMessageInfo(), { { "orderNo", number } }),
        { { "orderNo", number } }, [weakSelf](const JSON& reply) {
            if (auto self = weakSelf.lock())
                self->data.accept(reply);
        });
}

void MMAccountOrderGetViewController::buttonClick()
{
    openInExternalBrowser(data.value()["goToUrl"].stringValue());
}

bool MMAccountOrderGetViewController::shouldStartLoadWithRequest(UIWebView&, const URLRequest& request,
    UIWebViewNavigationType navigationType)
{
    // Every navigation the web view attempts, links included, passes through this check.
    return allowsInertHTMLNavigation(request, navigationType);
}
