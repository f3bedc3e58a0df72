/*
 * Tests the video membership recharge: the category strip and the paged product list, the order
 * form's total and quantity, and the order that leads to the cashier. openVideoPage opens the
 * recharge centre, keeps its video page in page and waits until the first product page is in the
 * table. openOrder routes the product info and the largest quantity before it pushes an order form
 * for "FM 1&2" onto a fresh navigation stack, then waits until both replies are shown.
 */
#include <gtest/gtest.h>

#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Buy/Pay/MMPayViewModel.h"
#include "app/Class/Home/ReaCenter/Center/MMReaCenterViewController.h"
#include "app/Class/Home/ReaCenter/RechargeAmounts.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/FillInfo/MMVideoFillContentView.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/FillInfo/MMVideoFillInfoViewController.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/FillInfo/MMVideoFillInfoViewModel.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoCategoryButton.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoCategoryScrollView.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoReachargeViewController.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoReachargeViewModel.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoTableView.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"
#include "tests/app/RechargeTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class VideoMembershipTests : public RechargeTestCase {
protected:
    std::shared_ptr<MMVideoReachargeViewController> openVideoPage()
    {
        auto centre = openCentre(1);
        page = centre->videoVC;
        // The table's data turns into an array only once the first category's products have
        // arrived.
        EXPECT_TRUE(waitUntil([&] { return page->tableView->data.value().isArray(); }));
        pump();
        return page;
    }

    // info and largest are routed first, so the form's first two requests get them.
    std::shared_ptr<MMVideoFillInfoViewController> openOrder(const JSON& info, const JSON& largest)
    {
        routeData(videoInfoPath, info);
        routeData(videoMaxPath, largest);
        navigation = showScreen(UIViewController::create());
        auto form = std::make_shared<MMVideoFillInfoViewController>();
        // The space and the ampersand in the number check that the query is encoded.
        form->viewModel->commodityNo.accept("FM 1&2");
        navigation->pushViewController(form, false);
        pump();
        // The form has loaded only when both the content data and maxCount have been set.
        EXPECT_TRUE(waitUntil([&] { return !form->contentView->data.isNull() && !form->viewModel->maxCount.isNull(); }));
        pump();
        return form;
    }

    std::shared_ptr<MMVideoReachargeViewController> page;
};

// Tests the categories and the paged products: page 1 of the first category, a load-more for page
// 2 that ends the list, a failed load-more asked for again, and a category change back to page 1.
TEST_F(VideoMembershipTests, CategoriesAndPages)
{
    routeRecharge();
    openVideoPage();
    auto strip = page->scrollView;
    ASSERT_EQ(strip->buttons.size(), 2u);
    // The selected category's button is disabled and shows its selection image.
    EXPECT_FALSE(strip->buttons[0]->isEnabled());
    EXPECT_FALSE(strip->buttons[0]->selectImageView->isHidden());
    auto first = server.requestsTo(videoProductsPath).at(0);
    EXPECT_EQ(first.formValue("serverid"), "v1");
    EXPECT_EQ(first.formValue("pageIndex"), "1");
    EXPECT_EQ(first.formValue("pageSize"), "10");
    // A full page of 10 products leaves the footer able to load more.
    EXPECT_EQ(page->tableView->data.value().count(), 10u);

    routeFailure(videoProductsPath, "网络繁忙");
    page->tableView->refreshFooter()->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] { return visibleToastText().has_value(); }));
    routeData(videoProductsPath,
        JSON::object({ { "imgprefix", "http://img.example" }, { "list", videoProducts(11, 3) }, { "pageCount", 2 } }));
    advance(1.5);
    page->tableView->refreshFooter()->beginRefreshing();
    // 10 products plus the 3 of page 2 make 13; pageIndex stays 2 because the failed load did not
    // move the page on.
    ASSERT_TRUE(waitUntil([&] { return page->tableView->data.value().count() == 13; }));
    EXPECT_EQ(server.requestsTo(videoProductsPath).back().formValue("pageIndex"), "2");
    pump();
    // pageCount 2 has been reached, so the footer shows that no more data is left.
    EXPECT_TRUE(page->tableView->refreshFooter()->isNoMoreData());

    ASSERT_TRUE(driver->tap(*strip->buttons[1]));
    // Choosing the second category enables the first one's button again.
    EXPECT_TRUE(strip->buttons[0]->isEnabled());
    EXPECT_FALSE(strip->buttons[1]->isEnabled());
    // A category change replaces the list instead of appending to it, so only the reply's 3
    // products remain.
    ASSERT_TRUE(waitUntil([&] { return page->tableView->data.value().count() == 3; }));
    EXPECT_EQ(server.requestsTo(videoProductsPath).back().formValue("serverid"), "v2");
    EXPECT_EQ(server.requestsTo(videoProductsPath).back().formValue("pageIndex"), "1");

    // A product opens its order screen.
    page->tableView->tableViewDidSelectRowAtIndexPath(*page->tableView, IndexPath::forRow(0, 1));
    pump();
    auto form = std::dynamic_pointer_cast<MMVideoFillInfoViewController>(topScreen());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->viewModel->commodityNo.value(), "FM12");
}

