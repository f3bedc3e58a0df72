#include "tests/support/RecordingAggregatedPaymentSDK.h"

#include "platform/dispatch/DispatchQueue.h"

namespace {

std::string describe(const JSON& value)
{
    return value.exists() ? value.dump() : "none";
}

} // namespace

void RecordingAggregatedPaymentSDK::configure(const AggregatedPaymentWeChatConfiguration& configuration)
{
    log_->append("aggpay.configure " + configuration.appScheme + " " + configuration.channelAppId);
}

void RecordingAggregatedPaymentSDK::setInstallCheckEnabled(bool enabled)
{
    log_->append(std::string("aggpay.installCheck ") + (enabled ? "on" : "off"));
}

void RecordingAggregatedPaymentSDK::applicationDidFinishLaunching(const JSON& launchOptions)
{
    log_->append("aggpay.launch " + describe(launchOptions));
}

void RecordingAggregatedPaymentSDK::applicationWillEnterForeground()
{
    log_->append("aggpay.foreground");
}

bool RecordingAggregatedPaymentSDK::handleOpenURL(const std::string& url)
{
    log_->append("aggpay.handleOpenURL " + url);
    return false;
}

bool RecordingAggregatedPaymentSDK::openURL(const std::string& url, const JSON& options)
{
    log_->append("aggpay.openURL " + url + " " + describe(options));
    return false;
}

bool RecordingAggregatedPaymentSDK::openURLFromSource(
    const std::string& url, const std::optional<std::string>& sourceApplication, const JSON& annotation)
{
    log_->append(
        "aggpay.openURLFromSource " + url + " " + sourceApplication.value_or("none") + " " + describe(annotation));
    return false;
}

void RecordingAggregatedPaymentSDK::pay(const std::string& token, const std::string& services, Completion completion)
{
    log_->append("aggpay.pay " + token + " " + services);
    if (!answersAutomatically) {
        waiting_ = std::move(completion);
        return;
    }
    DispatchQueue::main().async([completion = std::move(completion), answer = result] {
        if (completion)
            completion(answer);
    });
}

bool RecordingAggregatedPaymentSDK::finish(const JSON& answer)
{
    auto completion = std::move(waiting_);
    waiting_ = nullptr;
    if (!completion)
        return false;
    completion(answer);
    return true;
}
