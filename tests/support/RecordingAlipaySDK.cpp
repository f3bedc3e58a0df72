#include "tests/support/RecordingAlipaySDK.h"

#include "platform/dispatch/DispatchQueue.h"

void RecordingAlipaySDK::payOrder(
    const std::string& orderString, const std::string& fromScheme, ResultCallback callback)
{
    log_->append("alipay.payOrder " + orderString + " " + fromScheme);
    if (!answersThroughCallback)
        return;
    DispatchQueue::main().async([callback = std::move(callback), answer = result] {
        if (callback)
            callback(answer);
    });
}

bool RecordingAlipaySDK::processOrderWithPaymentResult(const std::string& url, ResultCallback callback)
{
    log_->append("alipay.processResult " + url);
    if (!url.starts_with(recognisedPrefix))
        return false;
    if (callback)
        callback(result);
    return true;
}
