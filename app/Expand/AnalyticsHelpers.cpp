#include "app/Expand/AnalyticsHelpers.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/sdk/AnalyticsSDK.h"

void trackEvent(const std::string& eventId)
{
    DispatchQueue::global().async([eventId] { AnalyticsSDK::shared().logEvent(eventId); });
}

void trackEventWithAttributes(const std::string& eventId, const JSON& attributes)
{
    DispatchQueue::global().async([eventId, attributes] { AnalyticsSDK::shared().logEvent(eventId, attributes); });
}
