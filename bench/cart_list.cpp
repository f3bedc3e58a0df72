#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScrollFrames.h"
#include "app/Class/Buy/Car/CartModule.h"
#include "app/Class/Buy/Car/View/MMCarTableView.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIWindow.h"

// One frame of scrolling the cart: 90-point rows of both kinds (with and without a scale; every
// fifth one with a status, masked), two thirds of them selected, and a section of goods that can
// no longer be bought under its header, moved by 20 points, laid out and drawn. A cart of 1,000
// goods should cost per frame what a cart of 20 costs.

namespace {

constexpr CGFloat listHeight = 523;
constexpr CGFloat frameStep = 20;

JSON entries(int count, int first, bool unbuyable)
{
    JSON rows = JSON::array();
    for (int index = first; index < first + count; ++index) {
        const bool withStatus = unbuyable || index % 5 == 4;
        rows.append(JSON::object({
            { "commodityNo", "CS10101_1_" + std::to_string(index) },
            { "title", "剑影江湖 电信一区1服 游戏币 500万 #" + std::to_string(index + 1) },
            { "proportion", index % 2 == 0 ? "1元=120金" : "" },
            { "statusInfo", withStatus ? "该商品已售出" : "" },
            { "choicenumber", 1 + index % 3 },
            { "price", "128.50" },
            { "number", 9 },
        }));
    }
    return rows;
}

void BM_CartListFrame(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    HeadlessDriver driver({ 375, 667 }, 2);
    registerCartModule();
    auto window = driver.makeKeyWindow();
    auto list = UIView::make<MMCarTableView>(CGRect { 0, 94, 375, listHeight }, UITableViewStyle::Plain);
    list->serviceId = "10101";
    window->addSubview(list);
    const JSON buyable = entries(rows, 0, false);
    std::vector<std::string> selection;
    for (int index = 0; index < rows; index += 3) {
        selection.push_back(buyable[index]["commodityNo"].stringValue());
        selection.push_back(buyable[std::min(index + 1, rows - 1)]["commodityNo"].stringValue());
    }
    list->selectIndex.setValue(selection);
    list->notbuydata = entries(std::max(2, rows / 10), rows, true);
    list->canbuydata.setValue(buyable);
    window->layoutIfNeeded();

    // The long cart scrolls in its middle, the short one over its whole length.
    const CGFloat start = rows > 40 ? list->contentSize().height / 2 : 0;
    const CGFloat span = std::max<CGFloat>(frameStep, std::min<CGFloat>(listHeight, list->contentSize().height - listHeight));
    runScrollFrames(state, *window, *list, start, span, frameStep);
}

BENCHMARK(BM_CartListFrame)->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
