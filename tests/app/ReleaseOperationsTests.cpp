#include <gtest/gtest.h>

#include "app/Class/Buy/MMAccountDetailViewController.h"
#include "app/Class/Buy/MMAccountDetailViewModel.h"
#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Class/Buy/MMProductDetailViewModel.h"
#include "app/Class/Me/Order/MMAccountDetailCenterViewController.h"
#include "app/Class/Me/Order/MMOrderDetailViewController.h"
#include "app/Class/Me/Order/MMSellOrderViewController.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/UIImageView.h"
#include "tests/app/ReleaseTestCase.h"

namespace {

class ReleaseOperationsTests : public ReleaseTestCase {
protected:
    // The page requests made since the count was taken, by status.
    std::vector<std::string> reloadedStatuses(std::size_t since) const
    {
        std::vector<std::string> statuses;
        const auto requests = server.requestsTo(listPath);
        for (std::size_t index = since; index < requests.size(); ++index)
            statuses.push_back(requests[index].formValue("status").value_or(""));
        std::sort(statuses.begin(), statuses.end());
        return statuses;
    }

    std::vector<RecordedRequest> operations() const { return server.requestsTo(operationPath); }

    // The screen on `tab` in edit mode.
    std::shared_ptr<MMReleaseViewController> editTab(int tab)
    {
        auto screen = openListings();
        if (tab != 0)
            tapMenu(*screen, tab);
        tap(screen->rightButton);
        return screen;
    }
};

struct FooterCase {
    int tab;
    bool putOnSale;
    bool takeOffSale;
};

// Tests edit mode on each tab: the footer opens with 全选 and 删除, 上架 on 全部 and 已上架, 下架 on
// 全部 and 上架中 (there in 上架's place); a tab change, also to the tab shown, leaves edit mode.
TEST_F(ReleaseOperationsTests, EditModeOpensTheFooterOfTheTab)
{
    const FooterCase cases[] { { 0, true, true }, { 1, false, true }, { 2, true, false }, { 3, false, false },
        { 4, false, false } };
    auto screen = openListings();
    for (const auto& item : cases) {
        tapMenu(*screen, item.tab);
        tap(screen->rightButton);
        auto& bar = footer(*screen, item.tab);
        EXPECT_TRUE(screen->rightButton->isSelected());
        EXPECT_TRUE(table(*screen, item.tab).isEdit);
        EXPECT_EQ(bar.frame().height(), 44) << "tab " << item.tab;
        EXPECT_FALSE(bar.chooseButton->isHidden());
        EXPECT_FALSE(bar.deleteButton->isHidden());
        EXPECT_EQ(!bar.sButton->isHidden(), item.putOnSale) << "tab " << item.tab;
        EXPECT_EQ(!bar.xButton->isHidden(), item.takeOffSale) << "tab " << item.tab;
        if (item.tab == 1)
            EXPECT_EQ(bar.xButton->frame().minX(), bar.sButton->frame().minX());
        else
            EXPECT_EQ(bar.xButton->frame().maxX(), 375 - 15);
        screen->viewModel->pageDidChange();
        pump();
        EXPECT_FALSE(screen->rightButton->isSelected());
        EXPECT_FALSE(table(*screen, item.tab).isEdit);
        EXPECT_EQ(bar.frame().height(), 0);
    }
}

// Tests the selection: rows selected one by one set 全选 once all are; deselecting one clears it;
// 全选 selects every loaded row and again none; leaving edit mode empties the selection.
TEST_F(ReleaseOperationsTests, SelectionFollowsTheRows)
{
    tabs["-1"] = listings("A", 3);
    auto screen = editTab(0);
    auto& list = table(*screen, 0);
    auto& all = *footer(*screen, 0).chooseButton;
    for (int row = 0; row < 3; ++row)
        tapCard(list, row);
    EXPECT_EQ(list.selectedIndexs, (std::vector<int> { 0, 1, 2 }));
    EXPECT_TRUE(all.isSelected());
    EXPECT_EQ(cell(list, 1)->chooseImage.lock()->image(), UIImage::named("xz"));
    tapCard(list, 1);
    EXPECT_EQ(list.selectedIndexs, (std::vector<int> { 0, 2 }));
    EXPECT_FALSE(all.isSelected());
    EXPECT_EQ(cell(list, 1)->chooseImage.lock()->image(), UIImage::named("wxz"));
    EXPECT_EQ(topScreen(), screen) << "a tap in edit mode opens nothing";

    tap(footer(*screen, 0).chooseButton);
    EXPECT_EQ(list.selectedIndexs, (std::vector<int> { 0, 1, 2 }));
    EXPECT_TRUE(all.isSelected());
    tap(footer(*screen, 0).chooseButton);
    EXPECT_TRUE(list.selectedIndexs.empty());
    EXPECT_FALSE(all.isSelected());

    tapCard(list, 0);
    tap(screen->rightButton);
    EXPECT_TRUE(list.selectedIndexs.empty());
    EXPECT_TRUE(cell(list, 0)->chooseImage.lock()->isHidden());
}

// Tests that select all on a list without rows selects nothing, and that a new first page in edit
// mode drops the selection, whose positions were of the rows before.
TEST_F(ReleaseOperationsTests, NewRowsDropTheSelection)
{
    tabs["-1"] = listings("A", 3);
    auto screen = editTab(3);
    tap(footer(*screen, 3).chooseButton);
    EXPECT_TRUE(table(*screen, 3).selectedIndexs.empty());
    EXPECT_FALSE(footer(*screen, 3).chooseButton->isSelected());

    tapMenu(*screen, 0);
    tap(screen->rightButton);
    auto& list = table(*screen, 0);
    tapCard(list, 2);
    tabs["-1"].erase(tabs["-1"].begin());
    pullDown(list);
    EXPECT_TRUE(list.isEdit);
    EXPECT_TRUE(list.selectedIndexs.empty());
    tap(footer(*screen, 0).deleteButton);
    EXPECT_EQ(visibleToastText(), "当前所选没有可删除的商品");
    EXPECT_TRUE(operations().empty());
}

// Tests a bulk 下架: only the selected listings that allow it go, each number followed by ",";
// after the reply the selection is empty, edit mode stays and 全部 with 已上架 reload (from 上架中
// the list shown and 全部).
TEST_F(ReleaseOperationsTests, BulkOperationSendsTheEligibleSelection)
{
    tabs["8"] = { listing("B1"), listing("B2", { { "ifShowXiajia", 1 } }), listing("B3", { { "ifShowShangjia", 1 } }) };
    auto screen = editTab(1);
    auto& list = table(*screen, 1);
    for (int row = 0; row < 3; ++row)
        tapCard(list, row);
    const std::size_t before = server.requestsTo(listPath).size();
    tap(footer(*screen, 1).xButton);
    const auto sent = operations();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].formValue("commodityNoList"), "B2,");
    EXPECT_EQ(sent[0].formValue("type"), "2");
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_TRUE(list.isEdit);
    EXPECT_TRUE(list.selectedIndexs.empty());
    EXPECT_EQ(reloadedStatuses(before), (std::vector<std::string> { "-1", "8" }));
}

