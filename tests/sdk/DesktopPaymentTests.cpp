#include "tests/sdk/DesktopStandInTest.h"

#include "platform/dispatch/ManualClock.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/CharacterSet.h"
#include "platform/foundation/PercentEncoding.h"
#include "platform/sdk/AggregatedPaymentSDK.h"
#include "platform/sdk/AlipaySDK.h"
#include "platform/sdk/desktop/DesktopSDKs.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIApplicationDelegate.h"
#include "tests/support/CanonicalReplies.h"
#include "tests/support/StubApiServer.h"

namespace {

using DesktopPaymentTest = DesktopStandInTest;

constexpr const char* orderString = "app_id=2016&biz_content=%7B%22subject%22%3A%22%E9%87%91%E5%B8%81%22%2C%22"
                                    "total_amount%22%3A%2212.50%22%7D&sign=abc";

} // namespace

// Tests that an approved Alipay payment returns "9000" through a URL of the order's scheme offered
// to the app, reaching the URL path's callback and not the payment's own, and that the dialog shows
// the order's subject and amount.
TEST_F(DesktopPaymentTest, ApprovedAlipayPaymentReturnsPaidThroughTheAppsURLEntry)
{
    prompt->approves = true;
    std::vector<JSON> callbackResults;
    AlipaySDK::shared().payOrder(
        orderString, "com.quorvan.ks630", [&](const JSON& result) { callbackResults.push_back(result); });
    runUntil([&] { return !alipayURLResults.empty(); });
    RunLoop::runUntilIdle();

    ASSERT_EQ(urlsOfferedToApp.size(), 1u);
    EXPECT_TRUE(urlsOfferedToApp[0].starts_with("com.quorvan.ks630://safepay?")) << urlsOfferedToApp[0];
    ASSERT_EQ(alipayURLResults.size(), 1u);
    EXPECT_EQ(alipayURLResults[0]["resultStatus"].optionalString(), "9000");
    EXPECT_TRUE(callbackResults.empty());
    ASSERT_EQ(prompt->questions().size(), 1u);
    EXPECT_NE(prompt->questions()[0].message.find("金币"), std::string::npos);
    EXPECT_NE(prompt->questions()[0].message.find("¥12.50"), std::string::npos);
}

// Tests that a refused payment, or one asked where no dialog can be shown, comes back as the
// user's cancel "6001" and never as paid.
TEST_F(DesktopPaymentTest, RefusedOrUnaskableAlipayPaymentIsCancelled)
{
    for (bool display : { true, false }) {
        SCOPED_TRACE(display ? "refused" : "no display");
        alipayURLResults.clear();
        prompt->displayAvailable = display;
        prompt->approves = !display; // without a display a scripted approval must not count
        AlipaySDK::shared().payOrder(orderString, "com.quorvan.ks630", [](const JSON&) {});
        runUntil([&] { return !alipayURLResults.empty(); });
        ASSERT_EQ(alipayURLResults.size(), 1u);
        EXPECT_EQ(alipayURLResults[0]["resultStatus"].stringValue(), "6001");
    }
}

// Tests that when the app's URL entry does not take the result URL, the payment's own callback gets
// the result instead, exactly once.
TEST_F(DesktopPaymentTest, AlipayResultFallsBackToThePaymentCallbackWithoutAURLEntry)
{
    appTakesURLs = false;
    prompt->approves = true;
    std::vector<JSON> callbackResults;
    AlipaySDK::shared().payOrder(
        orderString, "com.quorvan.ks630", [&](const JSON& result) { callbackResults.push_back(result); });
    runUntil([&] { return !callbackResults.empty(); });
    RunLoop::runUntilIdle();

    ASSERT_EQ(callbackResults.size(), 1u);
    EXPECT_EQ(callbackResults[0]["resultStatus"].stringValue(), "9000");
    EXPECT_EQ(urlsOfferedToApp.size(), 1u);
}

