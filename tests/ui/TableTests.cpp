#include "ListTestSupport.h"

#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/TableRowActionsView.h"
#include "platform/ui/TableSectionIndexView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"

#include <algorithm>

using namespace ListTestSupport;

namespace {

using TableTests = ListTest;

int visibleSubviewsOfType(const UIView& view, const std::function<bool(const UIView&)>& matches)
{
    return static_cast<int>(std::count_if(view.subviews().begin(), view.subviews().end(),
                                           [&](const auto& v) { return !v->isHidden() && matches(*v); }));
}

// Tests that a 10,000-row table makes only the cells on screen, recycles them while scrolling
// (prepareForReuse runs) and reports off-screen rows as having no cell.
TEST_F(TableTests, OnlyVisibleRowsHaveCellsAndCellsAreReused)
{
    auto source = std::make_shared<RowsSource>(std::vector<int>{10000});
    auto table = makeTable(source);
    // 440 points of 44-point rows: exactly ten rows.
    EXPECT_EQ(table->indexPathsForVisibleRows().size(), 10u);
    EXPECT_EQ(CountingCell::made, 10);
    EXPECT_EQ(table->contentSize().height, 440000);
    EXPECT_EQ(visibleSubviewsOfType(*table, [](const UIView& v) { return dynamic_cast<const CountingCell*>(&v); }), 10);
    EXPECT_EQ(table->cellForRowAtIndexPath(IndexPath::forRow(500, 0)), nullptr);

    for (int step = 1; step <= 50; ++step) {
        table->setContentOffset({0, step * 1000.0});
        driver.layout();
    }
    // One extra cell at most: a row half out at the top while the next comes in at the bottom.
    EXPECT_LE(CountingCell::made, 11);
    EXPECT_GT(CountingCell::reused, 400);
    auto cell = std::dynamic_pointer_cast<CountingCell>(table->cellForRowAtIndexPath(IndexPath::forRow(1136, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->shownPath, IndexPath::forRow(1136, 0));
    EXPECT_EQ(cell->frame(), (CGRect{0, 1136 * 44.0, 375, 44}));
    EXPECT_EQ(table->cellForRowAtIndexPath(IndexPath::forRow(0, 0)), nullptr);
    // At 50,000 points rows 1136 to 1146 show, the first and last in part.
    EXPECT_EQ(table->indexPathsForVisibleRows().size(), 11u);
    EXPECT_EQ(visibleSubviewsOfType(*table, [](const UIView& v) { return dynamic_cast<const CountingCell*>(&v); }), 11);
}

// Tests that rows, headers and footers take the delegate's heights, and that a grouped table reads
// a height of 0 as its default while a plain one keeps it.
TEST_F(TableTests, HeightsPlaceRowsHeadersAndFooters)
{
    auto source = std::make_shared<RowsSource>(std::vector<int>{2, 0, 3});
    source->rowHeight = [](const IndexPath& path) { return path.section == 0 ? 100.0 : 30.0; };
    source->headerHeight = 10;
    source->footerHeight = 0.25;
    auto table = makeTable(source);
    table->setTableHeaderView(UIView::create({0, 0, 375, 50}));
    driver.layout();

    EXPECT_EQ(table->rectForHeaderInSection(0), (CGRect{0, 50, 375, 10}));
    EXPECT_EQ(table->rectForRowAtIndexPath(IndexPath::forRow(1, 0)), (CGRect{0, 160, 375, 100}));
    EXPECT_EQ(table->rectForSection(1), (CGRect{0, 260.25, 375, 10.25}));
    EXPECT_EQ(table->rectForRowAtIndexPath(IndexPath::forRow(0, 2)), (CGRect{0, 280.5, 375, 30}));
    EXPECT_EQ(table->rectForRowAtIndexPath(IndexPath::forRow(3, 2)), CGRectZero);
    EXPECT_EQ(table->indexPathForRowAtPoint({10, 159}), IndexPath::forRow(0, 0));
    EXPECT_EQ(table->indexPathForRowAtPoint({10, 300}), IndexPath::forRow(0, 2));
    EXPECT_EQ(table->indexPathForRowAtPoint({10, 265}), std::nullopt);

    source->headerHeight = 0;
    auto plain = makeTable(source);
    auto grouped = makeTable(source, UITableViewStyle::Grouped);
    EXPECT_EQ(plain->rectForHeaderInSection(0).height(), 0);
    EXPECT_EQ(grouped->rectForHeaderInSection(0).height(), grouped->sectionHeaderHeight());
    EXPECT_GT(grouped->sectionHeaderHeight(), 0);
}

// Tests that a tap selects the row under the finger, that a drag which scrolls selects nothing,
// and that code can deselect.
TEST_F(TableTests, TapSelectsARowAndScrollingDoesNot)
{
    auto source = std::make_shared<RowsSource>(std::vector<int>{100});
    auto table = makeTable(source);
    auto third = table->cellForRowAtIndexPath(IndexPath::forRow(2, 0));
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(driver.tap(*third));
    EXPECT_EQ(source->selected, (std::vector<IndexPath>{IndexPath::forRow(2, 0)}));
    EXPECT_TRUE(third->isSelected());
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath::forRow(2, 0));

    const CGPoint start = *driver.tapPoint(*table->cellForRowAtIndexPath(IndexPath::forRow(5, 0)));
    driver.drag(start, {start.x, start.y - 100});
    EXPECT_EQ(source->selected.size(), 1u);
    EXPECT_GT(table->contentOffset().y, 0);

    table->deselectRowAtIndexPath(IndexPath::forRow(2, 0), false);
    EXPECT_FALSE(third->isSelected());
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
}

// Tests that the section index shows the data source's titles in the table's colours and that a
// touch on a title scrolls its section (as the data source maps it) to the top.
TEST_F(TableTests, SectionIndexTitleTapScrollsToItsSection)
{
    auto source = std::make_shared<RowsSource>(std::vector<int>{4, 4, 4, 4, 4, 4});
    source->headerHeight = 30;
    source->indexTitles = {"热", "A", "B", "C"};
    // The first title leads to section 0, the letters to the sections after it.
    source->sectionForIndexTitle = [](const std::string&, int index) { return index == 0 ? 0 : index + 1; };
    auto table = makeTable(source);
    table->setSectionIndexColor(UIColor::red());
    table->setSectionIndexBackgroundColor(UIColor::clear());
    driver.layout();

    auto index = driver.find<TableSectionIndexView>();
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->titles(), source->indexTitles);
    EXPECT_EQ(table->sectionIndexColor(), UIColor::red());
    EXPECT_EQ(index->backgroundColor(), UIColor::clear());

    // Tap the "B" title: section 3 starts at 3 × (30 + 4 × 44) = 618.
    const CGRect titleB = index->rectForTitle(2);
    driver.tap(index->convertPointToScreen(titleB.center()));
    EXPECT_EQ(table->contentOffset().y, 618);
    EXPECT_TRUE(source->selected.empty());

    source->indexTitles.clear();
    table->reloadData();
    driver.layout();
    EXPECT_EQ(driver.find<TableSectionIndexView>(), nullptr);
}

// Tests that reloading rows asks the data source for just those rows, and reloadData for all.
TEST_F(TableTests, ReloadAsksForTheRowsAgain)
{
    auto source = std::make_shared<RowsSource>(std::vector<int>{20});
    auto table = makeTable(source);
    source->asked.clear();
    table->reloadRowsAtIndexPaths({IndexPath::forRow(1, 0), IndexPath::forRow(15, 0)}, UITableViewRowAnimation::None);
    driver.layout();
    EXPECT_EQ(source->asked, (std::vector<IndexPath>{IndexPath::forRow(1, 0)}));

    source->asked.clear();
    source->rows = {3};
    table->reloadData();
    driver.layout();
    EXPECT_EQ(source->asked.size(), 3u);
    EXPECT_EQ(table->indexPathsForVisibleRows().size(), 3u);
    EXPECT_EQ(table->contentSize().height, 132);
}

// Tests where scrollToRowAtIndexPath puts the row for each position.
TEST_F(TableTests, ScrollToRowPositions)
{
    struct Case {
        UITableViewScrollPosition position;
        int row;
        CGFloat expectedOffset;
    };
    const Case cases[] = {
        {UITableViewScrollPosition::Top, 10, 440},
        {UITableViewScrollPosition::Middle, 10, 440 + 22 - 220},
        {UITableViewScrollPosition::Bottom, 10, 440 + 44 - 440},
        {UITableViewScrollPosition::None, 2, 0},
        {UITableViewScrollPosition::None, 30, 31 * 44 - 440},
        {UITableViewScrollPosition::Top, 99, 100 * 44 - 440},
    };
    auto source = std::make_shared<RowsSource>(std::vector<int>{100});
    auto table = makeTable(source);
    for (const auto& c : cases) {
        table->setContentOffset({0, 0});
        table->scrollToRowAtIndexPath(IndexPath::forRow(c.row, 0), c.position, false);
        EXPECT_EQ(table->contentOffset().y, c.expectedOffset) << "row " << c.row;
    }
}

// A header view that counts reuse, for the plain table's sticky headers.
class Header : public UITableViewHeaderFooterView {
public:
    explicit Header(const std::string& reuseIdentifier) : UITableViewHeaderFooterView(reuseIdentifier) { ++made; }
    static inline int made = 0;
};

class HeaderSource : public RowsSource {
public:
    using RowsSource::RowsSource;
    std::shared_ptr<UIView> tableViewViewForHeaderInSection(UITableView& table, int) override
    {
        return table.dequeueReusableHeaderFooterView("Header");
    }
};

// Tests that section headers come from the reuse queue, and that a plain table's header stays at
// the top while its section scrolls under it until the next section pushes it away.
TEST_F(TableTests, PlainHeadersStickAndAreReused)
{
    Header::made = 0;
    auto source = std::make_shared<HeaderSource>(std::vector<int>{10, 10, 10});
    source->headerHeight = 30;
    auto table = makeTable(source);
    table->registerClassForHeaderFooterViewReuseIdentifier<Header>("Header");
    table->reloadData();
    driver.layout();
    auto first = std::dynamic_pointer_cast<Header>(table->headerViewForSection(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->reuseIdentifier(), "Header");

    table->setContentOffset({0, 100});
    driver.layout();
    EXPECT_EQ(first->frame().minY(), 100);
    // Section 0 ends at 470; its header is pushed up by the next one.
    table->setContentOffset({0, 460});
    driver.layout();
    EXPECT_EQ(first->frame().minY(), 440);
    table->setContentOffset({0, 1000});
    driver.layout();
    EXPECT_EQ(table->headerViewForSection(0), nullptr);
    // The headers of sections 0 and 1 left; section 2's is one of them again.
    EXPECT_NE(table->headerViewForSection(2), nullptr);
    EXPECT_EQ(Header::made, 2);
}

// Tests that cells registered by interface file come from the registry, and that a missing file
// gives empty rows rather than a crash.
TEST_F(TableTests, InterfaceFileCellsAndMissingFiles)
{
    class TitleCell : public UITableViewCell {
    public:
        using UITableViewCell::UITableViewCell;
        void awakeFromNib() override { ++awoken; }
        int awoken = 0;
    };
    class Source : public UITableViewDataSource {
    public:
        std::string identifier;
        int tableViewNumberOfRowsInSection(UITableView&, int) override { return 3; }
        std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const IndexPath& path) override
        {
            return table.dequeueReusableCell(identifier, path);
        }
    };
    InterfaceRegistry::shared().registerInterface("TitleCell", [](const std::shared_ptr<UIResponder>&) {
        return InterfaceRegistry::Objects{std::make_shared<TitleCell>()};
    });
    auto source = std::make_shared<Source>();
    source->identifier = "TitleCell";
    auto table = UITableView::create({0, 0, 375, 400});
    table->registerNibForCellReuseIdentifier("TitleCell", "TitleCell");
    table->registerNibForCellReuseIdentifier("NoSuchFile", "Missing");
    table->setDataSource(source);
    window->addSubview(table);
    driver.layout();
    auto cell = std::dynamic_pointer_cast<TitleCell>(table->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->awoken, 1);
    EXPECT_EQ(cell->reuseIdentifier(), "TitleCell");

    source->identifier = "Missing";
    table->reloadData();
    driver.layout();
    ASSERT_NE(table->cellForRowAtIndexPath(IndexPath::forRow(2, 0)), nullptr);
    EXPECT_EQ(table->dequeueReusableCell("Missing"), nullptr);
    InterfaceRegistry::shared().unregisterInterface("TitleCell");
}

// A data source whose rows can be deleted, with or without custom row actions.
class EditableSource : public RowsSource {
public:
    using RowsSource::RowsSource;
    bool editable = true;
    std::vector<UITableViewRowAction> actions;
    std::vector<IndexPath> deleted;
    bool tableViewCanEditRowAtIndexPath(UITableView&, const IndexPath&) override { return editable; }
    void tableViewCommitEditingStyle(UITableView&, UITableViewCellEditingStyle style, const IndexPath& path) override
    {
        if (style == UITableViewCellEditingStyle::Delete)
            deleted.push_back(path);
    }
    std::vector<UITableViewRowAction> tableViewEditActionsForRowAtIndexPath(UITableView&, const IndexPath&) override
    {
        return actions;
    }
};

// Tests that row actions are the delegate's or the standard delete, and only for editable rows.
TEST_F(TableTests, RowActionsFollowTheDataSource)
{
    auto source = std::make_shared<EditableSource>(std::vector<int>{5});
    auto table = makeTable(source);
    const auto standard = table->editActionsForRowAtIndexPath(IndexPath::forRow(1, 0));
    ASSERT_EQ(standard.size(), 1u);
    EXPECT_EQ(standard[0].title, "删除");
    EXPECT_TRUE(table->performEditAction(IndexPath::forRow(1, 0), 0));
    EXPECT_EQ(source->deleted, (std::vector<IndexPath>{IndexPath::forRow(1, 0)}));

    std::vector<IndexPath> cancelled;
    source->actions = {{UITableViewRowActionStyle::Normal, "取消收藏", UIColor::blue(),
                        [&](UITableViewRowAction&, const IndexPath& path) { cancelled.push_back(path); }}};
    EXPECT_TRUE(table->performEditAction(IndexPath::forRow(3, 0), 0));
    EXPECT_EQ(cancelled, (std::vector<IndexPath>{IndexPath::forRow(3, 0)}));
    EXPECT_FALSE(table->performEditAction(IndexPath::forRow(3, 0), 1));
    EXPECT_FALSE(table->performEditAction(IndexPath::forRow(9, 0), 0));

    source->editable = false;
    EXPECT_TRUE(table->editActionsForRowAtIndexPath(IndexPath::forRow(1, 0)).empty());
}

// Tests that a leftward swipe on a row brings its actions out at the row's right end, in order from
// the edge, the row sliding left to uncover them, without selecting it; a tap on a button chooses its action and puts them away; a tap
// elsewhere only puts them away; a swipe on a row that cannot be edited, or a vertical drag, shows
// nothing.
TEST_F(TableTests, SwipeBringsOutRowActions)
{
    auto source = std::make_shared<EditableSource>(std::vector<int>{5});
    std::vector<std::string> chosen;
    source->actions = {{UITableViewRowActionStyle::Normal, "标记为已读", UIColor::blue(),
                        [&](UITableViewRowAction&, const IndexPath& path) { chosen.push_back("read " + std::to_string(path.row)); }},
                       {UITableViewRowActionStyle::Destructive, "删除", std::nullopt,
                        [&](UITableViewRowAction&, const IndexPath& path) { chosen.push_back("delete " + std::to_string(path.row)); }}};
    auto table = makeTable(source);
    auto row = table->cellForRowAtIndexPath(IndexPath::forRow(2, 0));
    ASSERT_TRUE(driver.swipe(*row, UISwipeGestureRecognizerDirectionLeft));
    driver.layout();
    auto actions = table->rowActionsView();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->row(), IndexPath::forRow(2, 0));
    EXPECT_TRUE(source->selected.empty());
    const CGRect rowFrame = table->rectForRowAtIndexPath(IndexPath::forRow(2, 0));
    EXPECT_EQ(actions->frame().maxX(), rowFrame.maxX());
    EXPECT_EQ(actions->frame().minY(), rowFrame.minY());
    ASSERT_EQ(actions->buttons().size(), 2u);
    EXPECT_GT(actions->buttons()[0]->frame().minX(), actions->buttons()[1]->frame().minX());
    EXPECT_EQ(actions->buttons()[1]->backgroundColor(), UIColor::systemRed());
    // The row slides left to uncover the buttons; they cover none of it.
    EXPECT_EQ(row->frame().maxX(), actions->frame().minX());
    EXPECT_EQ(row->frame().width(), rowFrame.width());

