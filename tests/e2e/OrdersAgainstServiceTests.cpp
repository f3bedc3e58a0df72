#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/Class/Alert/MMLoginAlertView.h"
#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidView.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Me/Order/MMMyOrderViewController.h"
#include "app/Class/Me/Order/MMOrderDetailViewController.h"
#include "app/Class/Me/Order/OrderList/OrderListScrollView.h"
#include "app/Class/Me/Order/OrderList/OrderListTableView.h"
#include "app/Class/Me/Order/OrderList/OrderRowCell.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MMMenuButton.h"
#include "app/Expand/StatusMenuView.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "tests/e2e/EndToEndTestCase.h"

namespace {

constexpr const char* unpaidOrder = "610030000001";
constexpr const char* deliveredOrder = "610030000004";

class OrdersAgainstServiceTests : public EndToEndTestCase {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EndToEndTestCase::SetUp());
        ASSERT_NO_FATAL_FAILURE(startServiceAsDemoUser());
        auto origin = std::make_shared<UIViewController>();
        origin->setTitle("我的");
        showScreen(origin);
        centre = std::make_shared<MMMyOrderViewController>();
        origin->show(centre, nullptr);
        pump();
    }

    // The kind of orders on show: the bought goods unless a test shows another.
    OrderListViewController& shownKind() { return kind ? *kind : *centre->buy; }
    OrderListTableView& tab(int index) { return *shownKind().scrollView->tables.at(static_cast<std::size_t>(index)); }

    // The order's row in the tab, or null while the tab does not hold it.
    JSON rowOf(int index, const std::string& orderNo)
    {
        for (const JSON& row : tab(index).data.arrayValue())
            if (row["orderNo"].stringValue() == orderNo)
                return row;
        return JSON::null();
    }

    bool waitForRow(int index, const std::string& orderNo)
    {
        return waitUntil([&] { return rowOf(index, orderNo).isObject() && !tab(index).refreshHeader()->isRefreshing(); }, replyTimeout);
    }

    void showTab(int index)
    {
        ASSERT_TRUE(driver->tap(*shownKind().headerView->buttons.at(static_cast<std::size_t>(index)).lock()));
        pump();
    }

    // Taps a button of the order's row in the tab.
    void tapRowButton(int index, const std::string& orderNo, int code)
    {
        auto& list = tab(index);
        for (int section = 0; section < list.numberOfSections(); ++section) {
            if (list.data[section]["orderNo"].stringValue() != orderNo)
                continue;
            list.scrollToRowAtIndexPath(IndexPath::forRow(0, section), UITableViewScrollPosition::Top, false);
            driver->layout();
            auto row = std::dynamic_pointer_cast<OrderRowCell>(list.cellForRowAtIndexPath(IndexPath::forRow(0, section)));
            ASSERT_TRUE(row);
            auto button = std::dynamic_pointer_cast<UIButton>(row->backView.lock()->viewWithTag(code));
            ASSERT_TRUE(button) << "no button " << code << " on " << orderNo;
            ASSERT_TRUE(driver->tap(*button));
            return;
        }
        FAIL() << "no row " << orderNo;
    }

    std::shared_ptr<MMMyOrderViewController> centre;
    OrderListViewController* kind = nullptr;
};

