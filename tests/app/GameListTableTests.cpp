#include <memory>
#include <string>
#include <vector>

#include "app/Expand/MMBaseTableView.h"
#include "app/Expand/MMNoDataView.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace {

// A data source that counts how often the table asks it for its rows.
class CountingDataSource : public UITableViewDataSource {
public:
    int tableViewNumberOfRowsInSection(UITableView&, int) override
    {
        ++questions;
        return 0;
    }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const IndexPath&) override
    {
        return nullptr;
    }
    int questions = 0;
};

class GameListTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window->addSubview(table);
        driver.layout();
    }

    HeadlessDriver driver { { 375, 667 } };
    std::shared_ptr<UIWindow> window = driver.makeKeyWindow();
    std::shared_ptr<MMBaseTableView> table = MMBaseTableView::create({ 0, 0, 375, 600 });
};

} // namespace

// Tests that a fresh table holds no state and carries its empty-state view hidden behind the rows.
TEST_F(GameListTableTest, StartsEmptyWithAHiddenEmptyState)
{
    for (const auto* value : { &table->selectedModel, &table->selectedGame, &table->hotDatas, &table->datas })
        EXPECT_TRUE(value->value().isNull());
    EXPECT_TRUE(table->indexs.value().empty());
    ASSERT_TRUE(table->nodataView);
    EXPECT_EQ(table->backgroundView(), table->nodataView);
    EXPECT_TRUE(table->nodataView->isHidden());
    EXPECT_EQ(table->nodataView->titleLabel->text(), "点击重试");
    EXPECT_EQ(table->nodataView->button->currentTitle(), "点击重试");
    EXPECT_TRUE(table->nodataView->button->isHidden());
    EXPECT_FALSE(table->nodataView->callBack);
}

// Tests that filling the observable values leaves reloading to the subclass.
TEST_F(GameListTableTest, SettingTheListDoesNotReload)
{
    auto source = std::make_shared<CountingDataSource>();
    table->setDataSource(source);
    table->reloadData();
    driver.layout();
    const int questions = source->questions;

    table->indexs.setValue({ "A", "B" });
    table->datas.setValue(JSON::object({ { "A", JSON::array({ JSON::object({ { "name", JSON("阿瓦隆") } }) }) } }));
    table->hotDatas.setValue(JSON::array({ JSON::object({ { "name", JSON("热门") } }) }));
    driver.layout();
    EXPECT_EQ(source->questions, questions);
}

// Tests that the owner's retry closure runs when the shown empty state is tapped.
TEST_F(GameListTableTest, OwnerRetriesThroughTheEmptyState)
{
    int retries = 0;
    table->nodataView->callBack = [&] { ++retries; };
    table->nodataView->setHidden(false);
    driver.layout();
    const auto& title = *table->nodataView->titleLabel;
    driver.tap(title.convertRectToView(title.bounds(), nullptr).center());
    EXPECT_EQ(retries, 1);
}
