#pragma once

#include <functional>
#include <string>

#include "platform/rx/BehaviorRelay.h"

// What the withdrawal detail screen is opened with: the trade number of the withdrawal, and the
// opener's closure to run after the withdrawal was changed there.
class MMWDDetailViewModel {
public:
    std::function<void()> reloadCallBack;
    rx::BehaviorRelay<std::string> tradeNo { std::string() };
};
