#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Buy/Pay/MMPayViewModel.h"
#include "app/Class/Buy/Pay/MMUPayViewController.h"
#include "app/Class/Buy/Pay/OrderCashier.h"
#include "app/Class/Buy/Pay/PaymentSteps.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Chat/MMChatViewController.h"
#include "app/Class/Me/MyMoney/KSMMRechargeViewController.h"
#include "app/Class/Me/Order/MMAccountDetailCenterViewController.h"
#include "app/Class/Me/Order/MMAccountDetailCenterViewModel.h"
#include "app/Class/Me/Order/MMCardOrderDetailViewController.h"
#include "app/Class/Me/Order/MMMyOrderViewController.h"
#include "app/Class/Me/Order/MMOrderDetailViewController.h"
#include "app/Class/Me/Order/MMOrderDetailViewModel.h"
#include "app/Class/Me/Order/MMVideoOrderDetailViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/sdk/desktop/DesktopPrompt.h"
#include "platform/sdk/desktop/DesktopSDKs.h"
#include "platform/sdk/desktop/HeadlessDesktopPrompt.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/web/HeadlessWebEngine.h"
#include "platform/web/UIWebView.h"
#include "tests/e2e/EndToEndTestCase.h"

namespace {

// A desktop prompt whose approval waits until the test gives it, so the test may act between the
// question and the answer.
class HeldPrompt final : public DesktopPrompt {
public:
    bool canShow() const override { return true; }
    void askApproval(const std::string&, const std::string&, ApprovalReply reply) override { held = std::move(reply); }
    void askText(const std::string&, const std::string&, TextReply reply) override { reply(std::nullopt); }
    void chooseOne(const std::string&, const std::string&, const std::vector<std::string>&, ChoiceReply reply) override
    {
        reply(std::nullopt);
    }
    void chooseImageFile(const std::string&, FileReply reply) override { reply(std::nullopt); }

    ApprovalReply held;
};

class PaymentRoutesAgainstServiceTests : public EndToEndTestCase {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EndToEndTestCase::SetUp());
        ASSERT_NO_FATAL_FAILURE(origin = startAsDemoUserOn("我的"));
    }

    bool tap(const std::weak_ptr<UIButton>& button)
    {
        driver->layout();
        auto shown = button.lock();
        return shown && driver->tap(*shown);
    }

    // A request of the signed-in user to the service; its data, or none when it failed.
    std::optional<JSON> post(const std::string& url, const RequestParameters& parameters)
    {
        std::optional<JSON> data;
        bool answered = false;
        postWithSession(url, parameters,
            [&](const JSON& reply, const std::string&) {
                data = reply;
                answered = true;
            },
            [&](const Error&, const std::string&) { answered = true; });
        waitUntil([&] { return answered; }, replyTimeout);
        return data;
    }

    // Pays the order through Alipay alone and plays the payment service's report, as a user who
    // approved it on the phone.
    bool payOutside(const std::string& orderNo)
    {
        const auto trade = post(apiOrderPayOrderPartner(),
            { { "orderNo", orderNo }, { "useBalance", "0" }, { "useKzuan", "0" }, { "type", "1" }, { "payType", "13" } });
        return trade && reportPaid((*trade)["tradeNo"].stringValue());
    }

    std::shared_ptr<UIViewController> origin;
};

// Tests an outside payment through the desktop Alipay stand-in against the service: refused, the
// order stays to be paid and the cashier stays; approved, the stand-in reports it to the service's
// notification address, the service settles it, and the result page opens the order's detail.
TEST_F(PaymentRoutesAgainstServiceTests, AlipayPaymentIsPaidWhenTheServiceTookItsReport)
{
    auto prompt = std::make_shared<HeadlessDesktopPrompt>();
    installDesktopSDKs({ prompt, applicationDelegateURLEntry(), false });
    openCashierForOrder(origin, "610030000001", "1", 0, {}, {});
    auto cashier = waitForScreen<MMPayViewController>();
    ASSERT_TRUE(cashier) << "the cashier did not open";

    ASSERT_TRUE(tap(cashier->aliPayButton));
    ASSERT_TRUE(waitUntil([&] { return prompt->questions().size() == 1; }, replyTimeout));
    pump();
    EXPECT_EQ(topScreen(), cashier);
    const auto unpaid = post(apiOrderGetPayOrderInfo(), { { "orderNo", "610030000001" }, { "type", "1" }, { "isMall", "0" } });
    EXPECT_TRUE(unpaid) << "a refused payment paid the order";

    prompt->approves = true;
    ASSERT_TRUE(tap(cashier->aliPayButton));
    auto detail = waitForScreen<MMOrderDetailViewController>();
    ASSERT_TRUE(detail) << "the paid order's detail did not open";
    EXPECT_EQ(detail->viewModel->orderNo.value(), "610030000001");
    ASSERT_TRUE(service->waitForLogLine("订单 610030000001 的第三方支付", replyTimeout));
}

// Tests a top-up approved while the service is gone: the stand-in's report is never taken, so the
// top-up screen says "支付失败" and stays, instead of "充值成功" with nothing credited.
TEST_F(PaymentRoutesAgainstServiceTests, TopUpFailsWhenTheServiceNeverTookItsReport)
{
    auto prompt = std::make_shared<HeldPrompt>();
    installDesktopSDKs({ prompt, applicationDelegateURLEntry(), false });
    auto recharge = std::make_shared<KSMMRechargeViewController>();
    visibleNavigationController()->pushViewController(recharge, false);
    pump();
    ASSERT_TRUE(tap(recharge->b100));
    driver->layout();
    ASSERT_TRUE(driver->tap(*recharge->alipayView.lock()));
    ASSERT_TRUE(waitUntil([&] { return prompt->held != nullptr; }, replyTimeout));

    service.reset();
    prompt->held(true);
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == "支付失败"; }, replyTimeout)) << visibleToastText().value_or("no toast");
    EXPECT_FALSE(waitUntil([&] { return topScreen() != recharge; }, 2)) << "the top-up screen left as if paid";
    prompt->held = nullptr;
}

