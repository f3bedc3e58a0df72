#pragma once

#include <memory>

#include "platform/sdk/AlipaySDK.h"
#include "tests/support/SDKCallLog.h"

// Logs "alipay.payOrder <orderString> <scheme>" and "alipay.processResult <url>". A payment is
// answered with `result` through its callback on the next turn of the main queue while
// `answersThroughCallback` is true; a URL starting with `recognisedPrefix` is read as a payment
// result and answered with `result` at once (the app's URL path).
class RecordingAlipaySDK final : public AlipaySDK {
public:
    explicit RecordingAlipaySDK(std::shared_ptr<SDKCallLog> log)
        : log_(std::move(log))
    {
    }

    void payOrder(const std::string& orderString, const std::string& fromScheme, ResultCallback callback) override;
    bool processOrderWithPaymentResult(const std::string& url, ResultCallback callback) override;

    // Missing plays a result that could not be read.
    JSON result = AlipaySDK::result(statusPaid);
    bool answersThroughCallback = true;
    std::string recognisedPrefix = "com.quorvan.ks630://safepay";

private:
    std::shared_ptr<SDKCallLog> log_;
};
