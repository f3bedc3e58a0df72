#pragma once

#include <memory>

#include "platform/sdk/AggregatedPaymentSDK.h"
#include "platform/sdk/desktop/DesktopPrompt.h"
#include "platform/sdk/desktop/OpenURLInApp.h"
#include "platform/sdk/desktop/PendingServiceReturns.h"

// WeChat payment through the aggregated service on a desktop without WeChat: the user approves or
// refuses the payment in a dialog, and the outcome returns as the channel app's does, through a URL
// of the configured app scheme offered to the app, which passes it back here: "pState" 210 when
// approved, 220 (cancelled) when refused or when no dialog can be shown. An approved payment whose
// services text names a notification address ("notify_url") is first reported paid there
// (PaymentNotification), as the payment service reports it to the merchant's server, and comes
// back 230 (failed) when the server never acknowledged the report or the address is no web address
// a server could be told at.
class DesktopAggregatedPaymentSDK final : public AggregatedPaymentSDK,
                                          public std::enable_shared_from_this<DesktopAggregatedPaymentSDK> {
public:
    static constexpr const char* resultHost = "aggregatedpay";

    DesktopAggregatedPaymentSDK(std::shared_ptr<DesktopPrompt> prompt, OpenURLInApp openURLInApp);

    void configure(const AggregatedPaymentWeChatConfiguration& configuration) override;
    void setInstallCheckEnabled(bool) override { }
    void applicationDidFinishLaunching(const JSON&) override { }
    void applicationWillEnterForeground() override { }
    bool handleOpenURL(const std::string& url) override;
    bool openURL(const std::string& url, const JSON& options) override;
    bool openURLFromSource(
        const std::string& url, const std::optional<std::string>& sourceApplication, const JSON& annotation) override;
    void pay(const std::string& token, const std::string& services, Completion finish) override;

private:
    struct Outcome {
        JSON result;
        Completion finish;
    };
    static void finish(const Outcome& outcome);
    void returnResult(int state, Completion finish);

    std::shared_ptr<DesktopPrompt> prompt_;
    OpenURLInApp openURLInApp_;
    std::string appScheme_;
    PendingServiceReturns<Outcome> outcomes_;
};
