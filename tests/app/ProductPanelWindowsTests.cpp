#include <memory>
#include <string>
#include <vector>

#include "app/Class/Alert/MMProductAreaView.h"
#include "app/Class/Alert/MMProductAreaWindow.h"
#include "app/Class/Alert/MMProductXYTableViewCell.h"
#include "app/Class/Alert/MMProductXYView.h"
#include "app/Class/Alert/MMProductXYWindow.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "tests/support/AppHarness.h"

namespace {

class ProductPanelWindowsTest : public AppHarness {
protected:
    void SetUp() override
    {
        AppHarness::SetUp();
        MMProductAreaWindow::registerInterfaces();
        MMProductXYWindow::registerInterfaces();
        driver->makeKeyWindow();
    }

    std::function<void()> countClose() { return [this] { ++closes; }; }

    // The texts of the area rows on screen, in order.
    static std::vector<std::string> areaRowTexts(UITableView& table)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < table.numberOfRowsInSection(0); ++row) {
            auto cell = table.cellForRowAtIndexPath(IndexPath::forRow(row, 0));
            auto label = cell ? std::dynamic_pointer_cast<UILabel>(cell->viewWithTag(MMProductAreaView::rowLabelTag)) : nullptr;
            texts.push_back(label ? label->text() : "<no label>");
        }
        return texts;
    }

    int closes = 0;
};

} // namespace

// Tests how the bracketed area text becomes rows: the brackets go, a "-" inside a name splits it,
// and an empty text still gives one (empty) row.
TEST(ProductAreaNamesTest, SplitsTheBracketedText)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        { "【电信一区】【网通二区】【双线三区】", { "电信一区", "网通二区", "双线三区" } },
        { "【一区】", { "一区" } },
        { "", { "" } },
        { "东区-西区", { "东区", "西区" } },
        { "【华东-1】【华南】", { "华东", "1", "华南" } },
        { "【A】【】【B】", { "A", "", "B" } },
    };
    for (const auto& [text, names] : cases)
        EXPECT_EQ(MMProductAreaWindow::areaNames(text), names) << text;
}

// Tests the area window as shown: dimmed at the alert level, the panel as tall as the screen is
// wide under the given title, one row per area; a touch on the panel keeps it, a touch beside it
// hides it and calls back once.
TEST_F(ProductPanelWindowsTest, AreaWindowListsTheAreasAndClosesOnATouchBeside)
{
    auto window = MMProductAreaWindow::show(JSON("【电信一区】【网通二区】【双线三区】"), "跨区服交易", countClose());
    driver->layout();
    ASSERT_TRUE(window->areaView);
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(window->windowLevel(), UIWindowLevelAlert);
    EXPECT_EQ(window->backgroundColor(), UIColor(0, 0, 0, 0.5));
    EXPECT_EQ(window->areaView->frame(), (CGRect { 15, (667 - 375) / 2.0, 345, 375 }));
    EXPECT_EQ(window->areaView->titleLabel.lock()->text(), "跨区服交易");
    auto table = window->areaView->tableView.lock();
    EXPECT_EQ(areaRowTexts(*table), (std::vector<std::string> { "电信一区", "网通二区", "双线三区" }));

    driver->tap(CGPoint { 187, 333 });
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(closes, 0);
    driver->tap(CGPoint { 187, 40 });
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(closes, 1);
    driver->tap(CGPoint { 187, 40 });
    EXPECT_EQ(closes, 1);
}

// Tests that the cancel button closes the area window once, and that rows reused for a longer list
// keep their single tagged label and show the new texts.
TEST_F(ProductPanelWindowsTest, AreaWindowCancelsAndReusesItsRowLabels)
{
    auto window = MMProductAreaWindow::show(JSON("【一区】【二区】"), "区服", countClose());
    driver->layout();
    auto table = window->areaView->tableView.lock();
    window->areaView->data = JSON::array({ "三区", "四区", "五区" });
    table->reloadData();
    driver->layout();
    EXPECT_EQ(areaRowTexts(*table), (std::vector<std::string> { "三区", "四区", "五区" }));
    for (int row = 0; row < 3; ++row) {
        auto cell = table->cellForRowAtIndexPath(IndexPath::forRow(row, 0));
        int labels = 0;
        for (const auto& view : cell->subviews())
            labels += view->tag() == MMProductAreaView::rowLabelTag;
        EXPECT_EQ(labels, 1) << row;
    }

    ASSERT_TRUE(driver->tap(*window->areaView->cancelButton.lock()));
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(closes, 1);
}

// Tests the notes window's panel height, rows × 45 + 50 whatever the screen, and its rows: the
// title and the explanation, a missing "remark" reading empty.
TEST_F(ProductPanelWindowsTest, NotesWindowSizesItsPanelForItsRows)
{
    const std::pair<int, CGFloat> heights[] = { { 1, 95 }, { 3, 185 }, { 10, 500 }, { 20, 950 } };
    for (const auto& [count, height] : heights) {
        JSON rows = JSON::array();
        for (int index = 0; index < count; ++index)
            rows.append(JSON::object({ { "title", "保障" + std::to_string(index) }, { "remark", "说明" } }));
        auto window = MMProductXYWindow::show(rows, {});
        driver->layout();
        EXPECT_EQ(window->areaView->frame().size.height, height) << count;
        window->setHidden(true);
    }

    auto window = MMProductXYWindow::show(
        JSON::array({ JSON::object({ { "title", "账号包赔" }, { "remark", "找回包赔全款" } }), JSON::object({ { "title", "极速发货" } }) }),
        countClose());
    driver->layout();
    auto table = window->areaView->tableView.lock();
    ASSERT_EQ(table->numberOfRowsInSection(0), 2);
    auto first = std::dynamic_pointer_cast<MMProductXYTableViewCell>(table->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    auto second = std::dynamic_pointer_cast<MMProductXYTableViewCell>(table->cellForRowAtIndexPath(IndexPath::forRow(1, 0)));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->titleLabel.lock()->text(), "账号包赔");
    EXPECT_EQ(first->contentLabel.lock()->text(), "找回包赔全款");
    EXPECT_EQ(second->titleLabel.lock()->text(), "极速发货");
    EXPECT_EQ(second->contentLabel.lock()->text(), "");
    EXPECT_FALSE(table->bounces());
}

// Tests the notes window's ways out: a touch on the panel keeps it; the cancel button or a touch on
// the dimmed part closes it, calling back exactly once.
TEST_F(ProductPanelWindowsTest, NotesWindowClosesOnCancelOrATouchBeside)
{
    const JSON rows = JSON::array({ JSON::object({ { "title", "担保" }, { "remark", "平台担保交易" } }) });
    auto byCancel = MMProductXYWindow::show(rows, countClose());
    driver->layout();
    driver->tap(CGPoint { 187, 333 });
    EXPECT_FALSE(byCancel->isHidden());
    ASSERT_TRUE(driver->tap(*byCancel->areaView->cancelButton.lock()));
    EXPECT_TRUE(byCancel->isHidden());
    EXPECT_EQ(closes, 1);

    auto byTouch = MMProductXYWindow::show(rows, countClose());
    driver->layout();
    driver->tap(CGPoint { 20, 600 });
    driver->tap(CGPoint { 20, 600 });
    EXPECT_TRUE(byTouch->isHidden());
    EXPECT_EQ(closes, 2);
}
