#include <benchmark/benchmark.h>

#include <algorithm>

#include "ScrollFrames.h"
#include "app/Class/Me/MyMoney/MoneyList/FundRecordsModule.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListTableView.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

// One frame of scrolling a fund-record list: the table filled with records (kind, signed amount,
// order number, time and status), moved by 20 points, laid out and drawn with the render pass,
// rows being filled again as they come into view. A list of 10,000 records should cost per frame
// what a list of 20 costs, since only the rows on screen exist as cells.

namespace {

constexpr CGFloat tableHeight = 488;
constexpr CGFloat frameStep = 20;

JSON records(int count)
{
    JSON rows = JSON::array();
    for (int index = 0; index < count; ++index) {
        const bool income = index % 3 == 0;
        rows.append(JSON::object({ { "orderNo", "6100201800" + std::to_string(index) },
            { "addTime", "2018-02-01 10:00:00" }, { "typeName", income ? "出售商品" : "购买商品" },
            { "statusName", "交易成功" }, { "moneyOperateStr", income ? "+" : "-" }, { "money", "128.50" },
            { "colorStatus", income ? 1 : 2 } }));
    }
    return rows;
}

void BM_FundRecordsFrame(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    HeadlessDriver driver({ 375, 667 }, 2);
    registerFundRecordsModule();
    auto window = driver.makeKeyWindow();
    auto table = UIView::make<MMMoneyListTableView>(CGRect { 0, 179, 375, tableHeight }, UITableViewStyle::Grouped);
    window->addSubview(table);
    table->data = records(rows);
    table->reloadData();
    window->layoutIfNeeded();

    // The long list scrolls in its middle, the short one over its whole length.
    const CGFloat start = rows > 40 ? table->contentSize().height / 2 : 0;
    const CGFloat span = std::max<CGFloat>(frameStep, std::min<CGFloat>(tableHeight, table->contentSize().height - tableHeight));
    runScrollFrames(state, *window, *table, start, span, frameStep);
}

BENCHMARK(BM_FundRecordsFrame)->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