struct BulkCase {
    int tab;
    std::string flag;
    std::function<std::shared_ptr<UIButton>(const MMReleaseFooterView&)> button;
    std::string type;
    std::string refusal;
    std::vector<std::string> reloaded;
};

// Tests each bulk action: with nothing eligible it says so and sends nothing; with eligible rows
// it sends their numbers; the lists that reload depend on the tab (全部 reloads 上架中 and 已上架
// too).
TEST_F(ReleaseOperationsTests, BulkActionsOfEachKind)
{
    const auto putOn = [](const MMReleaseFooterView& bar) { return bar.sButton; };
    const auto takeOff = [](const MMReleaseFooterView& bar) { return bar.xButton; };
    const auto deletion = [](const MMReleaseFooterView& bar) { return bar.deleteButton; };
    const std::vector<BulkCase> cases {
        { 2, "ifShowShangjia", putOn, "1", "当前所选没有可上架的商品", { "-1", "2" } },
        { 0, "ifShowShangjia", putOn, "1", "当前所选没有可上架的商品", { "-1", "2", "8" } },
        { 0, "ifShowXiajia", takeOff, "2", "当前所选没有可下架的商品", { "-1", "2", "8" } },
        { 3, "ifShowShanchu", deletion, "3", "当前所选没有可删除的商品", { "-1", "7" } },
    };
    const std::vector<std::string> statuses { "-1", "8", "2", "7", "3" };
    for (const auto& item : cases) {
        const std::string status = statuses[static_cast<std::size_t>(item.tab)];
        tabs[status] = { listing("C1"), listing("C2") };
        auto screen = editTab(item.tab);
        auto& list = table(*screen, item.tab);
        tap(footer(*screen, item.tab).chooseButton);
        tap(item.button(footer(*screen, item.tab)));
        EXPECT_EQ(visibleToastText(), item.refusal);
        EXPECT_TRUE(operations().empty());
        advance(2);

        tabs[status] = { listing("C1", { { item.flag, true } }), listing("C2", { { item.flag, 1 } }) };
        pullDown(list);
        tap(footer(*screen, item.tab).chooseButton);
        const std::size_t before = server.requestsTo(listPath).size();
        tap(item.button(footer(*screen, item.tab)));
        ASSERT_EQ(operations().size(), 1u) << "tab " << item.tab;
        EXPECT_EQ(operations()[0].formValue("commodityNoList"), "C1,C2,");
        EXPECT_EQ(operations()[0].formValue("type"), item.type);
        EXPECT_EQ(reloadedStatuses(before), item.reloaded) << "tab " << item.tab;
        server.clearRequests();
        tabs.clear();
    }
}

