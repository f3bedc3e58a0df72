/*
 * Turns the outside services' result dictionaries into outcomes. Statuses are compared as optional
 * values, so one that matches none of the listed constants gives silent.
 */
#include "app/Class/Buy/Pay/PaymentResults.h"

#include "platform/sdk/AggregatedPaymentSDK.h"
#include "platform/sdk/AlipaySDK.h"

AlipayOutcome alipayOutcome(const JSON& result)
{
    if (!result.isObject())
        return AlipayOutcome::noResult;
    const auto status = result[AlipaySDK::resultStatusKey].optionalString();
    if (status == AlipaySDK::statusPaid)
        return AlipayOutcome::paid;
    if (status == AlipaySDK::statusFailed || status == AlipaySDK::statusNetworkError)
        return AlipayOutcome::failed;
    return AlipayOutcome::silent;
}

bool aggregatedPaymentSucceeded(const JSON& result)
{
    return result[AggregatedPaymentSDK::stateKey].optionalInt() == AggregatedPaymentSDK::statePaid;
}
