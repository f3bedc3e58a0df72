#include "platform/sdk/desktop/PaymentNotification.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/net/HTTPClient.h"

void PaymentNotification::send(const std::optional<std::string>& address, std::function<void()> done)
{
    if (!address) {
        DispatchQueue::main().async([done = std::move(done)] {
            if (done)
                done();
        });
        return;
    }
    HTTPClient::shared()->post(*address, { { "trade_status", "TRADE_SUCCESS" } },
        [done = std::move(done)](const HTTPResult<JSON>&) {
            if (done)
                done();
        });
}
