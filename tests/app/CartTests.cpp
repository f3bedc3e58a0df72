#include <memory>
#include <string>
#include <vector>

#include "app/Class/Buy/Car/View/MMCarHeaderView.h"
#include "app/Class/Buy/Car/View/MMCarNBuyTableViewCell.h"
#include "app/Class/Buy/Car/View/MMCarSectionHeaderView.h"
#include "app/Class/Buy/Car/View/MMCarTableViewCell.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MMNoDataView.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationBar.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/UITextField.h"
#include "tests/app/CartTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class CartTests : public CartTestCase {
protected:
    // The footer as a user reads it: the count, the check-out title and the total.
    std::vector<std::string> footerTexts() const
    {
        return { text(bars().deleteNumberLabel), title(bars().buyButton), text(bars().totalMoneyLabel) };
    }
    bool allSelected() const
    {
        const bool all = bars().allButton.lock()->isSelected();
        EXPECT_EQ(bars().all2button.lock()->isSelected(), all) << "the two select-all buttons disagree";
        return all;
    }
    std::shared_ptr<MMSellH5ViewController> orderPage() const
    {
        return std::dynamic_pointer_cast<MMSellH5ViewController>(topScreen());
    }
};

// Tests opening: the cart of the server is asked for, the header names the server, every
// selectable goods is selected (not the one with a status), the bars count them and the total is
// their exact sum; both lists show, the unbuyable one under its header, rows by kind.
TEST_F(CartTests, FirstLoadSelectsEverySelectableGoods)
{
    openCart();
    EXPECT_EQ(navigationTitles().back(), "购物车");
    const auto loads = server.requestsTo(cartInfoPath);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].formValue("serverid"), serverId);
    EXPECT_EQ(loads[0].formValue("token"), KSMMApp::shared().token.value());
    EXPECT_EQ(title(cartScreen->headerView->button), "电信一区/一区1服");

    EXPECT_EQ(selection(), (std::vector<std::string> { "A", "B", "C" }));
    EXPECT_EQ(footerTexts(), (std::vector<std::string> { "删除选中(3)", "结算(3)", "69.49元" }));
    EXPECT_TRUE(allSelected());
    EXPECT_EQ(cartScreen->viewModel->canSelectNumber, 3);
    EXPECT_TRUE(cartScreen->nodata->isHidden());
    EXPECT_FALSE(visibleLoadingText());

    EXPECT_EQ(list().numberOfSections(), 2);
    EXPECT_EQ(list().numberOfRowsInSection(0), 4);
    EXPECT_EQ(list().numberOfRowsInSection(1), 2);
    auto scaled = std::dynamic_pointer_cast<MMCarTableViewCell>(row(0));
    ASSERT_TRUE(scaled);
    EXPECT_EQ(text(scaled->scaleLabel), "1元=100金");
    EXPECT_EQ(text(scaled->ctitleLabel), "商品A");
    EXPECT_EQ(text(scaled->priceLabel), "¥31.00");
    EXPECT_EQ(scaled->textField.lock()->text(), "2");
    EXPECT_EQ(scaled->selectImageView.lock()->image(), UIImage::named("xz"));
    EXPECT_TRUE(std::dynamic_pointer_cast<MMCarNBuyTableViewCell>(row(1)));
}