// Tests that categories that failed to load are asked for again by the next pull, which then
// loads the first category's products.
TEST_F(VideoMembershipTests, FailedCategoriesAreAskedForAgain)
{
    routeRecharge();
    routeFailure(videoCategoriesPath, "服务器维护中");
    auto centre = openCentre(1);
    page = centre->videoVC;
    // Waits for the failed categories request before checking what followed it.
    ASSERT_TRUE(waitForRequests(videoCategoriesPath, 1));
    settle();
    // No products are asked for while there are no categories.
    EXPECT_TRUE(server.requestsTo(videoProductsPath).empty());
    EXPECT_FALSE(page->tableView->refreshHeader()->isRefreshing());
    routeData(videoCategoriesPath, videoCategories());
    // Counting before the pull lets the check below require exactly one more categories request.
    const std::size_t asked = server.requestsTo(videoCategoriesPath).size();
    page->tableView->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] { return page->tableView->data.value().isArray(); }));
    EXPECT_EQ(server.requestsTo(videoCategoriesPath).size(), asked + 1);
    EXPECT_EQ(page->scrollView->buttons.size(), 2u);
}

// Tests the order total, exact, with the wholesale price from its minimum quantity on, and the
// quantity kept within 1 and the largest the server allows.
TEST_F(VideoMembershipTests, TotalAndQuantity)
{
    routeRecharge();
    const JSON info = JSON::object({ { "title", "月卡" }, { "price", 20 }, { "wholesaleprice", "18.8" }, { "wholesaleminnum", 10 } });
    // Below the minimum of 10 the full price counts: 9 × 20 = 180; from 10 on the wholesale price
    // does: 10 × 18.8 = 188.
    const std::vector<std::pair<int, std::string>> totals { { 1, "¥20.00" }, { 9, "¥180.00" }, { 10, "¥188.00" } };
    for (const auto& [count, text] : totals)
        EXPECT_EQ(totalText(MMVideoFillInfoViewModel::totalFor(info, count)), text) << count;
    // Without wholesaleminnum the wholesale price counts from the first item on: 3 × 4 = 12.00.
    EXPECT_EQ(MMVideoFillInfoViewModel::totalFor(JSON::object({ { "price", 5 }, { "wholesaleprice", 4 } }), 3).formatted(2),
        "12.00");

    // The largest quantity the server allows is 3.
    auto form = openOrder(info, 3);
    auto view = form->contentView;
    EXPECT_EQ(view->titleLabel.lock()->text(), "月卡");
    EXPECT_EQ(view->marketPriceLabel.lock()->text(), "¥20.00");
    EXPECT_EQ(view->priceLabel.lock()->text(), "18.80元/件,10件起");
    EXPECT_EQ(view->moneyLabel.lock()->text(), "¥20.00");
    const auto infoRequest = server.requestsTo(videoInfoPath).at(0);
    // The raw query carries the space as %20 and the ampersand as %26, and the server decodes it
    // back to "FM 1&2".
    EXPECT_EQ(infoRequest.rawQuery, "commodityNo=FM%201%262");
    EXPECT_EQ(infoRequest.formValue("commodityNo"), "FM 1&2");
    // Reducing at 1 keeps the quantity at 1; four adds then go 2, 3, 3, 3 because the largest is
    // 3.
    ASSERT_TRUE(driver->tap(*view->reductButton.lock()));
    for (int tap = 0; tap < 4; ++tap)
        ASSERT_TRUE(driver->tap(*view->addButtton.lock()));
    EXPECT_EQ(view->numberLabel.lock()->text(), "3");
    // 3 × 20 = 60, since 3 is below the wholesale minimum of 10.
    EXPECT_EQ(view->moneyLabel.lock()->text(), "¥60.00");
}

// Tests the order: no check on the client, "price" always "0", the remark and quantity as given,
// and the cashier for kind 1 with the reply's order number.
TEST_F(VideoMembershipTests, OrderGoesToTheCashier)
{
    routeRecharge();
    // The order reply's data becomes the order number the cashier is asked about.
    routeData(videoOrderPath, "V900");
    // With a largest quantity of 0, the add tap below leaves the quantity at 1.
    auto form = openOrder(JSON::object({ { "title", "年卡" }, { "price", 99 } }), 0);
    ASSERT_TRUE(driver->tap(*form->contentView->addButtton.lock()));
    ASSERT_TRUE(driver->typeText(*form->contentView->infoLabel.lock(), "尽快"));
    ASSERT_TRUE(driver->tap(*form->contentView->submitButton.lock()));
    ASSERT_TRUE(waitUntil([&] { return std::dynamic_pointer_cast<MMPayViewController>(topScreen()) != nullptr; }));
    const auto order = server.requestsTo(videoOrderPath).at(0);
    EXPECT_EQ(order.formValue("commodityNo"), "FM 1&2");
    EXPECT_EQ(order.formValue("number"), "1");
    EXPECT_EQ(order.formValue("remark"), "尽快");
    EXPECT_EQ(order.formValue("title"), "年卡");
    // The request sends "0" as price, although the product's price is 99.
    EXPECT_EQ(order.formValue("price"), "0");
    const auto pay = server.requestsTo(payInfoPath).at(0);
    EXPECT_EQ(pay.formValue("orderNo"), "V900");
    EXPECT_EQ(pay.formValue("type"), "1");
}

} // namespace
