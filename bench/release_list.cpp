#include <benchmark/benchmark.h>

#include <algorithm>

#include "ScrollFrames.h"
#include "app/Class/Me/Release/ReleaseModule.h"
#include "app/Class/Me/Release/View/MMReleaseTableView.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

// One frame of scrolling the seller's listings: a status list filled with listing cards (title,
// status, price, place, count, picture address, business tag and up to six buttons), moved by 20
// points, laid out and drawn with the render pass, cards being filled again, buttons rebuilt, as
// they come into view. A list of 10,000 listings should cost per frame what a list of 20 costs,
// since only the cards on screen exist as cells.

namespace {

constexpr CGFloat tableHeight = 558;
constexpr CGFloat frameStep = 20;

JSON listings(int count)
{
    JSON rows = JSON::array();
    for (int index = 0; index < count; ++index) {
        rows.append(JSON::object({ { "commodityNo", "CS10101_1_" + std::to_string(index) },
            { "title", "剑影江湖 电信一区1服 游戏币 " + std::to_string(index) + "万" }, { "statusName", "出售中" },
            { "price", "35.50" }, { "gameName", "剑影江湖" }, { "areaName", "电信一区" }, { "serverName", "电信一区1服" },
            { "number", "3" }, { "images", "" }, { "businessType", 3 + index % 3 }, { "ifShowJiaoyi", index % 4 == 0 },
            { "ifShowEdit", true }, { "ifShowEditAgain", index % 5 == 0 ? 1 : 0 }, { "ifShowXiajia", index % 2 },
            { "ifShowShanchu", index % 2 == 0 }, { "ifShowShangjia", 1 - index % 2 } }));
    }
    return rows;
}

void BM_ReleaseListFrame(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    HeadlessDriver driver({ 375, 667 }, 2);
    registerReleaseModule();
    auto window = driver.makeKeyWindow();
    auto table = UIView::make<MMReleaseTableView>(CGRect { 0, 109, 375, tableHeight });
    window->addSubview(table);
    table->data = listings(rows);
    table->reloadData();
    window->layoutIfNeeded();

    // The long list scrolls in its middle, the short one over its whole length.
    const CGFloat start = rows > 40 ? table->contentSize().height / 2 : 0;
    const CGFloat span = std::max<CGFloat>(frameStep, std::min<CGFloat>(tableHeight, table->contentSize().height - tableHeight));
    runScrollFrames(state, *window, *table, start, span, frameStep);
}

BENCHMARK(BM_ReleaseListFrame)->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
