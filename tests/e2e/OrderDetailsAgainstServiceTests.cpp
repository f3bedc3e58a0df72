#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Class/Alert/OrderComplain/MMOrderComplainView.h"
#include "app/Class/Alert/OrderComplain/MMOrderComplainWindow.h"
#include "app/Class/Me/Order/MMCardOrderDetailViewController.h"
#include "app/Class/Me/Order/MMOrderDetailViewController.h"
#include "app/Class/Me/Order/MMVideoOrderDetailViewController.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderDetailTableView.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderDetailZanFooterView.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderRouteTableViewCell.h"
#include "app/Class/Me/Order/OrderDetail/MMVideoActionDetailViewController.h"
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteTableView.h"
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteViewController.h"
#include "app/Expand/PlaceholderTextView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "tests/e2e/EndToEndTestCase.h"

namespace {

// A completed guarantee trade the demo user has not rated yet.
constexpr const char* completedOrder = "610030000006";
// A video membership whose codes were delivered.
constexpr const char* videoOrder = "610030000011";

class OrderDetailsAgainstServiceTests : public EndToEndTestCase {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EndToEndTestCase::SetUp());
        ASSERT_NO_FATAL_FAILURE(startServiceAsDemoUser());
        auto origin = std::make_shared<UIViewController>();
        origin->setTitle("我的");
        showScreen(origin);
    }

    template <class Screen>
    std::shared_ptr<Screen> open(std::shared_ptr<Screen> screen)
    {
        visibleNavigationController()->pushViewController(screen, false);
        pump();
        return screen;
    }

};

// Tests a completed order: its detail shows the service's record and newest step,
// the route lists the whole log newest first, and a complaint filed in the window is taken by the
// service, after which the praise and complaint footer is gone (and the service offers it no more).
TEST_F(OrderDetailsAgainstServiceTests, CompletedOrderRouteAndComplaint)
{
    auto detail = std::make_shared<MMOrderDetailViewController>();
    detail->viewModel->orderNo.setValue(completedOrder);
    open(detail);
    ASSERT_TRUE(waitUntil([&] { return detail->footZview && detail->footZview->superview(); }, replyTimeout));
    driver->layout();
    std::shared_ptr<MMOrderRouteTableViewCell> route;
    ASSERT_TRUE(waitUntil([&] {
        driver->layout();
        route = std::dynamic_pointer_cast<MMOrderRouteTableViewCell>(detail->tableView->cellForRowAtIndexPath(IndexPath::forRow(0, 1)));
        return route && !route->titleLabel.lock()->text().empty();
    }, replyTimeout));
    EXPECT_EQ(route->titleLabel.lock()->text(), "买家已确认收货，交易完成");

    ASSERT_TRUE(driver->tap(*route));
    pump();
    auto page = std::dynamic_pointer_cast<KSMMOrderRouteViewController>(topScreen());
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->tableView->numberOfRowsInSection(0) == 4; }, replyTimeout));
    page->popBack();
    pump();

    driver->layout();
    ASSERT_TRUE(driver->tap(*detail->footZview->bfButton));
    pump();
    auto window = driver->find<MMOrderComplainWindow>();
    ASSERT_TRUE(window && window->alertView);
    driver->layout();
    ASSERT_TRUE(driver->tap(*window->alertView->customerButton.lock()));
    ASSERT_TRUE(driver->typeText(*window->alertView->textView.lock(), "客服回复太慢，等了很久才处理"));
    ASSERT_TRUE(driver->tap(*window->alertView->doneButton.lock()));
    ASSERT_TRUE(waitUntil([&] { return !window->superview(); }, replyTimeout)) << visibleToastText().value_or("");
    EXPECT_FALSE(detail->footZview->superview());

    detail->viewModel->loadOrderInfo();
    ASSERT_TRUE(waitUntil([&] { return !visibleLoadingText(); }, replyTimeout));
    EXPECT_FALSE(detail->viewModel->productDetail.value()["ifShowZan"].boolValue());
    EXPECT_FALSE(detail->footZview && detail->footZview->superview());
}

// Tests a video membership with its codes: the order detail turns into the activation details,
// which show the service's codes and address.
TEST_F(OrderDetailsAgainstServiceTests, VideoOrderShowsItsActivation)
{
    auto video = std::make_shared<MMVideoOrderDetailViewController>();
    video->orderNo.accept(videoOrder);
    open(video);
    std::shared_ptr<MMVideoActionDetailViewController> activation;
    ASSERT_TRUE(waitUntil([&] { return (activation = std::dynamic_pointer_cast<MMVideoActionDetailViewController>(topScreen())) != nullptr; },
        replyTimeout));
    pump();
    EXPECT_EQ(activation->CDKLabel.lock()->text(), "VIP000011A,VIP000011B");
    EXPECT_EQ(activation->actionURLLabel.lock()->text(), "https://vip.example.com/activate?order=610030000011");
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "我的", activation->title().value_or("") }));
}

} // namespace
