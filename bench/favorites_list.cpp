#include <benchmark/benchmark.h>

#include <algorithm>

#include "ScrollFrames.h"
#include "app/Class/Me/Like/MMLikeTableView.h"
#include "app/Class/Me/Like/MMLikeViewController.h"
#include "app/Class/Me/MeModule.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIWindow.h"

// One frame of scrolling the favourites: 145-point goods rows (placeholder picture, title, area,
// price, status; every fourth one dimmed), moved by 20 points, laid out and drawn. A list of 1,000
// favourites should cost per frame what a list of 20 costs.

namespace {

constexpr CGFloat frameStep = 20;

JSON favorites(int count)
{
    JSON rows = JSON::array();
    for (int index = 0; index < count; ++index) {
        rows.append(JSON::object({ { "commodityNo", std::to_string(610000 + index) }, { "commodityType", "1" },
            { "title", "剑影江湖 电信一区1服 游戏币 500万 #" + std::to_string(index + 1) }, { "areaName", "电信一区" },
            { "serverName", "一区1服" }, { "price", "128.50" }, { "cStatusName", index % 4 == 3 ? "已下架" : "出售中" },
            { "nShowStatus", index % 4 == 3 ? 0 : 1 }, { "images", "" } }));
    }
    return rows;
}

void BM_FavoritesListFrame(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    HeadlessDriver driver({ 375, 667 }, 2);
    registerMeModule();
    auto window = driver.makeKeyWindow();
    auto root = InterfaceRegistry::shared().load(MMLikeViewController::interfaceName).first<UIView>();
    root->setFrame({ 0, 64, 375, 603 });
    window->addSubview(root);
    auto table = std::dynamic_pointer_cast<MMLikeTableView>(root->subviews().front());
    table->data = favorites(rows);
    table->reloadData();
    window->layoutIfNeeded();

    const CGFloat height = table->bounds().height();
    const CGFloat start = rows > 40 ? table->contentSize().height / 2 : 0;
    const CGFloat span = std::max<CGFloat>(frameStep, std::min<CGFloat>(height, table->contentSize().height - height));
    runScrollFrames(state, *window, *table, start, span, frameStep);
}

BENCHMARK(BM_FavoritesListFrame)->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
