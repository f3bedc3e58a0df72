#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/JSON.h"

// The Alipay service's client: pays an order string the server signed, and reads the payment result
// the Alipay app returns with when it opens the app again.
//
// A result is a JSON object whose "resultStatus" text says how the payment ended: "9000" paid,
// "8000" still being processed, "6001" cancelled by the user, "6002" network failure, "4000"
// failed. A result that could not be read arrives as a missing value.
//
// One instance serves the process (shared()); tests install a recording one with setShared().
// The default fails every payment with "4000", as there is no Alipay app on the desktop.
class AlipaySDK {
public:
    using ResultCallback = std::function<void(const JSON& result)>;

    static constexpr const char* resultStatusKey = "resultStatus";
    static constexpr const char* statusPaid = "9000";
    static constexpr const char* statusProcessing = "8000";
    static constexpr const char* statusCancelled = "6001";
    static constexpr const char* statusNetworkError = "6002";
    static constexpr const char* statusFailed = "4000";

    virtual ~AlipaySDK() = default;

    // Pays `orderString`; the Alipay app returns to the app through a URL of `fromScheme`. The
    // result arrives exactly once on the main thread: through the URL, to the callback of
    // processOrderWithPaymentResult, when the app's URL entry takes it; else to `callback`.
    virtual void payOrder(const std::string& orderString, const std::string& fromScheme, ResultCallback callback) = 0;
    // Reads a payment result out of a URL the app was opened with and hands it to `callback`.
    // False, and no callback, when the URL carries no result of this service.
    virtual bool processOrderWithPaymentResult(const std::string& url, ResultCallback callback) = 0;

    static AlipaySDK& shared();
    // Installs the instance shared() returns; nullptr goes back to the default.
    static void setShared(std::shared_ptr<AlipaySDK> sdk);

    // A result object with `status` as its "resultStatus".
    static JSON result(const std::string& status);
};
