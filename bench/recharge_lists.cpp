#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "ScrollFrames.h"
#include "app/Class/Buy/BuyModule.h"
#include "app/Class/Home/ReaCenter/GameRecharge/GameList/MMBuyGameTableView.h"
#include "app/Class/Home/ReaCenter/RechargeModule.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoTableView.h"
#include "app/Expand/GameGrouping.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIWindow.h"

// One frame of scrolling the recharge centre's two lists: the game-card games (a hot row, then the
// games under their letters) and the video-membership products (a section per product, picture,
// title, tag and price). Each is moved by 20 points, laid out and drawn, rows being filled again
// as they come into view. A list of 10,000 rows should cost per frame what a list of 20 costs.

namespace {

constexpr CGFloat listHeight = 528;
constexpr CGFloat frameStep = 20;

JSON cardGames(int count)
{
    JSON rows = JSON::array();
    for (int index = 0; index < count; ++index) {
        const std::string letter(1, static_cast<char>('A' + index % 26));
        rows.append(JSON::object({ { "id", std::to_string(index) }, { "name", "游戏" + std::to_string(index) },
            { "firstCharactor", letter }, { "pinyin", "youxi" + std::to_string(index) } }));
    }
    return rows;
}

JSON videoProducts(int count)
{
    JSON rows = JSON::array();
    for (int index = 0; index < count; ++index)
        rows.append(JSON::object({ { "commodityNo", "FM" + std::to_string(index) }, { "title", "视频会员月卡 " + std::to_string(index) },
            { "image", "" }, { "lbltitle", index % 2 ? "热卖" : "" }, { "price", "19.80" } }));
    return rows;
}

void scroll(benchmark::State& state, UIWindow& window, UITableView& list, int rows)
{
    window.layoutIfNeeded();
    const CGFloat start = rows > 40 ? list.contentSize().height / 2 : 0;
    const CGFloat span = std::max<CGFloat>(frameStep, std::min<CGFloat>(listHeight, list.contentSize().height - listHeight));
    runScrollFrames(state, window, list, start, span, frameStep);
}

void BM_CardGameListFrame(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    HeadlessDriver driver({ 375, 667 }, 2);
    registerBuyModule();
    auto window = driver.makeKeyWindow();
    auto table = UIView::make<MMBuyGameTableView>(CGRect { 0, 139, 375, listHeight }, UITableViewStyle::Grouped);
    window->addSubview(table);
    GameGroups groups = groupGamesByFirstLetter(cardGames(rows));
    table->hotDatas.setValue(JSON::array());
    table->indexs.setValue(groups.keys);
    table->datas.setValue(groups.groups);
    scroll(state, *window, *table, rows);
}

void BM_VideoProductListFrame(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    HeadlessDriver driver({ 375, 667 }, 2);
    registerRechargeModule();
    auto window = driver.makeKeyWindow();
    auto table = UIView::make<MMVideoTableView>(CGRect { 15, 144, 345, listHeight }, UITableViewStyle::Grouped);
    window->addSubview(table);
    table->data.accept(videoProducts(rows));
    scroll(state, *window, *table, rows);
}

BENCHMARK(BM_CardGameListFrame)->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VideoProductListFrame)->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
