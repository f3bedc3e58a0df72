#include "tests/support/RecordingAnalyticsSDK.h"

void RecordingAnalyticsSDK::start(const std::string& appKey, const std::string& channel)
{
    log_->append("analytics.start " + appKey + " " + channel);
}

void RecordingAnalyticsSDK::setCrashReportEnabled(bool enabled)
{
    log_->append(std::string("analytics.crashReport ") + (enabled ? "on" : "off"));
}

void RecordingAnalyticsSDK::beginPageView(const std::string& pageName)
{
    log_->append("analytics.pageBegin " + pageName);
}

void RecordingAnalyticsSDK::endPageView(const std::string& pageName)
{
    log_->append("analytics.pageEnd " + pageName);
}

void RecordingAnalyticsSDK::logEvent(const std::string& eventId)
{
    log_->append("analytics.event " + eventId);
}

void RecordingAnalyticsSDK::logEvent(const std::string& eventId, const JSON& attributes)
{
    log_->append("analytics.event " + eventId + " " + attributes.dump());
}
