#include "app/Expand/MMMetrics.h"

#include <mutex>
#include <optional>

#include "platform/ui/UIScreen.h"

namespace {

std::mutex& sidesMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::optional<CGSize>& storedSides()
{
    static std::optional<CGSize> sides;
    return sides;
}

CGSize screenSides()
{
    std::lock_guard lock(sidesMutex());
    auto& sides = storedSides();
    if (!sides)
        sides = UIScreen::main().bounds().size;
    return *sides;
}

} // namespace

CGFloat kScreenWidth()
{
    return screenSides().width;
}

CGFloat kScreenHeight()
{
    return screenSides().height;
}

void MMMetrics::resetForTesting()
{
    std::lock_guard lock(sidesMutex());
    storedSides().reset();
}
