#include <benchmark/benchmark.h>

#include <algorithm>

#include "ScrollFrames.h"
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteTableView.h"
#include "app/Class/Me/Order/OrdersModule.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIWindow.h"

// One frame of scrolling an order's route: the timeline filled with log steps (text, time read and
// written again in Chinese date form, dot and lines), moved by 20 points, laid out and drawn with
// the render pass, rows being filled as they come into view. A log of 10,000 steps should cost per
// frame what a log of 20 costs, since only the rows on screen exist as cells.

namespace {

constexpr CGFloat tableHeight = 603;
constexpr CGFloat frameStep = 20;

JSON steps(int count)
{
    JSON rows = JSON::array();
    for (int index = 0; index < count; ++index)
        rows.append(JSON::object({ { "contentText", "订单状态更新，第" + std::to_string(index) + "步" },
            { "addTime", "2018-06-01 09:" + std::to_string(10 + index % 50) + ":00" } }));
    return rows;
}

void BM_OrderRouteFrame(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    HeadlessDriver driver({ 375, 667 }, 2);
    registerOrdersModule();
    auto window = driver.makeKeyWindow();
    auto table = UIView::make<KSMMOrderRouteTableView>(CGRect { 0, 64, 375, tableHeight });
    window->addSubview(table);
    table->datas.setValue(steps(rows));
    window->layoutIfNeeded();

    // The long log scrolls in its middle, the short one over its whole length.
    const CGFloat start = rows > 40 ? table->contentSize().height / 2 : 0;
    const CGFloat span = std::max<CGFloat>(frameStep, std::min<CGFloat>(tableHeight, table->contentSize().height - tableHeight));
    runScrollFrames(state, *window, *table, start, span, frameStep);
}

BENCHMARK(BM_OrderRouteFrame)->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