// Tests how each row looks by section and status, also after its view is reused for an entry of
// another kind: mark, mask, quantity box and status.
TEST_F(CartTests, RowsLookAsTheirEntryAndSectionSay)
{
    openCart();
    struct Case {
        int index;
        int section;
        bool markShown;
        bool masked;
        bool boxShown;
        bool statusShown;
        const char* status;
    };
    const Case cases[] = {
        { 0, 0, true, false, true, true, "" },
        { 3, 0, false, true, false, true, "库存不足" },
        { 0, 1, false, true, false, false, "已售出" },
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& shown : cases) {
            SCOPED_TRACE(std::to_string(shown.section) + "/" + std::to_string(shown.index));
            auto cell = row(shown.index, shown.section);
            ASSERT_TRUE(cell);
            EXPECT_EQ(!cell->selectImageView.lock()->isHidden(), shown.markShown);
            EXPECT_EQ(!cell->cmaskView.lock()->isHidden(), shown.masked);
            EXPECT_EQ(!cell->addView.lock()->isHidden(), shown.boxShown);
            EXPECT_EQ(!cell->statusLabel.lock()->isHidden(), shown.statusShown);
            if (shown.statusShown) {
                EXPECT_EQ(text(cell->statusLabel), shown.status);
            }
        }
        // The second pass sees the same rows after their views went round the reuse queue.
        cartData = cart(JSON::array({ entry("E", 20, 1, 1, "已售出"), entry("C", 12.5, 3, 9) }), buyableEntries());
        cartScreen->viewModel->loadCart();
        settleReplies();
        cartData = cart(buyableEntries(), unbuyableEntries());
        cartScreen->viewModel->loadCart();
        settleReplies();
    }
}

// Tests the navigation bar's hairline: hidden while the cart shows, back when it is left by a
// push or a pop.
TEST_F(CartTests, HairlineIsHiddenWhileTheCartShows)
{
    openCart();
    auto navigation = cartScreen->navigationController();
    auto bar = navigation->navigationBar();
    ASSERT_FALSE(bar->subviews().empty());
    ASSERT_FALSE(bar->subviews().front()->subviews().empty());
    auto hairline = bar->subviews().front()->subviews().front();
    EXPECT_TRUE(hairline->isHidden());
    tap(bars().buyButton);
    ASSERT_NE(topScreen(), cartScreen);
    EXPECT_FALSE(hairline->isHidden());
    navigation->popViewControllerAnimated(false);
    settleReplies();
    EXPECT_TRUE(hairline->isHidden());
    navigation->popViewControllerAnimated(false);
    settleReplies();
    EXPECT_FALSE(hairline->isHidden());
}

// Tests selecting: select-all from either bar empties a full selection and fills an empty one;
// tapping a row toggles it; rows with a status and unbuyable rows do not select.
TEST_F(CartTests, SelectAllAndTapsToggleTheSelection)
{
    openCart();
    tap(bars().allButton);
    EXPECT_TRUE(selection().empty());
    EXPECT_EQ(footerTexts(), (std::vector<std::string> { "删除选中(0)", "结算", "0.00元" }));
    EXPECT_FALSE(allSelected());
    EXPECT_EQ(row(0)->selectImageView.lock()->image(), UIImage::named("wxz"));

    tap(cartScreen->rightButton);
    tap(bars().all2button);
    EXPECT_EQ(selection(), (std::vector<std::string> { "A", "B", "C" }));
    EXPECT_TRUE(allSelected());

    tapRow(0);
    EXPECT_EQ(selection(), (std::vector<std::string> { "B", "C" }));
    EXPECT_EQ(footerTexts(), (std::vector<std::string> { "删除选中(2)", "结算(2)", "38.49元" }));
    EXPECT_FALSE(allSelected());
    EXPECT_EQ(row(0)->selectImageView.lock()->image(), UIImage::named("wxz"));
    tapRow(0);
    EXPECT_EQ(selection(), (std::vector<std::string> { "B", "C", "A" }));
    EXPECT_TRUE(allSelected());

    tapRow(3);
    tapRow(1, 1);
    EXPECT_EQ(selection(), (std::vector<std::string> { "B", "C", "A" }));
}

