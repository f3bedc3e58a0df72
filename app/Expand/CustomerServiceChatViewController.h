#pragma once

#include <memory>
#include <string>

#include "app/Expand/MMBaseViewController.h"

class UIWebView;

// The customer-service chat as its own service shows it: the chat host's page in a plain web view.
// The chat is an outside service, so the page gets its address as it is: none of the session's
// keys (token, signature, device id) and no script bridge of the app.
class CustomerServiceChatViewController : public MMBaseViewController {
public:
    static std::shared_ptr<CustomerServiceChatViewController> create(const std::string& address);
    explicit CustomerServiceChatViewController(std::string address);

    const std::string& address() const { return address_; }
    std::weak_ptr<UIWebView> webView;

    void setupUI() override;
    void bindViewModel() override;

private:
    std::string address_;
};
