#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/JSON.h"

// The WeChat channel of the aggregated payment service: the URL scheme the WeChat app returns
// through and the app's id at WeChat.
struct AggregatedPaymentWeChatConfiguration {
    std::string appScheme;
    std::string channelAppId;
};

// The aggregated payment service's client: it pays an order through a channel app (WeChat) from
// a token and a services text the server prepared. It follows the app's life (launch, return to the
// foreground) and reads the URLs the channel app returns through.
//
// A result is a JSON object whose integer "pState" says how the payment ended: 210 paid, 220
// cancelled by the user, 230 failed. A result that could not be read arrives as a missing value.
//
// One instance serves the process (shared()); tests install a recording one with setShared().
// The default fails every payment, as there is no channel app on the desktop.
class AggregatedPaymentSDK {
public:
    using Completion = std::function<void(const JSON& result)>;

    static constexpr const char* stateKey = "pState";
    static constexpr int statePaid = 210;
    static constexpr int stateCancelled = 220;
    static constexpr int stateFailed = 230;

    virtual ~AggregatedPaymentSDK() = default;

    virtual void configure(const AggregatedPaymentWeChatConfiguration& configuration) = 0;
    // Whether the service checks that the channel app is installed before it pays.
    virtual void setInstallCheckEnabled(bool enabled) = 0;
    // `launchOptions` is missing when the app was launched without options.
    virtual void applicationDidFinishLaunching(const JSON& launchOptions) = 0;
    virtual void applicationWillEnterForeground() = 0;
    // The URL entries of the app, passed on after the app's own handling; true when the URL was the
    // service's. `options` and `annotation` are missing when there are none.
    virtual bool handleOpenURL(const std::string& url) = 0;
    virtual bool openURL(const std::string& url, const JSON& options) = 0;
    virtual bool openURLFromSource(
        const std::string& url, const std::optional<std::string>& sourceApplication, const JSON& annotation)
        = 0;

    // Pays the order of `token` and `services`; `finish` receives the result exactly once, on the
    // main thread.
    virtual void pay(const std::string& token, const std::string& services, Completion finish) = 0;

    static AggregatedPaymentSDK& shared();
    // Installs the instance shared() returns; nullptr goes back to the default.
    static void setShared(std::shared_ptr<AggregatedPaymentSDK> sdk);

    // A result object with `state` as its "pState".
    static JSON result(int state);
};
