#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "platform/web/UIWebViewDelegate.h"

class URL;
class UIWebView;

// The customer-service chat as its own service shows it: the chat host's page in a plain web view.
// The chat is an outside service, so the page gets its address as it is: none of the session's
// keys (token, signature, device id) and no script bridge of the app. The page stays on the chat
// host: a navigation of the page to any other web address opens in the system browser instead.
class CustomerServiceChatViewController : public MMBaseViewController, public UIWebViewDelegate {
public:
    // What the page does with one of its navigations.
    enum class Navigation {
        load,          // the web view loads it
        openInBrowser, // the system browser opens it; the page stays
        refuse,        // nothing happens
    };

    static std::shared_ptr<CustomerServiceChatViewController> create(const std::string& address);
    explicit CustomerServiceChatViewController(std::string address);

    // The decision for a navigation to `url` of the page itself (`mainFrame`) or of a frame inside
    // it, with the chat host's base ("scheme://host[:port]"): the page loads only the chat host's
    // pages (either web scheme); another web address goes to the browser; anything else (no URL,
    // another scheme) does nothing. A frame's navigations stay inside its frame and load.
    static Navigation navigationFor(const std::optional<URL>& url, bool mainFrame, const std::string& chatBase);

    const std::string& address() const { return address_; }
    std::weak_ptr<UIWebView> webView;

    void setupUI() override;
    void bindViewModel() override;
    bool shouldStartLoadWithRequest(UIWebView& webView, const URLRequest& request, UIWebViewNavigationType type) override;

private:
    std::string address_;
};
