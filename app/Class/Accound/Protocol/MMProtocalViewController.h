#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "platform/web/UIWebViewDelegate.h"

class URL;
class UIWebView;

// The user agreement inside the app: a web page whose address the opener sets in `path`, loaded
// again each time the screen comes into view. Links to the service's help site leave the app for
// the system browser; the page loads only the app's own hosts.
class MMProtocalViewController : public MMBaseViewController, public UIWebViewDelegate {
public:
    // Where a navigation of the page goes.
    enum class LinkRoute { load, openInBrowser, refuse };

    // The screen with the user agreement's address, as the registration screens open it.
    static std::shared_ptr<MMProtocalViewController> agreementPage();

    std::string path;
    std::shared_ptr<UIWebView> webView;

    // The rule for a navigation: a web address whose parsed host is exactly the help host opens
    // in the browser; the static-page, web, user-centre and chat hosts load in the page; anything
    // else, and a navigation without an address, is refused.
    static LinkRoute shouldStartLoad(const std::optional<URL>& url);

    void setupUI() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    bool shouldStartLoadWithRequest(UIWebView& webView, const URLRequest& request,
        UIWebViewNavigationType navigationType) override;
    void webViewDidFinishLoad(UIWebView& webView) override;
    void didFailLoadWithError(UIWebView& webView, const Error& error) override;
};
