#include "app/Expand/CustomerServiceChatViewController.h"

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

void CustomerServiceChatViewController::setupUI()
{
    auto page = UIWebView::create(view()->bounds());
    view()->addSubview(page);
    makeConstraints(page, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    page->setDataDetectorTypes(UIDataDetectorTypes::None);
    webView = page;
}

void CustomerServiceChatViewController::bindViewModel()
{
    const auto request = URLRequest::withURLString(address_);
    if (auto page = webView.lock(); page && request.url())
        page->loadRequest(request);
}
