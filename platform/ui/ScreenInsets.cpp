#include "platform/ui/ScreenInsets.h"

#include "platform/ui/UIScreen.h"

namespace {

constexpr CGFloat tallestScreenWithoutNotch = 751;

} // namespace

bool ScreenInsets::hasNotch() { return UIScreen::main().bounds().height() > tallestScreenWithoutNotch; }

CGFloat ScreenInsets::statusBarHeight() { return hasNotch() ? 44 : 20; }

CGFloat ScreenInsets::homeIndicatorHeight() { return hasNotch() ? 34 : 0; }
