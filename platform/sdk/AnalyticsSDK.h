#pragma once

#include <memory>
#include <string>

#include "platform/foundation/JSON.h"

// The usage-analytics service's client: started at launch with the app's key and channel, then fed
// page views and named events. Calls may come from any thread; nothing is reported back.
//
// One instance serves the process (shared()); tests install a recording one with setShared().
// The default sends nothing anywhere: the desktop program reports no usage.
class AnalyticsSDK {
public:
    virtual ~AnalyticsSDK() = default;

    virtual void start(const std::string& appKey, const std::string& channel) = 0;
    virtual void setCrashReportEnabled(bool enabled) = 0;
    virtual void beginPageView(const std::string& pageName) = 0;
    virtual void endPageView(const std::string& pageName) = 0;
    virtual void logEvent(const std::string& eventId) = 0;
    // `attributes` is a JSON object; its keys are passed on as they are.
    virtual void logEvent(const std::string& eventId, const JSON& attributes) = 0;

    static AnalyticsSDK& shared();
    // Installs the instance shared() returns; nullptr goes back to the default.
    static void setShared(std::shared_ptr<AnalyticsSDK> sdk);
};