// Tests the edit button: it shows the delete bar with "完成" and back the buy bar with "编辑";
// the selection, counts and total stay; the buy bar is taller on a screen with a home indicator.
TEST_F(CartTests, EditModeSwitchesTheBars)
{
    for (const CGSize size : { phoneScreen, tallPhoneScreen }) {
        SCOPED_TRACE(size.height);
        useScreenSize(size);
        openCart();
        auto right = cartScreen->navigationItem()->rightBarButtonItem();
        ASSERT_TRUE(right);
        EXPECT_EQ(right->customView(), cartScreen->rightButton);
        EXPECT_EQ(title(cartScreen->rightButton), "编辑");
        EXPECT_FALSE(cartScreen->footerBView->isHidden());
        EXPECT_TRUE(cartScreen->footerDView->isHidden());
        EXPECT_EQ(cartScreen->footerBView->frame().height(), size.height > 751 ? 84 : 50);
        EXPECT_EQ(cartScreen->footerDView->frame().height(), 50);
        EXPECT_EQ(list().frame().maxY(), cartScreen->footerBView->frame().minY());

        const auto before = footerTexts();
        tap(cartScreen->rightButton);
        EXPECT_EQ(title(cartScreen->rightButton), "完成");
        EXPECT_TRUE(cartScreen->footerBView->isHidden());
        EXPECT_FALSE(cartScreen->footerDView->isHidden());
        EXPECT_EQ(footerTexts(), before);
        tap(bars().all2button);
        EXPECT_TRUE(selection().empty());
        tap(cartScreen->rightButton);
        EXPECT_EQ(title(cartScreen->rightButton), "编辑");
        EXPECT_FALSE(cartScreen->footerBView->isHidden());
        EXPECT_FALSE(allSelected());
        cartScreen->navigationController()->popViewControllerAnimated(false);
        pump();
    }
}

// Tests deleting the selection: nothing selected asks to choose; the selected numbers go joined
// by "|"; success empties the selection and reloads, failure keeps both selection and rows.
TEST_F(CartTests, DeleteSendsTheSelectionAndReloads)
{
    openCart();
    tap(cartScreen->rightButton);
    tap(bars().all2button);
    tap(bars().deleteButton);
    EXPECT_EQ(toast(), "请选择商品");
    EXPECT_TRUE(server.requestsTo(removePath).empty());
    advance(2);

    tapRow(0);
    tapRow(2);
    routeFailure(removePath, "删除失败");
    tap(bars().deleteButton);
    EXPECT_EQ(toast(), "删除失败");
    EXPECT_EQ(selection(), (std::vector<std::string> { "A", "C" }));
    EXPECT_EQ(list().numberOfRowsInSection(0), 4);
    advance(2);

    routeData(removePath, JSON::null());
    cartData = cart(JSON::array({ entry("B", "0.99", 1, 3, "", "") }), unbuyableEntries());
    tap(bars().deleteButton);
    const auto removals = server.requestsTo(removePath);
    ASSERT_EQ(removals.size(), 2u);
    EXPECT_EQ(removals[1].formValue("serverid"), serverId);
    EXPECT_EQ(removals[1].formValue("commoditiesnos"), "A|C");
    EXPECT_EQ(server.requestsTo(cartInfoPath).size(), 2u);
    EXPECT_TRUE(selection().empty());
    EXPECT_EQ(text(bars().deleteNumberLabel), "删除选中(0)");
    EXPECT_EQ(list().numberOfRowsInSection(0), 1);
}

// Tests clearing the unbuyable goods: every number of that section, each followed by "|"; the
// selection stays; the cart reloads; without unbuyable goods the section and its header go.
TEST_F(CartTests, ClearSendsEveryUnbuyableNumber)
{
    openCart();
    auto header = std::dynamic_pointer_cast<MMCarSectionHeaderView>(list().headerViewForSection(1));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->titleLabel->text(), "以下商品已不可购买,");
    cartData = cart(buyableEntries(), JSON::array());
    tap(header->button);
    const auto removals = server.requestsTo(removePath);
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].formValue("commoditiesnos"), "E|F|");
    EXPECT_EQ(selection(), (std::vector<std::string> { "A", "B", "C" }));
    EXPECT_EQ(server.requestsTo(cartInfoPath).size(), 2u);
    EXPECT_EQ(list().numberOfSections(), 1);
}