// Tests that a bulk delete is sent at once, without a confirm window; a failed operation says why
// and keeps the selection and the rows.
TEST_F(ReleaseOperationsTests, BulkDeleteSendsAtOnceAndFailuresKeepTheSelection)
{
    tabs["-1"] = listings("D", 2, { { "ifShowShanchu", true } });
    auto screen = editTab(0);
    auto& list = table(*screen, 0);
    tap(footer(*screen, 0).chooseButton);
    operationReply = StubReply::json(CanonicalReplies::failureEnvelope(1, "商品状态已变化"));
    tap(footer(*screen, 0).deleteButton);
    EXPECT_FALSE(frontWindow());
    ASSERT_EQ(operations().size(), 1u);
    EXPECT_EQ(operations()[0].formValue("commodityNoList"), "D1,D2,");
    EXPECT_EQ(operations()[0].formValue("type"), "3");
    EXPECT_EQ(visibleToastText(), "商品状态已变化");
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_EQ(list.selectedIndexs.size(), 2u);
    EXPECT_EQ(list.numberOfSections(), 2);
}

// Tests a row's own buttons: each sends its type with the listing's number alone; after the reply
// 全部, 上架中 and 已上架 reload whatever the tab; 删除 is sent without a confirm window; a failure
// shows its message.
TEST_F(ReleaseOperationsTests, RowButtonsOperateOnTheirListing)
{
    tabs["7"] = { listing("E1", { { "ifShowShanchu", true }, { "ifShowShangjia", 1 }, { "ifShowXiajia", 1 } }) };
    auto screen = openListings();
    tapMenu(*screen, 3);
    auto& list = table(*screen, 3);

    std::size_t before = server.requestsTo(listPath).size();
    tapRowButton(list, 0, MMReleaseTableViewCell::takeOffSaleTag);
    ASSERT_EQ(operations().size(), 1u);
    EXPECT_EQ(operations()[0].formValue("commodityNoList"), "E1");
    EXPECT_EQ(operations()[0].formValue("type"), "2");
    EXPECT_EQ(reloadedStatuses(before), (std::vector<std::string> { "-1", "2", "8" }));

    tapRowButton(list, 0, MMReleaseTableViewCell::putOnSaleTag);
    EXPECT_EQ(operations().back().formValue("type"), "1");

    before = server.requestsTo(listPath).size();
    tapRowButton(list, 0, MMReleaseTableViewCell::deleteTag);
    EXPECT_FALSE(frontWindow());
    ASSERT_EQ(operations().size(), 3u);
    EXPECT_EQ(operations().back().formValue("commodityNoList"), "E1");
    EXPECT_EQ(operations().back().formValue("type"), "3");
    EXPECT_EQ(reloadedStatuses(before), (std::vector<std::string> { "-1", "2", "8" }));

    operationReply = StubReply::dropped();
    tapRowButton(list, 0, MMReleaseTableViewCell::putOnSaleTag);
    EXPECT_EQ(visibleToastText(), "请求失败，稍后再试");
    EXPECT_FALSE(visibleLoadingText());
}

struct OrdersCase {
    JSON data;
    std::string screen;
};

