#include <gtest/gtest.h>

#include <atomic>

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/sdk/desktop/ImageFileDecoder.h"
#include "tests/support/RecordingSDKs.h"
#include "tests/support/EventWait.h"

namespace {

class RecordingFakeTest : public ::testing::Test {
protected:
    void TearDown() override { RunLoop::resetForTesting(); }

    static void runUntil(const std::function<bool()>& done) { ASSERT_TRUE(waitForEvent(done)); }

    RecordingSDKs sdks;
};

} // namespace

// Tests that the fake Alipay answers its scripted result through the payment callback on a later
// turn of the main queue, reads URLs of its prefix as results, and can be told to answer nothing.
TEST_F(RecordingFakeTest, AlipayAnswersTheScriptedResult)
{
    std::vector<JSON> results;
    auto record = [&](const JSON& result) { results.push_back(result); };
    AlipaySDK::shared().payOrder("order", "com.quorvan.ks630", record);
    EXPECT_TRUE(results.empty());
    runUntil([&] { return results.size() == 1; });
    EXPECT_EQ(results[0]["resultStatus"].stringValue(), "9000");

    sdks.alipay->result = JSON();
    sdks.alipay->answersThroughCallback = false;
    AlipaySDK::shared().payOrder("order", "com.quorvan.ks630", record);
    EXPECT_TRUE(AlipaySDK::shared().processOrderWithPaymentResult("com.quorvan.ks630://safepay?x", record));
    EXPECT_FALSE(AlipaySDK::shared().processOrderWithPaymentResult("wx0000://oauth", record));
    RunLoop::runUntilIdle();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[1].exists());
    EXPECT_EQ(sdks.log->callsStartingWith("alipay.payOrder"),
        (std::vector<std::string> {
            "alipay.payOrder order com.quorvan.ks630", "alipay.payOrder order com.quorvan.ks630" }));
}

// Tests that the fake fingerprint context replies its queued results in order, off the main
// thread, then success, and reports "not available" when scripted so.
TEST_F(RecordingFakeTest, FingerprintRepliesQueuedResults)
{
    sdks.fingerprint->queueResults({ FingerprintErrorUserCancel, FingerprintErrorAuthenticationFailed });
    std::vector<std::pair<bool, int>> replies;
    std::atomic<int> count = 0;
    std::atomic<bool> offMain = true;
    for (int attempt = 0; attempt < 3; ++attempt) {
        FingerprintAuthenticator::create()->evaluatePolicy(
            FingerprintPolicy::deviceOwnerAuthenticationWithBiometrics, "reason", [&](bool success, int errorCode) {
                offMain = offMain && !DispatchQueue::isMainThread();
                DispatchQueue::main().async([&, success, errorCode] {
                    replies.emplace_back(success, errorCode);
                    ++count;
                });
            });
        runUntil([&] { return count == attempt + 1; });
    }
    EXPECT_EQ(replies, (std::vector<std::pair<bool, int>> { { false, -2 }, { false, -1 }, { true, 0 } }));
    EXPECT_TRUE(offMain);

    sdks.fingerprint->canEvaluate = false;
    int errorCode = 0;
    EXPECT_FALSE(FingerprintAuthenticator::create()->canEvaluatePolicy(
        FingerprintPolicy::deviceOwnerAuthenticationWithBiometrics, &errorCode));
    EXPECT_EQ(errorCode, FingerprintErrorNotAvailable);
}

// Tests that the fake QQ service plays each scripted login outcome to the delegate, and fills the
// session's ids only for a login.
TEST_F(RecordingFakeTest, QQPlaysTheScriptedOutcome)
{
    class Events final : public QQAuthorizationDelegate {
    public:
        void qqDidLogin() override { last = "login"; }
        void qqDidNotLogin(bool cancelled) override { last = cancelled ? "cancelled" : "failed"; }
        void qqDidNotNetwork() override { last = "noNetwork"; }
        void qqDidGetUserInfo(const QQUserInfoResponse& response) override
        {
            last = response.jsonResponse["nickname"].stringValue();
        }
        std::string last;
    };
    auto events = std::make_shared<Events>();
    for (auto [outcome, expected] : std::vector<std::pair<QQLoginOutcome, std::string>> {
             { QQLoginOutcome::cancelled, "cancelled" }, { QQLoginOutcome::failed, "failed" },
             { QQLoginOutcome::noNetwork, "noNetwork" }, { QQLoginOutcome::loggedIn, "login" } }) {
        sdks.qq->outcome = outcome;
        events->last.clear();
        auto authorization = QQSDK::shared().makeAuthorization("1000000000", events);
        authorization->authorize({ "get_user_info" }, true);
        runUntil([&] { return !events->last.empty(); });
        EXPECT_EQ(events->last, expected);
        EXPECT_EQ(authorization->openId().empty(), outcome != QQLoginOutcome::loggedIn);
        if (outcome == QQLoginOutcome::loggedIn) {
            authorization->getUserInfo();
            runUntil([&] { return events->last != "login"; });
            EXPECT_EQ(events->last, "小明");
        }
    }
}

// Tests that analytics calls made from background threads all reach the shared log.
TEST_F(RecordingFakeTest, AnalyticsRecordsEventsFromAnyThread)
{
    std::atomic<int> sent = 0;
    for (int index = 0; index < 20; ++index) {
        DispatchQueue::global().async([&, index] {
            AnalyticsSDK::shared().logEvent("KS630_Me_Buy_Order", JSON::object({ { "index", index } }));
            ++sent;
        });
    }
    runUntil([&] { return sent == 20; });
    EXPECT_EQ(sdks.log->callsStartingWith("analytics.event KS630_Me_Buy_Order {\"index\":").size(), 20u);
}

// Tests that the pictures the fake picker and camera hand over decode as real PNG images.
TEST_F(RecordingFakeTest, FakePicturesDecode)
{
    auto decoded = ImageFileDecoder::decode(RecordingImagePicker::samplePicture().data);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixelWidth, 1);
    EXPECT_EQ(decoded->pixelHeight, 1);
}
