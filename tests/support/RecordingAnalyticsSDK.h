#pragma once

#include <memory>

#include "platform/sdk/AnalyticsSDK.h"
#include "tests/support/SDKCallLog.h"

// Logs "analytics.start <appKey> <channel>", "analytics.crashReport on|off",
// "analytics.pageBegin <name>", "analytics.pageEnd <name>", "analytics.event <id>" and
// "analytics.event <id> <attributes JSON>". Safe from any thread, as events come from a global queue.
class RecordingAnalyticsSDK final : public AnalyticsSDK {
public:
    explicit RecordingAnalyticsSDK(std::shared_ptr<SDKCallLog> log)
        : log_(std::move(log))
    {
    }

    void start(const std::string& appKey, const std::string& channel) override;
    void setCrashReportEnabled(bool enabled) override;
    void beginPageView(const std::string& pageName) override;
    void endPageView(const std::string& pageName) override;
    void logEvent(const std::string& eventId) override;
    void logEvent(const std::string& eventId, const JSON& attributes) override;

private:
    std::shared_ptr<SDKCallLog> log_;
};