// Tests a good sold for points alone: its order opens the points cashier, which pays it from the
// points after the code the service logs, and the result page opens the order's detail.
TEST_F(PaymentRoutesAgainstServiceTests, PointsOnlyGoodIsPaidInThePointsCashier)
{
    const auto placed = post(service->baseURL() + "/app/submitOrder", { { "ID", "CS10101_2_1" }, { "quantity", "1" }, { "roleName", "小明" } });
    ASSERT_TRUE(placed);
    const std::string orderNo = (*placed)["orderNo"].stringValue();
    openCashierForOrder(origin, orderNo, "1", 0, {}, {});
    auto cashier = waitForScreen<MMUPayViewController>();
    ASSERT_TRUE(cashier) << "the points cashier did not open";
    EXPECT_EQ(cashier->payKzuanLabel.lock()->text(), "66K钻");
    EXPECT_EQ(cashier->myKzuanLabel.lock()->text(), "260K钻");

    ASSERT_TRUE(tap(cashier->payButton));
    auto window = waitForCodeWindow();
    ASSERT_TRUE(window) << "the code window did not open";
    ASSERT_TRUE(enterLoggedCode(*window));
    auto detail = waitForScreen<MMOrderDetailViewController>();
    ASSERT_TRUE(detail) << "the paid order's detail did not open";
    EXPECT_EQ(detail->viewModel->orderNo.value(), orderNo);
    KSMMApp::shared().refreshUserInfo();
    EXPECT_TRUE(waitUntil([&] { return KSMMApp::shared().KZuan.value() == 194; }, replyTimeout));
}

// Tests that the payment result opens the screen of each kind of order the service names: the order
// chat for goods traded in it, the account-order centre, the video and phone detail, the card
// detail, and the order centre for a card order paid from the order lists (as goods).
TEST_F(PaymentRoutesAgainstServiceTests, PaymentResultOpensTheScreenOfTheOrdersKind)
{
    struct Case {
        const char* name;
        const char* orderNo;
        const char* type;
        std::function<bool(const std::shared_ptr<UIViewController>&)> isExpected;
        // The sample order is paid already.
        bool paid = false;
    };
    const auto screen = [](auto* witness) {
        using Screen = std::remove_pointer_t<decltype(witness)>;
        return [](const std::shared_ptr<UIViewController>& shown) { return std::dynamic_pointer_cast<Screen>(shown) != nullptr; };
    };
    const auto videoDetail = [](bool phone) {
        return [phone](const std::shared_ptr<UIViewController>& shown) {
            auto detail = std::dynamic_pointer_cast<MMVideoOrderDetailViewController>(shown);
            return detail && detail->isMobilie == phone;
        };
    };
    const Case cases[] {
        { "goods traded in the chat", "610030000002", "1", screen(static_cast<MMChatViewController*>(nullptr)) },
        { "game account", "610030000010", "1", screen(static_cast<MMAccountDetailCenterViewController*>(nullptr)) },
        { "video membership", "610030000012", "1", videoDetail(false) },
        { "phone recharge", "610032000001", "4", videoDetail(true) },
        { "game card", "8001", "3", screen(static_cast<MMCardOrderDetailViewController*>(nullptr)) },
        { "game card paid from the order list", "8002", "1", screen(static_cast<MMMyOrderViewController*>(nullptr)), true },
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        if (!testCase.paid) {
            ASSERT_TRUE(payOutside(testCase.orderNo));
        }
        PaymentSteps::showPayResult(visibleNavigationController(), testCase.orderNo, testCase.type);
        EXPECT_TRUE(waitUntil([&] { return testCase.isExpected(topScreen()); }, replyTimeout));
        visibleNavigationController()->popToViewController(origin, false);
        pump();
    }
}

// Tests the listing change page's code check through the bridge: the page asks for the check, the
// verification window sends a code (the service logs it), the typed code passes the service's
// check, and the page hears the code.
TEST_F(PaymentRoutesAgainstServiceTests, ListingPageCodeCheckPasses)
{
    auto page = MMSellH5ViewController::create();
    page->path = appModifyCommodityAspx() + "?ID=CS10101_1_11";
    page->orderNo = "CS10101_1_11";
    origin->show(page, nullptr);
    ASSERT_TRUE(waitForLoadedPage(page->webView)) << "the listing page did not load";
    HeadlessWebEngine& engine = *HeadlessWebEngine::of(*page->webView.lock());
    ASSERT_TRUE(engine.callExportedMethod(MMSellH5ViewController::bridgeName, "showVailAlert", {}));
    auto window = waitForCodeWindow();
    ASSERT_TRUE(window) << "the code window did not open";
    ASSERT_TRUE(enterLoggedCode(*window)) << "no listing code was sent";
    EXPECT_TRUE(waitUntil([&] {
        for (const auto& script : engine.evaluatedScripts())
            if (script.starts_with("callBackResult('"))
                return true;
        return false;
    }, replyTimeout)) << "the page did not hear the passing code";
    EXPECT_TRUE(window->isHidden());
}

} // namespace
