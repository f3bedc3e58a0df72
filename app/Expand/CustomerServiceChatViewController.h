#pragma once

#include <memory>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "platform/web/UIWebViewDelegate.h"

class UIWebView;

// The customer-service chat as its own service shows it: the chat host's page in a plain web view.
// The chat is an outside service, so the page gets its address as it is: none of the session's
// keys (token, signature, device id) and no script bridge of the app. The page stays on the chat
// host: a link the user clicks or a form the user sends to any other web address opens in the
// system browser instead; the page's scripts, timers and redirects never open it.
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

    // The decision for a navigation of the page itself or of a frame inside it (the request says
    // which, and whether the user's own input started it), come about as `type` says, with the
    // chat host's base ("scheme://host[:port]"): the page loads only the chat host's pages (either
    // web scheme); another web address goes to the browser when the user's own click followed a
    // link or sent a form to it, and does nothing when a script, a timer (a scripted click or
    // submit included) or a redirect led there; anything else (no URL, another scheme) does
    // nothing. A frame's navigations to web addresses stay inside its frame and load; other
    // schemes do not.
    static Navigation navigationFor(const URLRequest& request, UIWebViewNavigationType type, const std::string& chatBase);

    const std::string& address() const { return address_; }
    std::weak_ptr<UIWebView> webView;

    void setupUI() override;
    void bindViewModel() override;
    bool shouldStartLoadWithRequest(UIWebView& webView, const URLRequest& request, UIWebViewNavigationType type) override;

private:
    std::string address_;
};
