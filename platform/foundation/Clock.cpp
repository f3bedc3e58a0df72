#include "platform/foundation/Clock.h"

#include <chrono>

#include "platform/foundation/ReplaceableInstance.h"

namespace {

ReplaceableInstance<Clock>& installedClock()
{
    static ReplaceableInstance<Clock> instance([] {
        static const auto systemClock = std::make_shared<SystemClock>();
        return systemClock;
    });
    return instance;
}

double secondsSinceEpoch(auto timePoint)
{
    return std::chrono::duration<double>(timePoint.time_since_epoch()).count();
}

} // namespace

Clock& Clock::current()
{
    return installedClock().get();
}

void Clock::install(std::shared_ptr<Clock> clock)
{
    installedClock().replace(std::move(clock));
}

double SystemClock::now() const
{
    return secondsSinceEpoch(std::chrono::steady_clock::now());
}

double SystemClock::wallTime() const
{
    return secondsSinceEpoch(std::chrono::system_clock::now());
}
