#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Class/Alert/PayValid/Vaild/MMValidView.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Buy/Pay/MMPayViewModel.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Home/ReaCenter/Center/MMReaCenterViewController.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileReaContentView.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeViewController.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeViewModel.h"
#include "app/Class/Me/Order/OrderList/OrderListKind.h"
#include "app/Class/Root/KSMMApp.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "tests/e2e/EndToEndTestCase.h"

namespace {

class RechargeAgainstServiceTests : public EndToEndTestCase {
protected:
    // The rows of the phone-recharge list's tab, as the list asks for them.
    JSON phoneOrders(const std::string& status)
    {
        std::optional<JSON> rows;
        const OrderListKind& kind = phoneOrderKind();
        postWithSession(
            kind.endpoint(), kind.pageParameters(status, 1, std::nullopt),
            [&](const JSON& data, const std::string&) { rows = data["list"]; },
            [&](const Error&, const std::string& message) { rows = JSON(message); });
        waitUntil([&] { return rows.has_value(); }, replyTimeout);
        return rows.value_or(JSON::null());
    }

    static bool holds(const JSON& rows, const std::string& orderNo)
    {
        for (const JSON& row : rows.arrayValue())
            if (row["orderNo"].stringValue() == orderNo)
                return true;
        return false;
    }
};

// Tests a phone recharge against the demo service: the number typed on the phone page is looked up
// (its region shows), "立即充值" creates the order and opens the cashier for it, the balance pays it
// with the code the service logs, and the order stands in the phone-recharge list as paid.
TEST_F(RechargeAgainstServiceTests, PhoneRechargePaidFromTheBalance)
{
    ASSERT_NO_FATAL_FAILURE(startServiceAsDemoUser());
    auto centre = std::make_shared<MMReaCenterViewController>();
    centre->index = MMReaCenterViewController::mobilePage;
    showScreen(centre);
    pump();
    auto page = centre->mobileVC;
    ASSERT_TRUE(waitUntil([&] { return page->vm->data.value().isArray() && page->vm->record.value().isArray(); }, replyTimeout));
    pump();

    ASSERT_TRUE(driver->typeText(*page->contentView->textField, "13812345678"));
    ASSERT_TRUE(waitUntil([&] { return page->contentView->addressLabel->text() == "广东移动"; }, replyTimeout))
        << page->contentView->addressLabel->text();
    ASSERT_TRUE(driver->tap(*page->submitButton));
    std::shared_ptr<MMPayViewController> cashier;
    ASSERT_TRUE(waitUntil([&] { return (cashier = std::dynamic_pointer_cast<MMPayViewController>(topScreen())) != nullptr; },
        replyTimeout)) << "the cashier did not open";
    EXPECT_EQ(cashier->viewModel->type, "4");
    const std::string orderNo = cashier->viewModel->model["orderNo"].stringValue();
    ASSERT_FALSE(orderNo.empty());
    EXPECT_TRUE(holds(phoneOrders("0"), orderNo));

    auto window = payFromBalanceWithLoggedCode(*cashier);
    ASSERT_TRUE(window);
    ASSERT_TRUE(waitUntil([&] { return holds(phoneOrders("1"), orderNo); }, replyTimeout))
        << "the order is not filed as paid; the code window says " << window->valid->validStatusLabel.lock()->text();
    EXPECT_FALSE(holds(phoneOrders("0"), orderNo));
    EXPECT_TRUE(holds(phoneOrders("-1"), orderNo));
}

} // namespace
