/*
 * Drives the cart screens against the running demo service. SetUp logs the demo user in through
 * the service, stores the returned token and the user name in the app's shared state, and shows a
 * plain screen titled "我要买" that detail screens are pushed from. addFromDetail opens a goods
 * detail, waits for its record, adds the goods and waits out the success toast. The test then
 * opens the cart and assigns cart itself, so row, buyableNumber and buyableCount may only be
 * called after that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/Class/Buy/Car/Controller/MMCarViewController.h"
#include "app/Class/Buy/Car/View/CartRowCell.h"
#include "app/Class/Buy/Car/View/MMCarFooterView.h"
#include "app/Class/Buy/Car/View/MMCarTableView.h"
#include "app/Class/Buy/MMProductDetailFooterView.h"
#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"
#include "platform/web/HeadlessWebEngine.h"
#include "platform/web/UIWebView.h"
#include "tests/e2e/EndToEndTestCase.h"

namespace {

// Game currency and equipment of the demo's first server.
constexpr const char* currencyNumber = "CS10101_1_0";
constexpr const char* equipmentNumber = "CS10101_2_0";

class CartAgainstServiceTests : public EndToEndTestCase {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EndToEndTestCase::SetUp());
        ASSERT_NO_FATAL_FAILURE(startService());
        // An absent or empty token fails SetUp, because every later request of the test runs as
        // this user.
        const auto token = logIn("demo", "demo123");
        ASSERT_TRUE(token && !token->empty());
        KSMMApp::shared().token.setValue(*token);
        KSMMApp::shared().userName.setValue("demo");
        origin = std::make_shared<UIViewController>();
        origin->setTitle("我要买");
        showScreen(origin);
    }

    // The result of waitUntil is ignored, so on timeout this returns null and each caller asserts
    // on that.
    template <class Screen>
    std::shared_ptr<Screen> waitForScreen()
    {
        std::shared_ptr<Screen> screen;
        waitUntil([&] { return (screen = std::dynamic_pointer_cast<Screen>(topScreen())) != nullptr; }, replyTimeout);
        return screen;
    }

    // Opens the goods detail of the number and puts the goods in the cart with its button.
    std::shared_ptr<MMProductDetailViewController> addFromDetail(const std::string& number)
    {
        auto detail = std::make_shared<MMProductDetailViewController>();
        detail->viewModel->commodityNo.setValue(number);
        origin->show(detail, nullptr);
        EXPECT_TRUE(waitUntil([&] { return detail->viewModel->productInfo.value()["commodityNo"].stringValue() == number; },
            replyTimeout)) << "the record of " << number << " did not arrive";
        // The tap comes only after the record has arrived, so the button adds the goods the detail
        // has loaded.
        tap(detail->footerView->addCarButton.lock());
        EXPECT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("添加成功"); }, replyTimeout))
            << number << " did not go into the cart";
        // Lets the toast's time run out, so it no longer covers the screen for the caller's next
        // tap.
        advance(2);
        return detail;
    }

    // Unlike the other fixtures' taps this does not pump; callers follow it with a waitUntil. A
    // failed assertion returns only from this helper.
    void tap(const std::shared_ptr<UIView>& view)
    {
        ASSERT_TRUE(view);
        driver->layout();
        ASSERT_TRUE(driver->tap(*view));
    }

    // Index 0 is the first buyable row; the index is not checked against the data's count.
    std::string buyableNumber(int index) const { return cart->tableView->canbuydata.value()[index]["commodityNo"].stringValue(); }
    int buyableCount(int index) const { return static_cast<int>(cart->tableView->canbuydata.value()[index]["choicenumber"].intValue()); }
    // Layout first, so the table has built a cell for the row in section 0.
    std::shared_ptr<CartRowCell> row(int index)
    {
        driver->layout();
        return std::dynamic_pointer_cast<CartRowCell>(cart->tableView->cellForRowAtIndexPath(IndexPath::forRow(index, 0)));
    }

    std::shared_ptr<UIViewController> origin;
    std::shared_ptr<MMCarViewController> cart;
};

} // namespace

// Tests the cart against the demo service: two goods added from their detail screens show in the
// cart of their server, all selected; a plus changes a count on the service; removing one leaves
// the other; checking it out opens the single-goods order form with its count, whose order
// reaches the cashier at the price of that count.
TEST_F(CartAgainstServiceTests, AddChangeRemoveAndCheckOut)
{
    addFromDetail(currencyNumber);
    // Back to the origin, so the second detail is pushed from it and not on top of the first
    // detail.
    origin->navigationController()->popToRootViewControllerAnimated(false);
    pump();
    auto detail = addFromDetail(equipmentNumber);
    tap(detail->footerView->goShopCarButton.lock());
    cart = waitForScreen<MMCarViewController>();
    ASSERT_TRUE(cart) << "the cart did not open";
    ASSERT_TRUE(waitUntil([&] { return cart->tableView->canbuydata.value().count() == 2; }, replyTimeout))
        << "the cart's goods did not arrive";
    EXPECT_EQ(buyableNumber(0), currencyNumber);
    EXPECT_EQ(buyableNumber(1), equipmentNumber);
    EXPECT_EQ(cart->viewModel->selectData.value(), (std::vector<std::string> { currencyNumber, equipmentNumber }));
    EXPECT_EQ(cart->footerDView->buyButton.lock()->currentTitle(), "结算(2)");
    // Without a stock of at least 2, the plus below could not raise the equipment's count.
    ASSERT_GE(cart->tableView->canbuydata.value()[1]["number"].intValue(), 2) << "the equipment's stock allows no second";

    // One more of the equipment.
    tap(row(1)->addButton.lock());
    ASSERT_TRUE(waitUntil([&] { return buyableCount(1) == 2; }, replyTimeout)) << "the count did not change";
    // Read after the count change and kept for the totals, e.g. a price of 12.50 gives "25.00元"
    // below.
    const Decimal unitPrice = *Decimal::parse(cart->tableView->canbuydata.value()[1]["price"].stringValue());
    EXPECT_EQ(row(1)->textField.lock()->text(), "2");

    // The currency goes: deselect the equipment, delete the currency in edit mode.
    tap(cart->rightButton);
    // In edit mode, tapping row 1 deselects the equipment, so only the currency is selected and
    // the delete removes just the currency.
    tap(row(1));
    EXPECT_EQ(cart->viewModel->selectData.value(), (std::vector<std::string> { currencyNumber }));
    tap(cart->footerDView->deleteButton.lock());
    ASSERT_TRUE(waitUntil([&] { return cart->tableView->canbuydata.value().count() == 1; }, replyTimeout))
        << "the removal did not reach the cart";
    EXPECT_EQ(buyableNumber(0), equipmentNumber);
    EXPECT_TRUE(cart->viewModel->selectData.value().empty());

    // Back in browse mode, select it and check out.
    tap(cart->rightButton);
    // After the delete nothing is selected, so the all button selects the single remaining row.
    tap(cart->footerDView->allButton.lock());
    ASSERT_TRUE(waitUntil([&] { return cart->viewModel->selectData.value().size() == 1; }, replyTimeout));
    EXPECT_EQ(cart->footerDView->totalMoneyLabel.lock()->text(), unitPrice.multipliedBy(2)->formatted(2) + "元");
    tap(cart->footerDView->buyButton.lock());
    auto page = waitForScreen<MMSellH5ViewController>();
    ASSERT_TRUE(page) << "the order form did not open";
    // The form's address carries the goods number as ID and the chosen count as c.
    EXPECT_NE(page->path.find(std::string("/app/newCreateSingleOrder.aspx?ID=") + equipmentNumber + "&c=2"), std::string::npos)
        << page->path;
    ASSERT_TRUE(waitForLoadedPage(page->webView)) << "the order form did not load";
    HeadlessWebEngine& engine = *HeadlessWebEngine::of(*page->webView.lock());
    EXPECT_NE(engine.documentHTML().find("value=\"2\""), std::string::npos) << "the form does not carry the count";

    // The page's script posts the form and goes to the payment address, which the app takes over.
    std::optional<std::string> payAddress;
    // The form's post is made here with the session instead of the page's script. A failure also
    // fills payAddress, with "failed: " and the message, so the wait ends and the next assertion
    // prints it.
    postWithSession(service->baseURL() + "/app/submitOrder", { { "ID", equipmentNumber }, { "quantity", "2" }, { "roleName", "小明" } },
        [&](const JSON& data, const std::string&) { payAddress = data["payURL"].stringValue(); },
        [&](const Error&, const std::string& message) { payAddress = "failed: " + message; });
    ASSERT_TRUE(waitUntil([&] { return payAddress.has_value(); }, replyTimeout));
    ASSERT_TRUE(payAddress->starts_with("/newpay.aspx?id=")) << *payAddress;
    // Loading the pay address in the page is what lets the app take it over and open the cashier.
    engine.navigate(service->baseURL() + *payAddress, UIWebViewNavigationType::Other);
    auto cashier = waitForScreen<MMPayViewController>();
    ASSERT_TRUE(cashier) << "the cashier did not open";
    // The cashier shows the price of two units with "¥" in front, e.g. "¥25.00" for a unit price
    // of 12.50.
    EXPECT_EQ(cashier->moneyLabel.lock()->text(), "¥" + unitPrice.multipliedBy(2)->formatted(2));
}
