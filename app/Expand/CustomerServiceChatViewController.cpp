#include "app/Expand/CustomerServiceChatViewController.h"

#include "app/Expand/WebOrigin.h"
#include "platform/foundation/Settings.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/web/UIWebView.h"

std::shared_ptr<CustomerServiceChatViewController> CustomerServiceChatViewController::create(const std::string& address)
{
    return std::make_shared<CustomerServiceChatViewController>(address);
}

CustomerServiceChatViewController::CustomerServiceChatViewController(std::string address)
    : address_(std::move(address))
{
}

CustomerServiceChatViewController::Navigation CustomerServiceChatViewController::navigationFor(const URLRequest& request,
    UIWebViewNavigationType type, const std::string& chatBase)
{
    const auto& url = request.url();
    if (!url || !WebOrigin::isWebScheme(*url))
        return Navigation::refuse;
    if (!request.targetsMainFrame() || WebOrigin::of(chatBase).matches(*url))
        return Navigation::load;
    // Only the user leaves the chat: a link or form the page's script clicks or sends, a script
    // or a redirect of the page that leads elsewhere opens nothing.
    const bool linkOrForm = type == UIWebViewNavigationType::LinkClicked || type == UIWebViewNavigationType::FormSubmitted;
    return linkOrForm && request.isUserGesture() ? Navigation::openInBrowser : Navigation::refuse;
}

void CustomerServiceChatViewController::setupUI()
{
    auto page = UIWebView::create(view()->bounds());
    view()->addSubview(page);
    makeConstraints(page, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    page->setDataDetectorTypes(UIDataDetectorTypes::None);
    page->setDelegate(std::static_pointer_cast<CustomerServiceChatViewController>(sharedController()));
    webView = page;
}

void CustomerServiceChatViewController::bindViewModel()
{
    const auto request = URLRequest::withURLString(address_);
    if (auto page = webView.lock(); page && request.url())
        page->loadRequest(request);
}

bool CustomerServiceChatViewController::shouldStartLoadWithRequest(UIWebView&, const URLRequest& request,
    UIWebViewNavigationType type)
{
    switch (navigationFor(request, type, Settings::shared().chatBaseURL())) {
    case Navigation::load:
        return true;
    case Navigation::openInBrowser:
        UIApplication::shared().openURL(request.url()->absoluteString());
        return false;
    case Navigation::refuse:
        return false;
    }
    return false;
}
