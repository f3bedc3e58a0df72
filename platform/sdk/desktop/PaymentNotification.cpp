#include "platform/sdk/desktop/PaymentNotification.h"

#include <memory>

#include "platform/dispatch/DispatchQueue.h"
#include "platform/net/HTTPClient.h"

namespace {

using Done = std::function<void(bool)>;

const std::shared_ptr<HTTPClient>& noticeClient()
{
    // Never destroyed, as the app's shared client: tearing it down at exit gains nothing.
    static const auto* client = new std::shared_ptr<HTTPClient>([] {
        HTTPClient::Options options;
        options.timeoutSeconds = PaymentNotification::timeoutSeconds;
        return HTTPClient::create(options);
    }());
    return *client;
}

bool acknowledges(const HTTPResult<JSON>& result)
{
    return result.succeeded() && result.value()["status"].optionalInt() == 0;
}

void attempt(const std::string& address, int attemptsLeft, std::shared_ptr<Done> done)
{
    noticeClient()->post(address, { { "trade_status", "TRADE_SUCCESS" } },
        [address, attemptsLeft, done](const HTTPResult<JSON>& result) {
            if (acknowledges(result) || attemptsLeft <= 1) {
                if (*done)
                    (*done)(acknowledges(result));
                return;
            }
            DispatchQueue::main().asyncAfter(PaymentNotification::secondsBetweenAttempts,
                [address, attemptsLeft, done] { attempt(address, attemptsLeft - 1, done); });
        });
}

} // namespace

void PaymentNotification::send(const std::optional<std::string>& address, std::function<void(bool acknowledged)> done)
{
    if (!address || !HTTPClient::canSendTo(*address)) {
        DispatchQueue::main().async([acknowledged = !address, done = std::move(done)] {
            if (done)
                done(acknowledged);
        });
        return;
    }
    attempt(*address, attempts, std::make_shared<Done>(std::move(done)));
}
