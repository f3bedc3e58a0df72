#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Class/Alert/MMProductAreaView.h"
#include "app/Class/Alert/MMProductAreaWindow.h"
#include "app/Class/Buy/MMAccountDetailContentView.h"
#include "app/Class/Buy/MMAccountDetailViewController.h"
#include "app/Class/Buy/MMProductDetailContentView.h"
#include "app/Class/Buy/MMProductDetailFooterView.h"
#include "app/Class/Buy/MMProductDetailScrollView.h"
#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Class/Buy/MMProductListTableView.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Buy/MMProductListViewModel.h"
#include "app/Class/Buy/MMTagsListView.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPageControl.h"
#include "platform/web/UIWebView.h"
#include "tests/e2e/EndToEndTestCase.h"

namespace {

// The goods list of the demo's first game and server, as the buy tab opens it, with a logged-in
// demo user, against the demo service process.
class ProductDetailAgainstServiceTests : public EndToEndTestCase {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EndToEndTestCase::SetUp());
        ASSERT_NO_FATAL_FAILURE(startServiceAsDemoUser());
        origin = std::make_shared<UIViewController>();
        origin->setTitle("我要买");
        showScreen(origin);
    }

    // Opens the list of the goods type and waits for its rows.
    std::shared_ptr<MMProductListViewController> openList(const std::string& typeId, const std::string& typeName)
    {
        auto list = std::make_shared<MMProductListViewController>();
        auto& model = *list->viewModel;
        model.gameName.setValue(JSON::object({ { "id", "1" }, { "name", "剑影江湖" } }));
        model.gameType.setValue(JSON::object({ { "id", typeId }, { "name", typeName }, { "isAllServer", "0" } }));
        model.gameArea.setValue(JSON::object({ { "id", "101" }, { "name", "电信一区" } }));
        model.gameService.setValue(JSON::object({ { "id", "10101" }, { "name", "电信一区1服" } }));
        origin->show(list, nullptr);
        EXPECT_TRUE(waitUntil([&] { return list->tableView->datas.value().count() > 0; }, replyTimeout))
            << "the goods list did not arrive";
        return list;
    }

    // Taps the first goods row as a user would and returns the row.
    JSON tapFirstRow(MMProductListViewController& list)
    {
        driver->layout();
        auto cell = list.tableView->cellForRowAtIndexPath(IndexPath::forRow(0, 1));
        EXPECT_TRUE(cell && driver->tap(*cell));
        return list.tableView->datas.value()[0];
    }

    std::shared_ptr<UIViewController> origin;
};

} // namespace

// Tests the road from the goods list into both detail screens: a goods row opens the goods detail
// with the service's record of that good, whose add-to-cart puts one in the user's cart and shows
// the cart's count and whose buy button opens the service's order form for it; a game-account row
// opens the account detail with its pictures and option tags.
TEST_F(ProductDetailAgainstServiceTests, GoodsAndAccountRecordsOpenFromTheListAndGoodsGoIntoTheCart)
{
    auto goodsList = openList("2", "装备");
    const JSON goodsRow = tapFirstRow(*goodsList);
    auto goods = waitForScreen<MMProductDetailViewController>();
    ASSERT_TRUE(goods) << "the goods detail did not open";
    ASSERT_TRUE(waitUntil([&] { return goods->viewModel->productInfo.value()["commodityNo"] == goodsRow["commodityNo"]; },
        replyTimeout))
        << "the record did not arrive";
    auto& content = *goods->scrollView->contentView;
    EXPECT_FALSE(content.priceLabel.lock()->text().empty());
    EXPECT_EQ(content.productType.lock()->text(), "装备");
    EXPECT_TRUE(goods->noBuy->isHidden());
    EXPECT_TRUE(goods->footerView->redAlertBackView.lock()->isHidden());

    driver->layout();
    ASSERT_TRUE(driver->tap(*goods->footerView->addCarButton.lock()));
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("添加成功"); }, replyTimeout))
        << "the cart did not answer";
    EXPECT_FALSE(goods->footerView->redAlertBackView.lock()->isHidden());
    EXPECT_EQ(goods->footerView->redAlertLabel.lock()->text(), "1");

    // Buying opens the service's order form for this good in the in-app web page.
    advance(2);
    ASSERT_TRUE(driver->tap(*goods->footerView->buyButton.lock()));
    auto page = waitForScreen<MMSellH5ViewController>();
    ASSERT_TRUE(page) << "the order form did not open";
    EXPECT_NE(page->path.find("/app/newCreateSingleOrder.aspx?ID=" + goodsRow["commodityNo"].stringValue()), std::string::npos)
        << page->path;
    ASSERT_TRUE(waitForLoadedPage(page->webView)) << "the order form did not load";
    EXPECT_EQ(page->webView.lock()->stringByEvaluatingJavaScript("document.title"), "填写订单信息");

    goods->navigationController()->popToRootViewControllerAnimated(false);
    pump();
    auto accountList = openList("-6", "游戏账号");
    const JSON accountRow = tapFirstRow(*accountList);
    auto account = waitForScreen<MMAccountDetailViewController>();
    ASSERT_TRUE(account) << "the account detail did not open";
    ASSERT_TRUE(waitUntil([&] { return account->viewModel->productInfo.value()["commodityNo"] == accountRow["commodityNo"]; },
        replyTimeout))
        << "the record did not arrive";
    auto& accountContent = *account->contentView;
    EXPECT_EQ(accountContent.notitleLabel.lock()->text(), accountRow["title"].stringValue());
    EXPECT_EQ(accountContent.commNoButton.lock()->titleForState(UIControlState::Normal), accountRow["commodityNo"].stringValue());
    EXPECT_EQ(accountContent.carouseView.lock()->pageControl->numberOfPages(), 3);
    EXPECT_GE(accountContent.filterView.lock()->data.value().count(), 1u);
    EXPECT_EQ(account->viewModel->productInfo.value()["cartCount"].intValue(), 1);
}

// Tests the area window against the service's data: a good of the game traded across all its
// servers has an area line too long for the screen, so the line's button opens the window, which
// lists every server; its cancel button closes it.
TEST_F(ProductDetailAgainstServiceTests, LongAreaLineOpensTheAreaWindow)
{
    auto goods = std::make_shared<MMProductDetailViewController>();
    goods->viewModel->commodityNo.setValue("CS60101_1_0");
    origin->show(goods, nullptr);
    ASSERT_TRUE(waitUntil([&] { return goods->viewModel->productInfo.value()["commodityNo"].stringValue() == "CS60101_1_0"; },
        replyTimeout))
        << "the record did not arrive";
    auto& content = *goods->scrollView->contentView;
    auto button = content.showAreaListButton.lock();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isEnabled()) << content.areaListLabel.lock()->text();
    driver->layout();
    ASSERT_TRUE(driver->tap(*button));
    pump();
    auto window = goods->viewModel->areaWindow;
    ASSERT_TRUE(window && !window->isHidden()) << "the area window did not open";
    ASSERT_TRUE(window->areaView);
    EXPECT_EQ(window->areaView->data.count(), 9u);
    EXPECT_EQ(window->areaView->data[0].stringValue(), "魏国1服");
    EXPECT_EQ(window->areaView->titleLabel.lock()->text(), "可交易区服");
    driver->layout();
    ASSERT_TRUE(driver->tap(*window->areaView->cancelButton.lock()));
    pump();
    EXPECT_FALSE(goods->viewModel->areaWindow);
}