// Tests a listing's orders in trade: with fewer than two orders the reply's business type picks
// the screen (4 the sold orders, 5 the account order's progress, else the order detail); with two
// or more, and after a failure (with its message), the sold orders from their first tab.
TEST_F(ReleaseOperationsTests, TradingOrdersOpenTheirScreen)
{
    const std::vector<OrdersCase> cases {
        { JSON::object({ { "orderCount", 1 }, { "businessType", 4 }, { "orderNo", "O1" } }), "sold" },
        { JSON::object({ { "orderCount", 0 }, { "businessType", 5 }, { "orderNo", "O2" } }), "progress" },
        { JSON::object({ { "businessType", 3 }, { "orderNo", "O3" } }), "detail" },
        { JSON::object({ { "orderCount", 2 }, { "businessType", 5 }, { "orderNo", "O4" } }), "sold" },
        { JSON::null(), "failure" },
    };
    tabs["-1"] = { listing("F1", { { "ifShowJiaoyi", true } }) };
    for (const auto& item : cases) {
        tradingReply = item.data.isNull() ? StubReply::json(CanonicalReplies::failureEnvelope(1, "查询失败"))
                                          : StubReply::json(CanonicalReplies::okEnvelope(item.data));
        auto screen = openListings();
        tapRowButton(table(*screen, 0), 0, MMReleaseTableViewCell::tradingOrdersTag);
        EXPECT_EQ(server.requestsTo(tradingPath).back().formValue("commodityNo"), "F1");
        const auto shown = topScreen();
        if (item.screen == "sold" || item.screen == "failure") {
            auto sold = std::dynamic_pointer_cast<MMSellOrderViewController>(shown);
            ASSERT_TRUE(sold) << item.data.dump();
            EXPECT_EQ(sold->viewModel->index.value(), 0);
            if (item.screen == "failure") {
                // The message shows on the listings, which the sold orders then cover.
                std::vector<std::string> toasts;
                for (const auto& hud : hudsOn(*screen->view()))
                    if (hud->tag() == kToastHudTag)
                        toasts.push_back(hud->detailsLabel()->text());
                EXPECT_EQ(toasts, (std::vector<std::string> { "查询失败" }));
            }
        } else if (item.screen == "progress") {
            auto progress = std::dynamic_pointer_cast<MMAccountDetailCenterViewController>(shown);
            ASSERT_TRUE(progress);
            EXPECT_EQ(progress->viewModel->orderNo.value(), "O2");
            EXPECT_TRUE(progress->viewModel->isSell);
        } else {
            auto detail = std::dynamic_pointer_cast<MMOrderDetailViewController>(shown);
            ASSERT_TRUE(detail);
            EXPECT_EQ(detail->viewModel->orderNo.value(), "O3");
            EXPECT_FALSE(detail->viewModel->isBuy);
        }
        advance(2);
    }
}

// Tests that a tap outside edit mode opens the listing: a game account's detail for business type
// 5, the goods detail otherwise.
TEST_F(ReleaseOperationsTests, TapOpensTheListingsDetail)
{
    tabs["-1"] = { listing("G1", { { "businessType", 5 } }), listing("G2", { { "businessType", JSON::missing() } }) };
    auto screen = openListings();
    tapCard(table(*screen, 0), 0);
    auto account = std::dynamic_pointer_cast<MMAccountDetailViewController>(topScreen());
    ASSERT_TRUE(account);
    EXPECT_EQ(account->viewModel->commodityNo.value(), "G1");
    visibleNavigationController()->popViewControllerAnimated(false);
    pump();
    tapCard(table(*screen, 0), 1);
    auto goods = std::dynamic_pointer_cast<MMProductDetailViewController>(topScreen());
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->viewModel->commodityNo.value(), "G2");
}

// Tests the web pages of a listing: modify on the user-centre host and edit again on the web host,
// each with its title, the listing's number for the page's check and values percent-encoded; when
// the page ends on the listing's goods page the list shown reloads.
TEST_F(ReleaseOperationsTests, WebPagesModifyOrEditAgain)
{
    server.route("/app/modifyCommodity.aspx", StubReply::dropped());
    server.route("/app/newGaPublish.aspx", StubReply::dropped());
    tabs["-1"] = { listing("H&1", { { "ifShowEdit", true }, { "ifShowEditAgain", 1 }, { "game", "12" },
        { "server", "S 1" }, { "commodityType", "-6" } }) };
    auto screen = openListings();
    tapRowButton(table(*screen, 0), 0, MMReleaseTableViewCell::modifyTag);
    auto modify = std::dynamic_pointer_cast<MMSellH5ViewController>(topScreen());
    ASSERT_TRUE(modify);
    EXPECT_EQ(modify->title(), "修改商品信息");
    EXPECT_EQ(modify->path, server.baseURL() + "/app/modifyCommodity.aspx?ID=H%261");
    EXPECT_EQ(modify->orderNo, "H&1");
    const std::size_t before = pageRequests("-1").size();
    ASSERT_TRUE(modify->callBack);
    visibleNavigationController()->popViewControllerAnimated(false);
    modify->callBack();
    pump();
    EXPECT_EQ(pageRequests("-1").size(), before + 1);

    tapRowButton(table(*screen, 0), 0, MMReleaseTableViewCell::editAgainTag);
    auto again = std::dynamic_pointer_cast<MMSellH5ViewController>(topScreen());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->title(), "重新编辑");
    EXPECT_EQ(again->path, server.baseURL() + "/app/newGaPublish.aspx?ID=H%261&gm=12&srv=S%201&c=-6");
    EXPECT_EQ(again->orderNo, "H&1");
}

} // namespace
