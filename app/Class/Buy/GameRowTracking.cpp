#include "app/Class/Buy/GameRowTracking.h"

#include "app/Expand/AnalyticsHelpers.h"

void trackGameRowChoice(const std::string& eventId, const JSON& row)
{
    if (eventId.empty())
        return;
    trackEventWithAttributes(eventId, JSON::object({ { "name", row["name"].stringValue() } }));
}
