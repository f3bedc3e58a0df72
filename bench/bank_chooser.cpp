#include <benchmark/benchmark.h>

#include <algorithm>

#include "ScrollFrames.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoChooseBankTableView.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

// One frame of scrolling the bank chooser's list: the table filled with banks (one ticked), moved
// by 20 points, laid out and drawn with the render pass. A list of 10,000 banks should cost per
// frame what a list of 20 costs, since only the rows on screen exist as cells.

namespace {

constexpr CGFloat tableHeight = 280;
constexpr CGFloat frameStep = 20;

JSON banks(int count)
{
    JSON rows = JSON::array();
    for (int index = 0; index < count; ++index)
        rows.append(JSON::object({ { "key", std::to_string(index) }, { "value", "银行" + std::to_string(index) } }));
    return rows;
}

void BM_BankChooserFrame(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    HeadlessDriver driver({ 375, 667 }, 2);
    auto window = driver.makeKeyWindow();
    auto table = UIView::make<KSMMUserInfoChooseBankTableView>(CGRect { 0, 667 - tableHeight, 375, tableHeight },
        UITableViewStyle::Plain);
    window->addSubview(table);
    table->selectedTitle = '3';
    table->datas = banks(rows);
    table->reloadData();
    window->layoutIfNeeded();

    const CGFloat start = rows > 40 ? table->contentSize().height / 2 : 0;
    const CGFloat span = std::max<CGFloat>(frameStep, std::min<CGFloat>(tableHeight, table->contentSize().height - tableHeight));
    runScrollFrames(state, *window, *table, start, span, frameStep);
}

BENCHMARK(BM_BankChooserFrame)->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