// Tests that only a result URL the stand-in made for an approved order completes anything: a
// forged one, and the genuine one played a second time, are not recognised.
TEST_F(DesktopPaymentTest, ForgedOrReplayedAlipayResultURLsAreNotRecognised)
{
    int answers = 0;
    auto count = [&](const JSON&) { ++answers; };
    EXPECT_FALSE(AlipaySDK::shared().processOrderWithPaymentResult(
        "com.quorvan.ks630://safepay?resultStatus=9000&ticket=0123456789abcdef0123456789abcdef", count));
    EXPECT_FALSE(
        AlipaySDK::shared().processOrderWithPaymentResult("com.quorvan.ks630://safepay?resultStatus=9000", count));

    prompt->approves = true;
    AlipaySDK::shared().payOrder(orderString, "com.quorvan.ks630", count);
    runUntil([&] { return !alipayURLResults.empty(); });
    EXPECT_FALSE(AlipaySDK::shared().processOrderWithPaymentResult(urlsOfferedToApp.at(0), count));
    EXPECT_EQ(answers, 0);
}

// Tests that the aggregated payment returns through a URL of the configured scheme to the pay
// call's completion: 210 when approved, 220 when refused.
TEST_F(DesktopPaymentTest, AggregatedPaymentAnswersThroughTheConfiguredScheme)
{
    AggregatedPaymentSDK::shared().configure({ "wx0123456789abcdef", "wx0123456789abcdef" });
    for (bool approved : { true, false }) {
        SCOPED_TRACE(approved ? "approved" : "refused");
        prompt->approves = approved;
        urlsOfferedToApp.clear();
        std::vector<JSON> results;
        AggregatedPaymentSDK::shared().pay(
            "token-1", "services-1", [&](const JSON& result) { results.push_back(result); });
        runUntil([&] { return !results.empty(); });
        RunLoop::runUntilIdle();

        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0]["pState"].optionalInt(), approved ? 210 : 220);
        ASSERT_EQ(urlsOfferedToApp.size(), 1u);
        EXPECT_TRUE(urlsOfferedToApp[0].starts_with("wx0123456789abcdef://aggregatedpay?"));
    }
}

// Tests that an unconfigured aggregated payment still answers, through its completion.
TEST_F(DesktopPaymentTest, UnconfiguredAggregatedPaymentStillAnswersOnce)
{
    prompt->approves = true;
    std::vector<JSON> results;
    AggregatedPaymentSDK::shared().pay("token", "services", [&](const JSON& result) { results.push_back(result); });
    runUntil([&] { return !results.empty(); });
    RunLoop::runUntilIdle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["pState"].intValue(), 210);
}