// Tests the demo user's orders through the order centre: an unpaid order paid from its row with
// the balance (after the code the service logs) loses 立即支付 in 待付款 and in 全部, and the
// service then files it under 待发货; a delivered order confirmed from its row loses its receipt
// buttons in 待确认 and in 全部, and the service then offers its praise.
TEST_F(OrdersAgainstServiceTests, PayAndConfirmFromTheRows)
{
    ASSERT_TRUE(waitForRow(0, unpaidOrder));
    ASSERT_TRUE(rowOf(0, deliveredOrder).isObject());
    EXPECT_TRUE(rowOf(0, unpaidOrder)["ifShowRePay"].boolValue());
    showTab(1);
    ASSERT_TRUE(waitForRow(1, unpaidOrder));

    tapRowButton(1, unpaidOrder, 10001);
    std::shared_ptr<MMPayViewController> cashier;
    ASSERT_TRUE(waitUntil([&] { return (cashier = std::dynamic_pointer_cast<MMPayViewController>(topScreen())) != nullptr; },
        replyTimeout)) << "the cashier did not open";
    EXPECT_EQ(cashier->viewModel->model["orderNo"].stringValue(), unpaidOrder);
    auto window = payFromBalanceWithLoggedCode(*cashier);
    ASSERT_TRUE(window);
    ASSERT_TRUE(waitUntil([&] { return !rowOf(1, unpaidOrder)["ifShowRePay"].boolValue(); }, replyTimeout))
        << "the row kept its pay button; the code window says " << window->valid->validStatusLabel.lock()->text();
    ASSERT_TRUE(waitUntil([&] { return !rowOf(0, unpaidOrder)["ifShowRePay"].boolValue(); }, replyTimeout));

    // The payment result goes on to the order's detail; back in the centre the lists ask again.
    ASSERT_TRUE(waitUntil([&] { return std::dynamic_pointer_cast<MMOrderDetailViewController>(topScreen()) != nullptr; }, replyTimeout))
        << "the payment result did not open the order";
    visibleNavigationController()->popToViewController(centre, false);
    pump();
    tab(1).refreshHeader()->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] { return !tab(1).refreshHeader()->isRefreshing(); }, replyTimeout));
    EXPECT_FALSE(rowOf(1, unpaidOrder).isObject());
    showTab(2);
    ASSERT_TRUE(waitForRow(2, unpaidOrder));
    EXPECT_EQ(rowOf(2, unpaidOrder)["statusName"].stringValue(), "待发货");

    showTab(3);
    ASSERT_TRUE(waitForRow(3, deliveredOrder));
    EXPECT_TRUE(rowOf(3, deliveredOrder)["ifShowGet"].boolValue());
    confirmWhenAsked();
    tapRowButton(3, deliveredOrder, 10002);
    EXPECT_EQ(confirmedMessage, "确认收货后货款将立即转款给卖家");
    ASSERT_TRUE(waitUntil([&] { return !rowOf(3, deliveredOrder)["ifShowGet"].boolValue(); }, replyTimeout));
    ASSERT_TRUE(waitUntil([&] { return !rowOf(0, deliveredOrder)["ifShowGet"].boolValue(); }, replyTimeout));
    tab(0).refreshHeader()->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] { return !tab(0).refreshHeader()->isRefreshing(); }, replyTimeout));
    EXPECT_TRUE(rowOf(0, deliveredOrder)["ifShowZan"].boolValue());
    EXPECT_EQ(rowOf(0, deliveredOrder)["statusName"].stringValue(), "交易成功");
}

// Tests praise on the phone and card lists: their completed orders carry 服务不错 and 感觉不爽, and
// praise from a phone order's row takes them off that row.
TEST_F(OrdersAgainstServiceTests, PhoneAndCardRowsOfferPraise)
{
    // The completed order of a kind offers praise, the paid one still in progress does not.
    const auto expectPraiseOnlyOn = [&](const std::string& completed, const std::string& inProgress) {
        ASSERT_TRUE(waitForRow(0, completed));
        EXPECT_TRUE(rowOf(0, completed)["ifShowZan"].boolValue()) << completed;
        EXPECT_FALSE(rowOf(0, inProgress)["ifShowZan"].boolValue()) << inProgress;
    };
    centre->showMobileOrders();
    kind = centre->mobile.get();
    ASSERT_NO_FATAL_FAILURE(expectPraiseOnlyOn("610032000003", "610032000002"));
    tapRowButton(0, "610032000003", 10004);
    ASSERT_TRUE(waitUntil([&] { return !rowOf(0, "610032000003")["ifShowZan"].boolValue(); }, replyTimeout))
        << "the praise did not go through";

    centre->showCardOrders();
    kind = centre->card.get();
    ASSERT_NO_FATAL_FAILURE(expectPraiseOnlyOn("8003", "8002"));
}

} // namespace
