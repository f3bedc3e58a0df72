#pragma once

#include "platform/dispatch/ManualClock.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Helpers shared by the scroll, table and refresh tests.
namespace ListTestSupport {

// Writes down the scroll delegate calls, by name, in order.
class ScrollRecorder : public virtual UIScrollViewDelegate {
public:
    std::vector<std::string> calls;
    std::function<void(UIScrollView&)> onDidEndDecelerating;
    void scrollViewDidScroll(UIScrollView&) override { note("didScroll"); }
    void scrollViewWillBeginDragging(UIScrollView&) override { note("willBeginDragging"); }
    void scrollViewWillEndDragging(UIScrollView&, CGPoint, CGPoint&) override { note("willEndDragging"); }
    void scrollViewDidEndDragging(UIScrollView&, bool decelerate) override
    {
        note(decelerate ? "didEndDragging(decelerate)" : "didEndDragging");
    }
    void scrollViewWillBeginDecelerating(UIScrollView&) override { note("willBeginDecelerating"); }
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override
    {
        note("didEndDecelerating");
        if (onDidEndDecelerating)
            onDidEndDecelerating(scrollView);
    }
    void scrollViewDidEndScrollingAnimation(UIScrollView&) override { note("didEndScrollingAnimation"); }

private:
    // Consecutive did-scroll calls are written once, so the order reads clearly.
    void note(const std::string& call)
    {
        if (call == "didScroll" && !calls.empty() && calls.back() == call)
            return;
        calls.push_back(call);
    }
};

// A cell that counts how often it is made ready for reuse.
class CountingCell : public UITableViewCell {
public:
    CountingCell(UITableViewCellStyle style, const std::string& reuseIdentifier)
        : UITableViewCell(style, reuseIdentifier)
    {
        ++made;
    }
    void prepareForReuse() override
    {
        UITableViewCell::prepareForReuse();
        ++reused;
    }
    IndexPath shownPath;
    static inline int made = 0;
    static inline int reused = 0;
};

// A table's data source and delegate over row counts per section, with fixed or computed heights.
class RowsSource : public UITableViewDataSource, public UITableViewDelegate, public ScrollRecorder {
public:
    explicit RowsSource(std::vector<int> rowsPerSection) : rows(std::move(rowsPerSection)) {}

    std::vector<int> rows;
    std::function<CGFloat(const IndexPath&)> rowHeight = [](const IndexPath&) { return 44.0; };
    CGFloat headerHeight = 0;
    CGFloat footerHeight = 0;
    std::vector<std::string> indexTitles;
    std::function<int(const std::string&, int)> sectionForIndexTitle;
    std::vector<IndexPath> asked;
    std::vector<IndexPath> selected;

    int numberOfSectionsInTableView(UITableView&) override { return static_cast<int>(rows.size()); }
    int tableViewNumberOfRowsInSection(UITableView&, int section) override { return rows[static_cast<std::size_t>(section)]; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const IndexPath& path) override
    {
        asked.push_back(path);
        auto cell = std::dynamic_pointer_cast<CountingCell>(table.dequeueReusableCell("Cell", path));
        if (cell)
            cell->shownPath = path;
        return cell;
    }
    CGFloat tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath& path) override { return rowHeight(path); }
    CGFloat tableViewHeightForHeaderInSection(UITableView&, int) override { return headerHeight; }
    CGFloat tableViewHeightForFooterInSection(UITableView&, int) override { return footerHeight; }
    std::vector<std::string> sectionIndexTitlesForTableView(UITableView&) override { return indexTitles; }
    int tableViewSectionForSectionIndexTitle(UITableView& table, const std::string& title, int index) override
    {
        return sectionForIndexTitle ? sectionForIndexTitle(title, index)
                                    : UITableViewDataSource::tableViewSectionForSectionIndexTitle(table, title, index);
    }
    void tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& path) override { selected.push_back(path); }
};

// A key window with a manual clock; lists are added to the window by the tests.
class ListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock = std::make_shared<ManualClock>();
        Clock::install(clock);
        window = driver.makeKeyWindow();
        CountingCell::made = 0;
        CountingCell::reused = 0;
    }
    void TearDown() override
    {
        RunLoop::resetForTesting();
        Clock::install(nullptr);
    }

    // A table of the given rows over the top of the window, showing CountingCells.
    std::shared_ptr<UITableView> makeTable(const std::shared_ptr<RowsSource>& source,
                                           UITableViewStyle style = UITableViewStyle::Plain, CGRect frame = {0, 0, 375, 440})
    {
        auto table = UITableView::create(frame, style);
        table->registerClassForCellReuseIdentifier<CountingCell>("Cell");
        table->setDataSource(source);
        table->setDelegate(source);
        window->addSubview(table);
        driver.layout();
        return table;
    }

    std::shared_ptr<ManualClock> clock;
    HeadlessDriver driver{{375, 667}, 2};
    std::shared_ptr<UIWindow> window;
};

} // namespace ListTestSupport
