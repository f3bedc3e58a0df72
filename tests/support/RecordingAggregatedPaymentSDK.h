#pragma once

#include <memory>

#include "platform/sdk/AggregatedPaymentSDK.h"
#include "tests/support/SDKCallLog.h"

// Logs "aggpay.configure <appScheme> <channelAppId>", "aggpay.installCheck on|off",
// "aggpay.launch <options JSON or none>", "aggpay.foreground", "aggpay.handleOpenURL <url>",
// "aggpay.openURL <url> <options JSON or none>", "aggpay.openURLFromSource <url> <source or none>
// <annotation JSON or none>" and "aggpay.pay <token> <services>". A payment is answered with
// `result` on the next turn of the main queue while `answersAutomatically` is true; else finish()
// answers the last one when the test says so.
class RecordingAggregatedPaymentSDK final : public AggregatedPaymentSDK {
public:
    explicit RecordingAggregatedPaymentSDK(std::shared_ptr<SDKCallLog> log)
        : log_(std::move(log))
    {
    }

    void configure(const AggregatedPaymentWeChatConfiguration& configuration) override;
    void setInstallCheckEnabled(bool enabled) override;
    void applicationDidFinishLaunching(const JSON& launchOptions) override;
    void applicationWillEnterForeground() override;
    bool handleOpenURL(const std::string& url) override;
    bool openURL(const std::string& url, const JSON& options) override;
    bool openURLFromSource(
        const std::string& url, const std::optional<std::string>& sourceApplication, const JSON& annotation) override;
    void pay(const std::string& token, const std::string& services, Completion finish) override;

    // Hands `answer` to the last payment's completion; false when there is none waiting.
    bool finish(const JSON& answer);

    JSON result = AggregatedPaymentSDK::result(statePaid);
    bool answersAutomatically = true;

private:
    std::shared_ptr<SDKCallLog> log_;
    Completion waiting_;
};
