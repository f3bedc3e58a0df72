#include "app/Expand/FingerprintCheck.h"

#include "platform/dispatch/DispatchQueue.h"
#include "tests/support/AppHarness.h"

namespace {

class FingerprintTests : public AppHarness {};

// Tests the three results the completion reports for the system's answers, each on the main queue
// and with the reason the user is shown.
TEST_F(FingerprintTests, CompletionReportsSuccessCancelOrOtherFailure)
{
    struct Result {
        bool succeeded;
        bool cancelledByUser;
        bool otherFailure;
        bool onMain;
        bool operator==(const Result&) const = default;
    };
    const std::vector<std::pair<int, Result>> cases {
        { FingerprintErrorNone, { true, false, false, true } },
        { FingerprintErrorUserCancel, { false, true, false, true } },
        { FingerprintErrorAuthenticationFailed, { false, false, true, true } },
        { FingerprintErrorSystemCancel, { false, false, true, true } },
        { FingerprintErrorNotEnrolled, { false, false, true, true } },
    };
    for (const auto& [errorCode, expected] : cases) {
        SCOPED_TRACE(errorCode);
        sdks->fingerprint->queueResults({ errorCode });
        std::vector<Result> results;
        verifyTouchId([&results](bool succeeded, bool cancelled, bool other) {
            results.push_back({ succeeded, cancelled, other, DispatchQueue::isMainThread() });
        });
        EXPECT_TRUE(results.empty()) << "the completion comes later";
        ASSERT_TRUE(waitUntil([&] { return !results.empty(); }));
        EXPECT_EQ(results, (std::vector<Result> { expected }));
    }
    EXPECT_EQ(sdks->log->callsStartingWith("fingerprint.evaluate").back(), "fingerprint.evaluate 通过Home键验证指纹");
}

// Tests that a check without a completion still asks and ends quietly.
TEST_F(FingerprintTests, CheckWithoutCompletion)
{
    sdks->fingerprint->queueResults({ FingerprintErrorUserCancel });
    verifyTouchId(nullptr);
    pump();
    EXPECT_EQ(sdks->log->callsStartingWith("fingerprint.evaluate").size(), 1u);
}

} // namespace