// Tests checking out: one selected goods opens the single-goods form with its count and no
// check-out request; several are checked out first and open the multiple-goods form of the
// server; a failed check-out opens nothing; nothing selected does nothing.
TEST_F(CartTests, CheckOutOpensTheOrderFormForTheSelection)
{
    openCart();
    tap(bars().allButton);
    tap(bars().buyButton);
    EXPECT_EQ(topScreen(), cartScreen);
    EXPECT_TRUE(server.requestsTo(checkOutPath).empty());

    tapRow(0);
    tap(bars().buyButton);
    auto single = orderPage();
    ASSERT_TRUE(single);
    EXPECT_TRUE(single->path.ends_with("/app/newCreateSingleOrder.aspx?ID=A&c=2")) << single->path;
    EXPECT_TRUE(server.requestsTo(checkOutPath).empty());
    single->navigationController()->popViewControllerAnimated(false);
    settleReplies();

    tapRow(2);
    routeFailure(checkOutPath, "商品已变动");
    tap(bars().buyButton);
    EXPECT_EQ(toast(), "商品已变动");
    EXPECT_EQ(topScreen(), cartScreen);
    advance(2);

    routeData(checkOutPath, JSON::null());
    tap(bars().buyButton);
    const auto checkOuts = server.requestsTo(checkOutPath);
    ASSERT_EQ(checkOuts.size(), 2u);
    EXPECT_EQ(checkOuts[1].formValue("serverid"), serverId);
    EXPECT_EQ(checkOuts[1].formValue("commoditiesnos"), "A|C");
    auto multiple = orderPage();
    ASSERT_TRUE(multiple);
    EXPECT_TRUE(multiple->path.ends_with("/app/newCreateMultipleOrders.aspx?ID=10101")) << multiple->path;
}

// Tests that a goods number travels in the order form's address as a value only.
TEST_F(CartTests, OrderFormAddressEncodesTheNumber)
{
    cartData = cart(JSON::array({ entry("A&c=99#x", 3, 2, 5) }), JSON::array());
    openCart();
    tap(bars().buyButton);
    auto page = orderPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->path.ends_with("/app/newCreateSingleOrder.aspx?ID=A%26c%3D99%23x&c=2")) << page->path;
}

// Tests empty carts: nothing at all shows "购物车暂无商品" without a retry and says there is
// nothing to select; only unbuyable goods keep the list and say the same.
TEST_F(CartTests, EmptyCartsShowTheirState)
{
    struct Case {
        JSON buyable;
        JSON unbuyable;
        bool emptyShown;
    };
    const Case cases[] = {
        { JSON::array(), JSON::array(), true },
        { JSON::missing(), JSON::object({ { "x", 1 } }), true },
        { JSON::array(), unbuyableEntries(), false },
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.unbuyable.dump());
        cartData = cart(shown.buyable, shown.unbuyable);
        openCart();
        EXPECT_EQ(cartScreen->nodata->isHidden(), !shown.emptyShown);
        EXPECT_EQ(cartScreen->nodata->titleLabel->text(), "购物车暂无商品");
        EXPECT_TRUE(cartScreen->nodata->button->isHidden());
        EXPECT_EQ(toast(), "没有可选商品");
        EXPECT_EQ(footerTexts(), (std::vector<std::string> { "删除选中(0)", "结算", "0.00元" }));
        advance(2);
        if (shown.emptyShown) {
            tap(cartScreen->nodata);
            EXPECT_EQ(server.requestsTo(cartInfoPath).size(), 1u);
        }
        advance(2);
        server.clearRequests();
    }
}

