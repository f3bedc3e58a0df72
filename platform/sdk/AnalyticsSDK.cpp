#include "platform/sdk/AnalyticsSDK.h"

#include "platform/foundation/ReplaceableInstance.h"

namespace {

class SilentAnalyticsSDK final : public AnalyticsSDK {
public:
    void start(const std::string&, const std::string&) override { }
    void setCrashReportEnabled(bool) override { }
    void beginPageView(const std::string&) override { }
    void endPageView(const std::string&) override { }
    void logEvent(const std::string&) override { }
    void logEvent(const std::string&, const JSON&) override { }
};

ReplaceableInstance<AnalyticsSDK>& sharedAnalyticsSDK()
{
    static ReplaceableInstance<AnalyticsSDK> instance([] { return std::make_shared<SilentAnalyticsSDK>(); });
    return instance;
}

} // namespace

AnalyticsSDK& AnalyticsSDK::shared()
{
    return sharedAnalyticsSDK().get();
}

void AnalyticsSDK::setShared(std::shared_ptr<AnalyticsSDK> sdk)
{
    sharedAnalyticsSDK().replace(std::move(sdk));
}