    ASSERT_TRUE(driver.tap(*actions->buttons()[0]));
    EXPECT_EQ(chosen, std::vector<std::string>{"read 2"});
    EXPECT_EQ(table->rowActionsView(), nullptr);
    driver.layout();
    EXPECT_EQ(table->cellForRowAtIndexPath(IndexPath::forRow(2, 0))->frame(), rowFrame);

    ASSERT_TRUE(driver.swipe(*table->cellForRowAtIndexPath(IndexPath::forRow(1, 0)), UISwipeGestureRecognizerDirectionLeft));
    ASSERT_NE(table->rowActionsView(), nullptr);
    ASSERT_TRUE(driver.tap(*table->cellForRowAtIndexPath(IndexPath::forRow(4, 0))));
    EXPECT_EQ(table->rowActionsView(), nullptr);
    EXPECT_EQ(table->cellForRowAtIndexPath(IndexPath::forRow(1, 0))->frame(),
        table->rectForRowAtIndexPath(IndexPath::forRow(1, 0)));
    EXPECT_TRUE(source->selected.empty());
    EXPECT_EQ(chosen.size(), 1u);

    ASSERT_TRUE(driver.swipe(*table->cellForRowAtIndexPath(IndexPath::forRow(1, 0)), UISwipeGestureRecognizerDirectionRight));
    EXPECT_EQ(table->rowActionsView(), nullptr);
    source->editable = false;
    ASSERT_TRUE(driver.swipe(*table->cellForRowAtIndexPath(IndexPath::forRow(1, 0)), UISwipeGestureRecognizerDirectionLeft));
    EXPECT_EQ(table->rowActionsView(), nullptr);
}

} // namespace
