#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "app/Class/Alert/PayValid/Vaild/MMValidView.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Buy/Pay/KSMMPayResultViewController.h"
#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Order/MMOrderDetailViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/web/HeadlessWebEngine.h"
#include "platform/web/UIWebView.h"
#include "tests/e2e/EndToEndTestCase.h"

namespace {

constexpr const char* goodsNumber = "CS10101_2_0";

// Keeps every screen a navigation controller shows, in order.
class ShownScreens : public UINavigationControllerDelegate {
public:
    void willShowViewController(UINavigationController&, UIViewController& controller, bool) override
    {
        shown.push_back(controller.sharedController());
    }
    std::vector<std::shared_ptr<UIViewController>> shown;
};

using PaymentAgainstServiceTests = EndToEndTestCase;

// Tests buying from the balance against the demo service: the order page creates the order, the
// cashier opens for it, turning the balance on sends an SMS code (which the service writes in its
// log), the code typed on the keypad pays the order, and the result page finds it paid and opens
// its detail; the user's balance went down by the price.
TEST_F(PaymentAgainstServiceTests, OrderFromTheOrderPagePaidFromTheBalance)
{
    ASSERT_NO_FATAL_FAILURE(startServiceAsDemoUser());
    auto origin = std::make_shared<UIViewController>();
    origin->setTitle("商品详情");
    auto shownScreens = std::make_shared<ShownScreens>();
    showScreen(origin)->setDelegate(shownScreens);

    auto page = MMSellH5ViewController::create();
    page->path = appNewCreateSingleOrderAspx() + "?ID=" + goodsNumber;
    origin->show(page, nullptr);
    ASSERT_TRUE(waitForLoadedPage(page->webView)) << "the order form did not load";
    HeadlessWebEngine& engine = *HeadlessWebEngine::of(*page->webView.lock());
    ASSERT_NE(engine.documentHTML().find("/app/submitOrder"), std::string::npos);

    // The page's script: it posts the form with the signed keys of its address and then goes to
    // the payment address of the reply, which the app takes over.
    std::optional<std::string> payAddress;
    postWithSession(service->baseURL() + "/app/submitOrder", { { "ID", goodsNumber }, { "quantity", "1" }, { "roleName", "小明" } },
        [&](const JSON& data, const std::string&) { payAddress = data["payURL"].stringValue(); },
        [&](const Error&, const std::string& message) { payAddress = "failed: " + message; });
    ASSERT_TRUE(waitUntil([&] { return payAddress.has_value(); }, replyTimeout));
    ASSERT_TRUE(payAddress->starts_with("/newpay.aspx?id=")) << *payAddress;
    engine.navigate(service->baseURL() + *payAddress, UIWebViewNavigationType::Other);

    auto cashier = waitForScreen<MMPayViewController>();
    ASSERT_TRUE(cashier) << "the cashier did not open";
    const JSON payInfo = cashier->viewModel->model;
    const std::string orderNo = payInfo["orderNo"].stringValue();
    ASSERT_FALSE(orderNo.empty());
    EXPECT_EQ(cashier->viewModel->type, "1");
    const Decimal price = *Decimal::parse(payInfo["orderPrice"].stringValue());
    EXPECT_EQ(cashier->moneyLabel.lock()->text(), "¥" + price.formatted(2));

    driver->layout();
    ASSERT_TRUE(driver->tap(*cashier->useMoneyButton.lock()));
    auto window = waitForCodeWindow();
    ASSERT_TRUE(window) << "the code window did not open";
    const auto logged = service->waitForLogLine("验证码", replyTimeout);
    ASSERT_TRUE(logged) << "the service logged no code";
    std::smatch code;
    ASSERT_TRUE(std::regex_search(*logged, code, std::regex("验证码 ([0-9]{6}) ")));
    EXPECT_NE(logged->find(orderNo), std::string::npos);
    ASSERT_TRUE(waitUntil([&] { return !window->valid->sendButton.lock()->isEnabled(); }, replyTimeout));
    typeOnKeypad(*window, code[1]);

    // The result page shows while it asks for the order's status, and opens the order's detail
    // once the service reports the order paid.
    std::shared_ptr<MMOrderDetailViewController> detail;
    ASSERT_TRUE(waitUntil([&] { return (detail = std::dynamic_pointer_cast<MMOrderDetailViewController>(topScreen())) != nullptr; },
        replyTimeout)) << "the order's detail did not open; the code window says "
                      << window->valid->validStatusLabel.lock()->text();
    std::shared_ptr<KSMMPayResultViewController> result;
    for (const auto& screen : shownScreens->shown)
        if (auto resultPage = std::dynamic_pointer_cast<KSMMPayResultViewController>(screen))
            result = resultPage;
    ASSERT_TRUE(result) << "no payment result page";
    EXPECT_EQ(result->orderNo, orderNo);
    EXPECT_TRUE(result->isPush);
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(detail->viewModel->orderNo.value(), orderNo);
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "商品详情", "填写订单信息", "订单详情" }));

    KSMMApp::shared().refreshUserInfo();
    const Decimal expected = *Decimal::parse("1234.50")->subtracting(price);
    EXPECT_TRUE(waitUntil([&] { return KSMMApp::shared().money.value() == expected; }, replyTimeout))
        << KSMMApp::shared().money.value().description();
}

} // namespace
