#include <benchmark/benchmark.h>

#include "ScrollFrames.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

// One frame of scrolling a list: move the offset, lay the window out, draw it with the render
// pass. A table of 10,000 rows should cost per frame what a table of 20 rows costs, since only the
// rows on screen exist as views and finding them is a binary search. Each run scrolls one screen
// of the table (440 points, in 20-point frames) back and forth.

namespace {

constexpr CGFloat tableHeight = 440;
constexpr CGFloat rowHeight = 44;
constexpr CGFloat frameStep = 20;

class TitledRows : public UITableViewDataSource, public UITableViewDelegate {
public:
    explicit TitledRows(int rows) : rows_(rows) {}
    int tableViewNumberOfRowsInSection(UITableView&, int) override { return rows_; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const IndexPath& path) override
    {
        auto cell = table.dequeueReusableCell("Row", path);
        cell->textLabel()->setText("第 " + std::to_string(path.row + 1) + " 行 商品标题");
        return cell;
    }
    CGFloat tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath&) override { return rowHeight; }

private:
    int rows_;
};

void BM_ScrollFrame(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    HeadlessDriver driver({375, 667}, 2);
    auto window = driver.makeKeyWindow();
    auto source = std::make_shared<TitledRows>(rows);
    auto table = UITableView::create({0, 100, 375, tableHeight});
    table->registerCellFactory("Row", [] { return UITableViewCell::create(UITableViewCellStyle::Default, "Row"); });
    table->setDataSource(source);
    table->setDelegate(source);
    window->addSubview(table);
    window->layoutIfNeeded();

    // The large table scrolls in its middle, the small one over its whole length.
    const CGFloat start = rows > 40 ? rows * rowHeight / 2 : 0;
    runScrollFrames(state, *window, *table, start, tableHeight, frameStep);
}

BENCHMARK(BM_ScrollFrame)->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
