#pragma once

#include <memory>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"
#include "platform/web/UIWebViewDelegate.h"

class UIButton;
class UILabel;
class UIWebView;

// "提取账号资料": the data of a bought game account, loaded for `orderNo` (every value, the
// present one included) and shown as the server's HTML in a web view that runs no script and
// fetches nothing (InertHTML.h); the button opens the web address that comes with the data in the
// system browser. Made with the plain initialiser, which loads the interface file of its class
// name; the opener sets `orderNo` before showing it.
class MMAccountOrderGetViewController : public MMBaseViewController, public UIWebViewDelegate {
public:
    static constexpr const char* interfaceName = "MMAccountOrderGetViewController";
    static void registerInterface();

    MMAccountOrderGetViewController();

    rx::BehaviorRelay<JSON> data { JSON::null() };
    rx::BehaviorRelay<std::string> orderNo { std::string() };
    // Labels of the interface file that the page leaves as they are.
    std::weak_ptr<UILabel> orderNoLabel;
    std::weak_ptr<UILabel> accountNameLabel;
    std::weak_ptr<UILabel> passwordLabel;
    std::weak_ptr<UIWebView> webView;
    std::weak_ptr<UIButton> updateButton;

    void viewDidLoad() override;
    void bindViewModel() override;
    // Opens "goToUrl" of the data in the system browser (web addresses only).
    void buttonClick();
    // Shows the "content" of the data.
    void showContent();
    // Asks the server for the account data of the order, with "请稍等..." while it runs.
    void loadAccountData();

    bool shouldStartLoadWithRequest(UIWebView& webView, const URLRequest& request,
        UIWebViewNavigationType navigationType) override;

private:
    rx::DisposeBag bag_;
};
