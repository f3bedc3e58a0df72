#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"
#include "platform/foundation/JSON.h"
#include "platform/web/UIWebViewDelegate.h"

class UIButton;
class UIImageView;
class UILabel;
class UIWebView;

// "卖家诚信保障": asks on every appearance whether the user is certified. A certified user sees a
// confirmation with a button to the sell tab; anyone else sees the agreement the server sends (as
// HTML that can only be read) and a submit button usable once a five-second countdown has run out.
// A submission refused because the identity certification is missing opens that certification.
// Made with the plain initialiser, which loads its interface file; no inputs. Both groups of views
// start hidden, and a group once shown stays shown.
class MMAppleCertViewController : public MMBaseViewController, public UIWebViewDelegate {
public:
    static constexpr const char* interfaceName = "MMAppleCertViewController";
    // The refusal status that means the identity certification is missing.
    static constexpr int identityMissingStatus = -800002;
    static constexpr int countdownStart = 6;
    static constexpr const char* agreeTitle = "我已阅读并同意此协议";

    MMAppleCertViewController();
    static void registerInterface();

    // The certified group.
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UIImageView> imageView;
    std::weak_ptr<UIButton> pushButton;
    // The agreement group.
    std::weak_ptr<UIButton> submitButton;
    std::weak_ptr<UIWebView> webView;

    void viewDidLoad() override;
    void setupUI() override;
    void viewWillAppear(bool animated) override;

    void loadCertifyStatus();
    void applyCertifyStatus(const JSON& data);
    // Disables and greys the submit button and counts down from 6 on its title, once a second.
    void startAgreementCountdown();
    void submitClick();
    // Pops to the root and selects the sell tab; nothing when the root is not the tab bar.
    void pushClick();

    bool shouldStartLoadWithRequest(UIWebView& webView, const URLRequest& request,
        UIWebViewNavigationType navigationType) override;
    void webViewDidStartLoad(UIWebView& webView) override;
    void webViewDidFinishLoad(UIWebView& webView) override;
    void didFailLoadWithError(UIWebView& webView, const Error& error) override;

private:
    std::weak_ptr<MMAppleCertViewController> weakSelf();
};
