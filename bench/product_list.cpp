#include <benchmark/benchmark.h>

#include <algorithm>

#include "ScrollFrames.h"
#include "app/Class/Buy/MMProductListTableView.h"
#include "app/Class/Buy/ProductListModule.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIWindow.h"

// One frame of scrolling the goods list: the table filled from list replies (goods rows with
// titles, prices, stock and tags), moved by 20 points, laid out, and drawn with the render pass,
// rows being filled again as they come into view. A list of 1,000 rows should cost per frame what
// a list of 20 rows costs, since only the rows on screen exist as cells.

namespace {

constexpr CGFloat tableHeight = 560;
constexpr CGFloat frameStep = 20;

JSON replyRows(int count)
{
    const JSON tags = JSON::array({ JSON::object({ { "color", "0,134,230" }, { "disPlayName", "担保" } }),
        JSON::object({ { "color", "229,83,61" }, { "disPlayName", "极速发货" } }) });
    JSON rows = JSON::array();
    for (int index = 0; index < count; ++index) {
        rows.append(JSON::object({ { "commodityNo", "CS" + std::to_string(index) },
            { "title", "剑影江湖 电信一区1服 游戏币 #" + std::to_string(index + 1) }, { "price", "128.50" },
            { "stock", "12" }, { "inputType", index % 2 == 0 }, { "scale", "1元=120金\n库存充足" },
            { "icons", index % 3 == 2 ? JSON::array() : tags } }));
    }
    return rows;
}

void BM_ProductListFrame(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    HeadlessDriver driver({ 375, 667 }, 2);
    registerProductListModule();
    auto window = driver.makeKeyWindow();
    auto table = UIView::make<MMProductListTableView>(CGRect { 0, 45, 375, tableHeight }, UITableViewStyle::Grouped);
    table->gameType.accept(JSON::object({ { "id", "1" }, { "name", "游戏币" } }));
    window->addSubview(table);
    table->datas.setValue(replyRows(rows));
    window->layoutIfNeeded();

    // The long list scrolls in its middle, the short one over its whole length.
    const CGFloat start = rows > 40 ? table->contentSize().height / 2 : 0;
    const CGFloat span = std::max<CGFloat>(frameStep, std::min<CGFloat>(tableHeight, table->contentSize().height - tableHeight));
    runScrollFrames(state, *window, *table, start, span, frameStep);
}

BENCHMARK(BM_ProductListFrame)->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