// Tests the payment service's notice: an approved payment whose order names an http(s)
// notification address is reported paid there before the result reaches the app; a refused one,
// or one whose address is no web address, reports nothing.
TEST_F(DesktopPaymentTest, ApprovedPaymentsAreReportedToTheirNotificationAddress)
{
    StubApiServer merchant;
    // How many results the app had when the merchant was told.
    std::vector<std::size_t> resultsAtNotice;
    merchant.route("/pay/notify", [&](const RecordedRequest&) {
        resultsAtNotice.push_back(alipayURLResults.size());
        return StubReply::json(CanonicalReplies::okEnvelope());
    });
    const std::string encoded = merchant.url("/pay/notify?ticket=T1").replace(0, 7, "http%3A%2F%2F");
    const std::string alipayOrder = std::string(orderString) + "&notify_url=" + encoded;
    const std::string services = "subject=%E5%85%85%E5%80%BC&total_fee=100.00&notify_url=" + encoded;
    AggregatedPaymentSDK::shared().configure({ "wx0123456789abcdef", "wx0123456789abcdef" });

    prompt->approves = true;
    AlipaySDK::shared().payOrder(alipayOrder, "com.quorvan.ks630", [](const JSON&) {});
    runUntil([&] { return !alipayURLResults.empty(); });
    ASSERT_EQ(merchant.requestsTo("/pay/notify").size(), 1u);
    const RecordedRequest notice = merchant.requestsTo("/pay/notify").front();
    EXPECT_EQ(notice.method, "POST");
    EXPECT_EQ(notice.queryValue("ticket"), "T1");
    EXPECT_EQ(notice.formValue("trade_status"), "TRADE_SUCCESS");
    EXPECT_EQ(resultsAtNotice, (std::vector<std::size_t> { 0 }));

    std::vector<JSON> results;
    AggregatedPaymentSDK::shared().pay("token", services, [&](const JSON& result) { results.push_back(result); });
    runUntil([&] { return !results.empty(); });
    EXPECT_EQ(merchant.requestsTo("/pay/notify").size(), 2u);
    EXPECT_NE(prompt->questions().back().message.find("¥100.00"), std::string::npos);

    prompt->approves = false;
    alipayURLResults.clear();
    AlipaySDK::shared().payOrder(alipayOrder, "com.quorvan.ks630", [](const JSON&) {});
    runUntil([&] { return !alipayURLResults.empty(); });
    prompt->approves = true;
    alipayURLResults.clear();
    AlipaySDK::shared().payOrder(std::string(orderString) + "&notify_url=file%3A%2F%2F%2Fetc%2Fpasswd", "com.quorvan.ks630",
        [](const JSON&) {});
    runUntil([&] { return !alipayURLResults.empty(); });
    RunLoop::runUntilIdle();
    EXPECT_EQ(merchant.requestsTo("/pay/notify").size(), 2u);
}

// Tests that an approved payment whose order names a notification address no server can be told at
// (empty, no host, not http or https, no URL at all, a host whose escapes are a NUL or not UTF-8)
// fails at once, "4000" and 230, with nothing sent, since nothing would be credited; an order that
// names no address is paid, as before.
TEST_F(DesktopPaymentTest, UnusableNotificationAddressFailsThePayment)
{
    // Time stands still: a notice tried again a second later would never be answered.
    Clock::install(std::make_shared<ManualClock>());
    AggregatedPaymentSDK::shared().configure({ "wx0123456789abcdef", "wx0123456789abcdef" });
    prompt->approves = true;
    const auto pay = [&](const std::string& suffix) {
        alipayURLResults.clear();
        AlipaySDK::shared().payOrder(std::string(orderString) + suffix, "com.quorvan.ks630", [](const JSON&) {});
        runUntil([&] { return !alipayURLResults.empty(); });
        std::vector<JSON> results;
        AggregatedPaymentSDK::shared().pay("token", "subject=x&total_fee=1.00" + suffix,
            [&](const JSON& result) { results.push_back(result); });
        runUntil([&] { return !results.empty(); });
        // Alipay's result status and the aggregated payment's state.
        return alipayURLResults.at(0)["resultStatus"].stringValue() + " " + std::to_string(results.at(0)["pState"].intValue());
    };
    for (const char* address : { "", "\"\"", "file%3A%2F%2F%2Fetc%2Fpasswd", "http%3A%2F%2F", "http%3A%2Fpay%2Fnotify",
             "%2Fpay%2Fnotify", "ftp%3A%2F%2F127.0.0.1%2Fnotify", "http%3A%2F%2Fbad%20host%2Fnotify", "%ZZ",
             "javascript%3Aalert(1)", "https%3A%2F%2Fpay.example-shop.com%25B5%2Fnotify",
             "http%3A%2F%2F127.0.0.1%2500.example%2Fnotify", "http%3A%2F%2F%25C3%2528%2Fnotify" }) {
        SCOPED_TRACE(address);
        EXPECT_EQ(pay(std::string("&notify_url=") + address), "4000 230");
    }
    EXPECT_EQ(pay(""), "9000 210");
}

