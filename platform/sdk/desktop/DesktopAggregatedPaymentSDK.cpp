#include "platform/sdk/desktop/DesktopAggregatedPaymentSDK.h"

#include "platform/sdk/desktop/PaymentNotification.h"
#include "platform/sdk/desktop/PaymentOrderText.h"

DesktopAggregatedPaymentSDK::DesktopAggregatedPaymentSDK(
    std::shared_ptr<DesktopPrompt> prompt, OpenURLInApp openURLInApp)
    : prompt_(std::move(prompt))
    , openURLInApp_(std::move(openURLInApp))
{
}

void DesktopAggregatedPaymentSDK::configure(const AggregatedPaymentWeChatConfiguration& configuration)
{
    appScheme_ = configuration.appScheme;
}

void DesktopAggregatedPaymentSDK::pay(const std::string&, const std::string& services, Completion finish)
{
    auto notify = PaymentOrderText::notifyAddress(services);
    std::string message = "是否批准这笔微信付款？";
    // A services text in pairs (with a notification address) reads like an order string.
    if (notify)
        message += "\n\n" + PaymentOrderText::describeAlipayOrder(services);
    else if (!services.empty())
        message += "\n\n" + PaymentOrderText::shortened(services, 120);
    prompt_->askApproval("微信付款", message,
        [self = shared_from_this(), finish = std::move(finish), notify = std::move(notify)](bool approved) {
            if (!approved) {
                self->returnResult(stateCancelled, finish);
                return;
            }
            PaymentNotification::send(notify, [self, finish](bool acknowledged) {
                self->returnResult(acknowledged ? statePaid : stateFailed, finish);
            });
        });
}

void DesktopAggregatedPaymentSDK::returnResult(int state, Completion completion)
{
    JSON result = AggregatedPaymentSDK::result(state);
    std::string ticket = outcomes_.add({ result, std::move(completion) });
    std::string url = ServiceTicket::returnURL(appScheme_, resultHost, { { "ticket", ticket } });
    outcomes_.deliver(ticket, url, openURLInApp_, finish);
}

void DesktopAggregatedPaymentSDK::finish(const Outcome& outcome)
{
    if (outcome.finish)
        outcome.finish(outcome.result);
}

bool DesktopAggregatedPaymentSDK::handleOpenURL(const std::string& url)
{
    if (appScheme_.empty())
        return false;
    auto outcome = outcomes_.take(ServiceTicket::ticketOf(url, appScheme_, resultHost));
    if (!outcome)
        return false;
    finish(*outcome);
    return true;
}

bool DesktopAggregatedPaymentSDK::openURL(const std::string& url, const JSON&)
{
    return handleOpenURL(url);
}

bool DesktopAggregatedPaymentSDK::openURLFromSource(
    const std::string& url, const std::optional<std::string>&, const JSON&)
{
    return handleOpenURL(url);
}