// Tests a failed load: the message, the retry state over the rows shown before; a tap loads
// again; a later load of an empty cart says the cart is empty and offers no retry.
TEST_F(CartTests, FailedLoadOffersARetryUntilALoadWorks)
{
    openCart();
    server.route(cartInfoPath, StubReply::json(CanonicalReplies::failureEnvelope(5, "服务繁忙")));
    cartScreen->viewModel->loadCart();
    settleReplies();
    EXPECT_EQ(toast(), "服务繁忙");
    EXPECT_FALSE(cartScreen->nodata->isHidden());
    EXPECT_EQ(cartScreen->nodata->titleLabel->text(), "请求失败,点击重试");
    EXPECT_EQ(list().numberOfRowsInSection(0), 4);
    EXPECT_EQ(selection().size(), 3u);
    advance(2);

    cartData = cart(JSON::array(), JSON::array());
    server.route(cartInfoPath, [this](const RecordedRequest&) { return StubReply::json(CanonicalReplies::okEnvelope(cartData)); });
    tap(cartScreen->nodata);
    EXPECT_EQ(server.requestsTo(cartInfoPath).size(), 3u);
    EXPECT_FALSE(cartScreen->nodata->isHidden());
    EXPECT_EQ(cartScreen->nodata->titleLabel->text(), "购物车暂无商品");
    tap(cartScreen->nodata);
    EXPECT_EQ(server.requestsTo(cartInfoPath).size(), 3u);
}

// Tests coming back to the cart: it reloads without selecting all again; goods the cart no
// longer holds, or can no longer sell, leave the selection, so they are neither counted nor
// sent.
TEST_F(CartTests, ComingBackReloadsAndKeepsThePresentSelection)
{
    openCart();
    tapRow(1);
    EXPECT_EQ(selection(), (std::vector<std::string> { "A", "C" }));
    tap(bars().buyButton);
    ASSERT_TRUE(orderPage());

    cartData = cart(JSON::array({ entry("A", 15.5, 2, 5, "已售出"), entry("B", "0.99", 1, 3, "", ""), entry("C", 12.5, 3, 9) }),
        JSON::array());
    cartScreen->navigationController()->popViewControllerAnimated(false);
    settleReplies();
    EXPECT_EQ(server.requestsTo(cartInfoPath).size(), 2u);
    EXPECT_EQ(selection(), (std::vector<std::string> { "C" }));
    EXPECT_EQ(footerTexts(), (std::vector<std::string> { "删除选中(1)", "结算(1)", "37.50元" }));
    EXPECT_FALSE(allSelected());
}

// Tests that only the latest load counts: a slow reply to an earlier load is dropped.
TEST_F(CartTests, AnEarlierLoadsLateReplyIsDropped)
{
    openCart();
    const JSON old = cart(JSON::array({ entry("Z", 1, 1, 1) }), JSON::array());
    server.route(cartInfoPath, StubReply::json(CanonicalReplies::okEnvelope(old)).after(5));
    cartScreen->viewModel->loadCart();
    pump();
    server.route(cartInfoPath, [this](const RecordedRequest&) { return StubReply::json(CanonicalReplies::okEnvelope(cartData)); });
    cartScreen->viewModel->loadCart();
    settleReplies();
    advance(6);
    settleReplies();
    EXPECT_EQ(list().numberOfRowsInSection(0), 4);
    EXPECT_FALSE(visibleLoadingText());
}

// Tests the total: exact decimal products of price and count, prices as numbers or texts.
TEST_F(CartTests, TotalsAreExact)
{
    cartData = cart(JSON::array({ entry("A", "1.005", 1, 5), entry("B", 0.1, 3, 5), entry("C", "19.99", 7, 9) }), JSON::array());
    openCart();
    EXPECT_EQ(text(bars().totalMoneyLabel), "141.24元");
    EXPECT_EQ(text(row(0)->priceLabel), "¥1.01");
    EXPECT_EQ(text(row(1)->priceLabel), "¥0.30");
}

} // namespace
