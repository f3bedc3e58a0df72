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
// the system browser; everything else loads in the page.
class MMProtocalViewController : public MMBaseViewController, public UIWebViewDelegate {
public:
    // Where a navigation of the page goes.
    enum class LinkRoute { load, openInBrowser };

    // The screen with the user agreement's address, as the registration screens open it.
    static std::shared_ptr<MMProtocalViewController> agreementPage();

    std::string path;
    std::shared_ptr<UIWebView> webView;

    // The rule for a navigation: an address of the top document whose lower-cased text begins
    // with "http://help" or "https://help" (the help site) opens in the browser; everything else,
    // a navigation without an address and any navigation of a frame included, loads in the page.
    static LinkRoute shouldStartLoad(const std::optional<URL>& url, bool targetsMainFrame);

    void setupUI() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    bool shouldStartLoadWithRequest(UIWebView& webView, const URLRequest& request,
        UIWebViewNavigationType navigationType) override;
    void webViewDidFinishLoad(UIWebView& webView) override;
    void didFailLoadWithError(UIWebView& webView, const Error& error) override;
};