// Tests that an approved payment is reported paid only once the merchant's server acknowledged the
// notice: a lost or refused notice is sent again, and paid follows the acknowledgement; a server
// that never acknowledges (it refuses every notice, or is not there) makes the payment fail after
// three notices: "4000" for Alipay, 230 for the aggregated payment.
TEST_F(DesktopPaymentTest, PaymentIsPaidOnlyWhenItsNoticeIsAcknowledged)
{
    StubApiServer merchant;
    bool acknowledging = true;
    int notices = 0;
    merchant.route("/pay/notify", [&](const RecordedRequest&) {
        ++notices;
        if (acknowledging && notices == 1)
            return StubReply::dropped();
        if (!acknowledging || notices == 2)
            return StubReply::json(CanonicalReplies::failureEnvelope(3001, "未知的支付通知"));
        return StubReply::json(CanonicalReplies::okEnvelope());
    });
    const auto withNotice = [](const std::string& text, const std::string& address) {
        return text + "&notify_url=" + PercentEncoding::encode(address, CharacterSet::urlQueryValueAllowed());
    };
    const std::string notice = merchant.url("/pay/notify?ticket=T1");
    prompt->approves = true;

    AlipaySDK::shared().payOrder(withNotice(orderString, notice), "com.quorvan.ks630", [](const JSON&) {});
    runUntil([&] { return !alipayURLResults.empty(); });
    EXPECT_EQ(merchant.requestsTo("/pay/notify").size(), 3u);
    EXPECT_EQ(alipayURLResults.at(0)["resultStatus"].stringValue(), "9000");

    acknowledging = false;
    merchant.clearRequests();
    notices = 0;
    alipayURLResults.clear();
    AlipaySDK::shared().payOrder(withNotice(orderString, notice), "com.quorvan.ks630", [](const JSON&) {});
    runUntil([&] { return !alipayURLResults.empty(); });
    EXPECT_EQ(merchant.requestsTo("/pay/notify").size(), 3u);
    EXPECT_EQ(alipayURLResults.at(0)["resultStatus"].stringValue(), "4000");

    AggregatedPaymentSDK::shared().configure({ "wx0123456789abcdef", "wx0123456789abcdef" });
    std::vector<JSON> results;
    AggregatedPaymentSDK::shared().pay("token", withNotice("subject=x&total_fee=1.00", "http://127.0.0.1:1/pay/notify?ticket=T2"),
        [&](const JSON& result) { results.push_back(result); });
    runUntil([&] { return !results.empty(); });
    EXPECT_EQ(results.at(0)["pState"].intValue(), 230);
}

// Tests that the program's URL entry hands the result URL to the application delegate, as the
// system does when the payment app returns, and that without a delegate the payment's own callback
// still gets the result.
TEST_F(DesktopPaymentTest, ApplicationDelegateIsTheProgramsURLEntry)
{
    class Delegate final : public UIApplicationDelegate {
    public:
        bool openURL(const std::string& url) override
        {
            opened.push_back(url);
            return AlipaySDK::shared().processOrderWithPaymentResult(
                url, [this](const JSON& result) { results.push_back(result); });
        }
        std::vector<std::string> opened;
        std::vector<JSON> results;
    };
    installDesktopSDKs({ prompt, applicationDelegateURLEntry(), false });
    prompt->approves = true;
    std::vector<JSON> callbackResults;
    auto pay = [&] {
        AlipaySDK::shared().payOrder(
            "order", "com.quorvan.ks630", [&](const JSON& result) { callbackResults.push_back(result); });
    };

    UIApplication::shared().resetForTesting();
    pay();
    runUntil([&] { return callbackResults.size() == 1; });

    auto delegate = std::make_shared<Delegate>();
    UIApplication::shared().setDelegate(delegate);
    pay();
    runUntil([&] { return delegate->results.size() == 1; });
    RunLoop::runUntilIdle();
    UIApplication::shared().resetForTesting();

    EXPECT_EQ(callbackResults.size(), 1u);
    ASSERT_EQ(delegate->opened.size(), 1u);
    EXPECT_TRUE(delegate->opened[0].starts_with("com.quorvan.ks630://safepay?resultStatus=9000&ticket="));
    EXPECT_EQ(delegate->results[0]["resultStatus"].stringValue(), "9000");
}
