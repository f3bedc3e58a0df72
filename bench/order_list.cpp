#include <benchmark/benchmark.h>

#include <algorithm>

#include "ScrollFrames.h"
#include "app/Class/Me/Order/OrderList/OrderListKind.h"
#include "app/Class/Me/Order/OrderList/OrderListTableView.h"
#include "app/Class/Me/Order/OrdersModule.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

// One frame of scrolling an order list: the bought-goods table filled with orders (number, trade
// tag, title, amount, status and two to three action buttons each), moved by 20 points, laid out
// and drawn with the render pass, rows being filled again, buttons and all, as they come into
// view. A list of 10,000 orders should cost per frame what a list of 20 costs, since only the rows
// on screen exist as cells.

namespace {

constexpr CGFloat tableHeight = 514;
constexpr CGFloat frameStep = 20;

JSON orders(int count)
{
    JSON rows = JSON::array();
    for (int index = 0; index < count; ++index) {
        rows.append(JSON::object({ { "orderNo", "6100300" + std::to_string(10000 + index) },
            { "title", "剑影江湖 电信一区1服 游戏币 " + std::to_string(index) + "万" }, { "totalPrice", 35.5 },
            { "statusName", "待确认收货" }, { "businessTypeName", index % 2 ? "寄售交易" : "担保交易" },
            { "ifShowGet", index % 3 != 0 }, { "ifShowZan", index % 3 == 0 }, { "ifShowOther", index % 5 == 0 } }));
    }
    return rows;
}

void BM_OrderListFrame(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    HeadlessDriver driver({ 375, 667 }, 2);
    registerOrdersModule();
    auto window = driver.makeKeyWindow();
    auto table = UIView::make<OrderListTableView>(boughtOrderKind(), CGRect { 0, 153, 375, tableHeight });
    window->addSubview(table);
    table->data = orders(rows);
    table->reloadData();
    window->layoutIfNeeded();

    // The long list scrolls in its middle, the short one over its whole length.
    const CGFloat start = rows > 40 ? table->contentSize().height / 2 : 0;
    const CGFloat span = std::max<CGFloat>(frameStep, std::min<CGFloat>(tableHeight, table->contentSize().height - tableHeight));
    runScrollFrames(state, *window, *table, start, span, frameStep);
}

BENCHMARK(BM_OrderListFrame)->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
