/*
 * Checks the order list pages shown by the order centre and the sold-orders screen: each list's
 * tabs, menu and building classes, opening at a tab, loading each tab once, swipes against menu
 * taps, where a row leads and the back rule. Every test works through the OrderListTestCase
 * helpers, which open the screens against a stubbed list service and record its requests.
 * pageRequests picks requests by list and tab status, so a count per status shows which tabs
 * loaded and how often. Pages are 375 wide, so tab n sits at x = n × 375.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Me/Chat/MMChatViewController.h"
#include "app/Class/Me/Order/MMAccountDetailCenterViewController.h"
#include "app/Class/Me/Order/MMBuyOrderViewController.h"
#include "app/Class/Me/Order/MMCardOrderViewController.h"
#include "app/Class/Me/Order/MMMobileOrderViewController.h"
#include "app/Class/Me/Order/MMCardOrderDetailViewController.h"
#include "app/Class/Me/Order/MMOrderDetailViewController.h"
#include "app/Class/Me/Order/MMVideoOrderDetailViewController.h"
#include "app/Class/Me/Order/OrderList/OrderListKind.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UISwipeGestureRecognizer.h"
#include "tests/app/OrderListTestCase.h"

namespace {

// Adds two readers that turn a list's tables and menu buttons into string vectors, so a whole row
// of tabs is compared in one EXPECT_EQ.
class OrderListPageTests : public OrderListTestCase {
protected:
    // Gives the statuses in pager order; a tab's status is what pageRequests matches on, e.g. the
    // bought list's tab 3 has status "11".
    static std::vector<std::string> statusesOf(const OrderListViewController& list)
    {
        std::vector<std::string> statuses;
        for (const auto& tab : list.scrollView->tables)
            statuses.push_back(tab->status);
        return statuses;
    }

    // A button without a title reads as "", so a missing title shows up as a mismatch instead of
    // being skipped.
    static std::vector<std::string> menuTitles(const OrderListViewController& list)
    {
        std::vector<std::string> titles;
        for (const auto& button : list.headerView->buttons)
            titles.push_back(button.lock()->currentTitle().value_or(""));
        return titles;
    }
};

// Tests each list's tabs: their statuses in order, the menu's titles and tags, and the first tab
// selected.
TEST_F(OrderListPageTests, EachListHasItsTabs)
{
    auto centre = openOrderCentre();
    // Before any switch, centre->mobile and centre->card are null; switching to the phone kind
    // creates both, and the cases below need all three lists.
    centre->viewModel->switchOrderKind("话费订单");
    pump();
    struct Case {
        std::shared_ptr<OrderListViewController> list;
        std::vector<std::string> statuses;
        std::vector<std::string> titles;
    };
    // Statuses and titles line up by index and are not in numeric order: the card list's tab 1
    // (未付款) has status "2".
    const std::vector<Case> cases {
        { centre->buy, { "-1", "0", "1", "11", "2", "-2" }, { "全部", "待付款", "待发货", "待确认", "已完成", "已取消" } },
        { centre->mobile, { "-1", "0", "1", "3", "4" }, { "全部", "未付款", "已付款", "成功", "已取消" } },
        { centre->card, { "-1", "2", "0", "1", "3" }, { "全部", "未付款", "已付款", "成功", "失败" } },
    };
    for (const auto& item : cases) {
        ASSERT_TRUE(item.list);
        EXPECT_EQ(statusesOf(*item.list), item.statuses);
        EXPECT_EQ(menuTitles(*item.list), item.titles);
        // Tags run from 10000 by index, so tab 2's button has tag 10002.
        for (std::size_t tab = 0; tab < item.list->headerView->buttons.size(); ++tab)
            EXPECT_EQ(item.list->headerView->buttons[tab].lock()->tag(), 10000 + static_cast<int>(tab));
        // The selected menu button is the disabled one, so a disabled tab 0 means the list opened
        // on its first tab.
        EXPECT_FALSE(item.list->headerView->buttons[0].lock()->isEnabled());
    }
    auto sold = openSoldOrders();
    EXPECT_EQ(statusesOf(*sold), (std::vector<std::string> { "-1", "1", "11", "2", "-2", "10" }));
    EXPECT_EQ(menuTitles(*sold), (std::vector<std::string> { "全部", "待发货", "已发货", "已完成", "已取消", "延时转款" }));
    EXPECT_EQ(sold->title(), "出售的订单");
    EXPECT_EQ(centre->mobile->title(), "话费订单");
    EXPECT_EQ(centre->card->title(), "点卡订单");
}

// Tests that each list is made of its kind's classes under their own names (the family's classes
// with the kind set): the page's model, its pager and every table.
TEST_F(OrderListPageTests, EachListIsMadeOfItsKindsClasses)
{
    auto centre = openOrderCentre();
    centre->viewModel->switchOrderKind("话费订单");
    pump();
    auto sold = openSoldOrders();
    // The std::type_identity arguments let the lambda name the expected classes without building
    // any objects.
    const auto madeOf = [](const OrderListViewController& list, const OrderListKind& kind, auto model, auto pager, auto tableType) {
        using Model = typename decltype(model)::type;
        using Pager = typename decltype(pager)::type;
        using Table = typename decltype(tableType)::type;
        EXPECT_TRUE(std::dynamic_pointer_cast<Model>(list.viewModel));
        // Compares addresses: the model, the pager and every table must share the kind object
        // itself, not an equal copy.
        EXPECT_EQ(&list.viewModel->kind, &kind);
        EXPECT_TRUE(std::dynamic_pointer_cast<Pager>(list.scrollView));
        EXPECT_EQ(&list.scrollView->kind, &kind);
        ASSERT_FALSE(list.scrollView->tables.empty());
        for (const auto& tab : list.scrollView->tables) {
            EXPECT_TRUE(std::dynamic_pointer_cast<Table>(tab));
            EXPECT_EQ(&tab->kind, &kind);
        }
    };
    madeOf(*centre->buy, boughtOrderKind(), std::type_identity<MMBuyOrderViewModel>(), std::type_identity<MMBuyOrderScrollView>(),
        std::type_identity<MMBuyOrderTableView>());
    madeOf(*centre->mobile, phoneOrderKind(), std::type_identity<MMMobileOrderViewModel>(),
        std::type_identity<MMMobileOrderScrollView>(), std::type_identity<MMMoblieOrderTableView>());
    madeOf(*centre->card, cardOrderKind(), std::type_identity<MMCardOrderViewModel>(), std::type_identity<MMCardOrderScrollView>(),
        std::type_identity<MMCardOrderTableView>());
    madeOf(*sold, soldOrderKind(), std::type_identity<MMSellOrderViewModel>(), std::type_identity<MMSellOrderScrollView>(),
        std::type_identity<MMSellOrderTableView>());
    // A cross-kind cast must fail, which shows the casts above tell the kinds apart and are not
    // passing for any table.
    EXPECT_FALSE(std::dynamic_pointer_cast<MMCardOrderTableView>(table(*centre->buy, 0).sharedView()));
}

// Tests opening at a tab: the menu selects it, only its table loads, and the first appearance
// shows its page without animation; at tab 0 nothing moves.
TEST_F(OrderListPageTests, OpensAtTheRequestedTab)
{
    // Opens the bought list at tab 3, whose status is "11".
    auto centre = openOrderCentre(3);
    auto& list = *centre->buy;
    EXPECT_FALSE(list.headerView->buttons[3].lock()->isEnabled());
    EXPECT_TRUE(list.headerView->buttons[0].lock()->isEnabled());
    EXPECT_EQ(pageRequests(List::bought, "11").size(), 1u);
    // A single list request in all: no other tab and no other list loads on opening.
    EXPECT_EQ(server.requestsTo(orderListPath).size(), 1u);
    // Three pages of 375 put the pager at x = 1125.
    EXPECT_EQ(list.scrollView->contentOffset().x, 3 * 375);
    // isS stays false when the list opens at a later tab and is true when it opens at tab 0, as
    // checked below.
    EXPECT_FALSE(list.isS);
    EXPECT_EQ(list.viewModel->showIndex, 3);

    // Tab 5 of the sold list is the delayed-payment tab, status "10".
    auto sold = openSoldOrders(5);
    EXPECT_EQ(sold->scrollView->contentOffset().x, 5 * 375);
    EXPECT_EQ(pageRequests(List::sold, "10").size(), 1u);

    auto first = openSoldOrders(0);
    EXPECT_TRUE(first->isS);
    EXPECT_EQ(first->scrollView->contentOffset().x, 0);
}

// Tests that a tab loads the first time it is shown and not when shown again.
TEST_F(OrderListPageTests, TabsLoadOnce)
{
    auto centre = openOrderCentre();
    auto& list = *centre->buy;
    tapMenu(*list.headerView, 2);
    EXPECT_EQ(list.scrollView->contentOffset().x, 2 * 375);
    tapMenu(*list.headerView, 0);
    tapMenu(*list.headerView, 2);
    // After visiting tabs 2, 0 and 2 again, each status has been requested exactly once.
    EXPECT_EQ(pageRequests(List::bought, "-1").size(), 1u);
    EXPECT_EQ(pageRequests(List::bought, "1").size(), 1u);
    EXPECT_EQ(list.viewModel->showIndex, 2);
}

// Tests swipes against menu taps: swiping to tab 1, tapping 全部 and swiping to tab 1 again
// leaves the menu, the tab on show and the page in agreement on tab 1.
TEST_F(OrderListPageTests, SwipesAndMenuTapsAgreeOnTheTab)
{
    auto centre = openOrderCentre();
    auto& list = *centre->buy;
    auto& pager = *list.scrollView;
    // A left swipe moves one tab forward, here from 0 to 1.
    ASSERT_TRUE(driver->swipe(pager, UISwipeGestureRecognizerDirectionLeft));
    pump();
    EXPECT_EQ(list.viewModel->showIndex, 1);
    tapMenu(*list.headerView, 0);
    EXPECT_EQ(list.viewModel->showIndex, 0);
    ASSERT_TRUE(driver->swipe(pager, UISwipeGestureRecognizerDirectionLeft));
    pump();
    // The second swipe ends at 375, one page and not two, so it counts from the tab the menu tap
    // set, not from the earlier swipe.
    EXPECT_EQ(pager.contentOffset().x, 375);
    EXPECT_EQ(list.viewModel->showIndex, 1);
    EXPECT_FALSE(list.headerView->buttons[1].lock()->isEnabled());
    EXPECT_TRUE(list.headerView->buttons[0].lock()->isEnabled());
    // Tab 1 (status "0") was shown twice but loaded once.
    EXPECT_EQ(pageRequests(List::bought, "0").size(), 1u);
}

// Tests where a row leads, for each list (a table of rows and the screen and inputs they open).
TEST_F(OrderListPageTests, RowsOpenTheirOrderScreen)
{
    // screenForRow is called directly, with no list on screen; it returns the screen a row would
    // open, or null when the row opens nothing.
    const auto bought = boughtOrderKind().screenForRow;
    {
        // commodityType "-6" leads to the account detail centre even with gameId 598, which on its
        // own would open the video detail.
        auto centre = std::dynamic_pointer_cast<MMAccountDetailCenterViewController>(
            bought(orderRow("A1", { { "commodityType", "-6" }, { "gameId", "598" } })));
        ASSERT_TRUE(centre);
        EXPECT_EQ(centre->viewModel->orderNo.value(), "A1");
        EXPECT_FALSE(centre->viewModel->isSell);
    }
    {
        auto video = std::dynamic_pointer_cast<MMVideoOrderDetailViewController>(bought(orderRow("A2", { { "gameId", "598" } })));
        ASSERT_TRUE(video);
        EXPECT_FALSE(video->isMobilie);
        EXPECT_EQ(video->orderNo.value(), "A2");
    }
    {
        auto detail = std::dynamic_pointer_cast<MMOrderDetailViewController>(bought(orderRow("A3")));
        ASSERT_TRUE(detail);
        EXPECT_TRUE(detail->viewModel->isBuy);
        EXPECT_EQ(detail->viewModel->orderNo.value(), "A3");
    }
    // On the bought list, ifGotoDetail 2 opens nothing.
    EXPECT_FALSE(bought(orderRow("A4", { { "ifGotoDetail", 2 } })));
    JSON chatRow = orderRow("A5");
    // A bought row without ifGotoDetail opens the chat.
    chatRow.remove("ifGotoDetail");
    {
        auto chat = std::dynamic_pointer_cast<MMChatViewController>(bought(chatRow));
        ASSERT_TRUE(chat);
        EXPECT_TRUE(chat->isBuy);
        EXPECT_EQ(chat->orderNo, "A5");
        // A numeric orderNo leaves the chat's orderNo empty, so only a string value is taken.
        chatRow.set("orderNo", 77);
        EXPECT_EQ(std::dynamic_pointer_cast<MMChatViewController>(bought(chatRow))->orderNo, std::nullopt);
    }

    const auto sold = soldOrderKind().screenForRow;
    {
        auto centre = std::dynamic_pointer_cast<MMAccountDetailCenterViewController>(
            sold(orderRow("S1", { { "commodityType", "-6" } })));
        ASSERT_TRUE(centre);
        EXPECT_TRUE(centre->viewModel->isSell);
        // On the sold list, ifGotoDetail 2 opens the order detail instead, as the seller's view.
        auto detail = std::dynamic_pointer_cast<MMOrderDetailViewController>(sold(orderRow("S2", { { "ifGotoDetail", 2 } })));
        ASSERT_TRUE(detail);
        EXPECT_FALSE(detail->viewModel->isBuy);
        // With ifGotoDetail 0, a sold row opens the chat even when its gameId is 598.
        auto chat = std::dynamic_pointer_cast<MMChatViewController>(sold(orderRow("S3", { { "ifGotoDetail", 0 }, { "gameId", "598" } })));
        ASSERT_TRUE(chat);
        EXPECT_FALSE(chat->isBuy);
        EXPECT_EQ(chat->orderNo, "S3");
    }

    auto phone = std::dynamic_pointer_cast<MMVideoOrderDetailViewController>(phoneOrderKind().screenForRow(orderRow("P1")));
    ASSERT_TRUE(phone);
    EXPECT_TRUE(phone->isMobilie);
    EXPECT_EQ(phone->orderNo.value(), "P1");
    // Card rows are keyed by "sequence", not orderNo: 8001 becomes the detail's orderNo "8001".
    auto card = std::dynamic_pointer_cast<MMCardOrderDetailViewController>(
        cardOrderKind().screenForRow(JSON::object({ { "sequence", 8001 }, { "orderNo", "X" } })));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->orderNo.value(), "8001");
}

// Tests that a tapped row's screen is pushed over the order centre.
TEST_F(OrderListPageTests, TappedRowPushesItsScreen)
{
    // Seeds one row in the bought list's "全部" tab before opening, so the first table has a cell to
    // tap.
    tabs[{ List::bought, "-1" }] = { orderRow("A1") };
    auto centre = openOrderCentre();
    auto row = cell(table(*centre->buy, 0), 0);
    ASSERT_TRUE(row);
    ASSERT_TRUE(driver->tap(*row->contentView()));
    pump();
    auto detail = std::dynamic_pointer_cast<MMOrderDetailViewController>(topScreen());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->viewModel->orderNo.value(), "A1");
    // The detail sits directly over the centre, leaving three screens on the stack.
    EXPECT_EQ(navigationStack().size(), 3u);
}

// Tests the back rule of the buyer's lists: back to the nearest anchor screen below (a goods list
// or detail here), else one level; the sold list always goes one level back.
TEST_F(OrderListPageTests, BackGoesToTheNearestAnchor)
{
    auto home = std::make_shared<UIViewController>();
    auto navigation = showScreen(home);
    auto goodsList = std::make_shared<MMProductListViewController>();
    auto goodsDetail = std::make_shared<MMProductDetailViewController>();
    auto between = std::make_shared<UIViewController>();
    auto list = std::make_shared<MMBuyOrderViewController>();
    // popBack skips "between" and stops at the goods detail, the nearest anchor below the list.
    navigation->setViewControllers({ home, goodsList, goodsDetail, between, list }, false);
    pump();
    list->popBack();
    pump();
    EXPECT_EQ(navigation->topViewController(), goodsDetail);

    // With no anchor below it, the list goes back one level.
    navigation->setViewControllers({ home, between, list }, false);
    pump();
    list->popBack();
    pump();
    EXPECT_EQ(navigation->topViewController(), between);

    auto sold = std::make_shared<MMSellOrderViewController>();
    // The sold list goes back one level even though a goods list lies below.
    navigation->setViewControllers({ home, goodsList, between, sold }, false);
    pump();
    sold->popBack();
    pump();
    EXPECT_EQ(navigation->topViewController(), between);
}

} // namespace
