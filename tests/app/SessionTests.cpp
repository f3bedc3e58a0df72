#include "tests/app/AppTestCase.h"

#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/KeychainHelpers.h"
#include "platform/foundation/InMemoryKeychainBackend.h"
#include "platform/foundation/Keychain.h"
#include "platform/ui/UIDevice.h"
#include "platform/dispatch/RunLoop.h"
#include "tests/support/CanonicalReplies.h"
#include "tests/support/EventWait.h"

namespace {

const std::vector<std::string> aliasesSetFor42 {
    "push.setAlias KS63042 KS630",
    "push.setAlias KS63042 PayOrder",
    "push.setAlias KS63042 CompleteOrder",
    "push.setAlias KS63042 SendToTelKefu",
    "push.setAlias KS63042 Delivery",
};

std::vector<std::string> concatenated(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

using SessionTests = AppTestCase;

// A store whose reads fail for a while, as a Secret Service that times out at start; it counts
// the writes it takes.
class SlowToAnswerKeychainBackend : public KeychainBackend {
public:
    KeychainStatus find(std::string_view service, std::string_view account, KeychainRecord& found) override
    {
        if (failingReads > 0) {
            --failingReads;
            return KeychainStatus::failed;
        }
        return items.find(service, account, found);
    }
    KeychainStatus insert(const KeychainRecord& record) override
    {
        ++writes;
        return items.insert(record);
    }
    KeychainStatus erase(std::string_view service, std::string_view account) override
    {
        ++writes;
        return items.erase(service, account);
    }

    InMemoryKeychainBackend items;
    int failingReads = 0;
    int writes = 0;
};

// Tests that the first launch takes the vendor identifier as device id and stores it, and that a
// later launch reads it back even when the vendor identifier has changed.
TEST_F(SessionTests, DeviceIdIsKeptAcrossLaunches)
{
    EXPECT_EQ(KSMMApp::shared().deviceId, vendorId);
    EXPECT_EQ(keychainLoad("MMUUID"), vendorId);

    UIDevice::current().setIdentifierForVendor(std::string("00000000-0000-0000-0000-00000000000A"));
    relaunch();
    EXPECT_EQ(KSMMApp::shared().deviceId, vendorId);
    EXPECT_EQ(keychainLoad("MMUUID"), vendorId);
}

// Tests that a keychain that cannot be read at start is not "no token": the stored token is
// neither removed nor rewritten, a read that fails once is asked again, and a start that reads
// the token writes nothing.
TEST_F(SessionTests, UnreadableKeychainKeepsTheStoredToken)
{
    auto owned = std::make_unique<SlowToAnswerKeychainBackend>();
    SlowToAnswerKeychainBackend& backend = *owned;
    Keychain::setShared(std::make_shared<Keychain>(std::move(owned)));
    keychainReplace("MMToken", "tok-1");
    keychainSave("MMUUID", vendorId);
    backend.writes = 0;

    backend.failingReads = 10;
    relaunch();
    EXPECT_FALSE(KSMMApp::shared().isLogin.value());
    backend.failingReads = 0;
    EXPECT_EQ(keychainLoad("MMToken"), "tok-1");

    backend.failingReads = 1;
    relaunch();
    EXPECT_EQ(KSMMApp::shared().token.value(), "tok-1");
    relaunch();
    EXPECT_EQ(KSMMApp::shared().token.value(), "tok-1");
    EXPECT_EQ(backend.writes, 0);

    KeychainLoadOutcome outcome = KeychainLoadOutcome::found;
    backend.failingReads = 1;
    EXPECT_EQ(keychainLoad("MMToken", &outcome), std::nullopt);
    EXPECT_EQ(outcome, KeychainLoadOutcome::failed);
    EXPECT_EQ(keychainLoad("nothing", &outcome), std::nullopt);
    EXPECT_EQ(outcome, KeychainLoadOutcome::notFound);
}

// Tests that without a vendor identifier the device id stays empty and nothing is stored.
TEST_F(SessionTests, NoVendorIdentifierLeavesTheDeviceIdEmpty)
{
    UIDevice::current().setIdentifierForVendor(std::nullopt);
    EXPECT_EQ(KSMMApp::shared().deviceId, "");
    EXPECT_EQ(keychainLoad("MMUUID"), std::nullopt);
}

// Tests that a launch with a stored session is logged in before anything reads it, and logs the
// user into the chat and sets the push aliases once.
TEST_F(SessionTests, RestoredSessionIsLoggedInAtOnce)
{
    keychainReplace("MMToken", "tok-1");
    defaults->set("MMUserId", "42");
    KSMMApp& session = KSMMApp::shared();
    EXPECT_TRUE(session.isLogin.value());
    EXPECT_EQ(session.token.value(), "tok-1");
    EXPECT_EQ(session.userName.value(), "42");
    EXPECT_EQ(sdks->log->calls(), concatenated({ "chat.login 42 42 0" }, aliasesSetFor42));
}

// Tests that a stored value of another type counts as no value.
TEST_F(SessionTests, UserIdOfAnotherTypeIsIgnored)
{
    defaults->set("MMUserId", 42);
    EXPECT_EQ(KSMMApp::shared().userName.value(), "");
    EXPECT_TRUE(sdks->log->calls().empty());
}

// Tests that a token an older version left in user defaults moves to the keychain and leaves the
// defaults for good, and that later tokens go only to the keychain.
TEST_F(SessionTests, LegacyTokenMovesToTheKeychain)
{
    defaults->set("MMToken", "old-token");
    KSMMApp& session = KSMMApp::shared();
    EXPECT_EQ(session.token.value(), "old-token");
    EXPECT_TRUE(session.isLogin.value());
    EXPECT_EQ(keychainLoad("MMToken"), "old-token");
    EXPECT_FALSE(defaults->object("MMToken").exists());

    session.token.setValue("new-token");
    EXPECT_EQ(keychainLoad("MMToken"), "new-token");
    EXPECT_FALSE(defaults->object("MMToken").exists());

    relaunch();
    EXPECT_EQ(KSMMApp::shared().token.value(), "new-token");
}

// Tests that a legacy token is still used but kept in user defaults while the keychain cannot
// take it (before the first unlock), so it is not lost.
TEST_F(SessionTests, LegacyTokenStaysWhileTheKeychainIsLocked)
{
    defaults->set("MMToken", "old-token");
    keychain->setBeforeFirstUnlock(true);
    EXPECT_EQ(KSMMApp::shared().token.value(), "old-token");
    EXPECT_EQ(defaults->string("MMToken"), "old-token");

    keychain->setBeforeFirstUnlock(false);
    relaunch();
    EXPECT_EQ(KSMMApp::shared().token.value(), "old-token");
    EXPECT_EQ(keychainLoad("MMToken"), "old-token");
    EXPECT_FALSE(defaults->object("MMToken").exists());
}

// Tests that a login drives the login flag, the chat login and the aliases, and that assigning the
// same values again stores them again without a second chat login.
TEST_F(SessionTests, LoginAndRepeatedAssignments)
{
    KSMMApp& session = KSMMApp::shared();
    std::vector<bool> loginStates;
    auto subscription = session.isLogin.subscribe([&](bool state) { loginStates.push_back(state); });

    session.token.setValue("tok-1");
    session.userName.setValue("42");
    EXPECT_EQ(loginStates, (std::vector<bool> { false, true }));
    EXPECT_EQ(keychainLoad("MMToken"), "tok-1");
    EXPECT_EQ(defaults->string("MMUserId"), "42");
    EXPECT_EQ(sdks->log->calls(), concatenated({ "chat.login 42 42 0" }, aliasesSetFor42));

    sdks->log->clear();
    keychainRemove("MMToken");
    defaults->remove("MMUserId");
    session.token.setValue("tok-1");
    session.userName.setValue("42");
    EXPECT_EQ(keychainLoad("MMToken"), "tok-1");
    EXPECT_EQ(defaults->string("MMUserId"), "42");
    EXPECT_TRUE(sdks->log->calls().empty());
    subscription.dispose();
}

// Tests that logout logs out of the chat, removes the aliases of the user who was signed in, and
// clears exactly the values it should.
TEST_F(SessionTests, LogoutEndsTheSession)
{
    KSMMApp& session = KSMMApp::shared();
    session.token.setValue("tok-1");
    session.userName.setValue("42");
    session.applyUserInfo(*JSON::parse(R"({"money":"5.5","yajin":2,"kzuan":3,"userId":"42","totalMoney":"9.25",
        "onLine":true})"));
    session.buyDfhMesNum.setValue(4);
    session.messageCount.setValue(true);
    session.isUpdate = true;
    sdks->log->clear();

    session.logout();

    EXPECT_EQ(sdks->log->calls(),
        (std::vector<std::string> { "chat.logout", "push.removeAlias KS63042 KS630",
            "push.removeAlias KS63042 Delivery", "push.removeAlias KS63042 SendToTelKefu",
            "push.removeAlias KS63042 CompleteOrder", "push.removeAlias KS63042 PayOrder" }));
    EXPECT_EQ(session.token.value(), "");
    EXPECT_FALSE(session.isLogin.value());
    EXPECT_EQ(session.userName.value(), "");
    EXPECT_EQ(keychainLoad("MMToken"), std::nullopt);
    EXPECT_EQ(defaults->string("MMUserId"), "");
    EXPECT_TRUE(session.money.value().isZero());
    EXPECT_TRUE(session.deposit.value().isZero());
    EXPECT_EQ(session.KZuan.value(), 0);
    EXPECT_EQ(session.buyDfhMesNum.value(), 0);
    EXPECT_FALSE(session.messageCount.value());
    // Logout leaves these alone.
    EXPECT_EQ(session.totalMoney.value(), *Decimal::parse("9.25"));
    EXPECT_TRUE(session.onLine.value());
    EXPECT_TRUE(session.isUpdate);
    EXPECT_EQ(session.deviceId, vendorId);
}

// Tests that the user information reply fills the balances exactly, whether amounts come as
// numbers or texts, and signs in the user it names.
TEST_F(SessionTests, RefreshUserInfoAppliesTheReply)
{
    server.route("/api/UserCenter/getUserInfo",
        StubReply::json(CanonicalReplies::okEnvelope(*JSON::parse(
            R"({"money":12.3,"yajin":"0.10","kzuan":"7","userId":1001,"totalMoney":"12.40","onLine":1})"))));
    KSMMApp& session = KSMMApp::shared();
    session.token.setValue("tok-1");
    session.refreshUserInfo();
    ASSERT_TRUE(waitForEvent([&] { return session.userName.value() == "1001"; }));

    EXPECT_EQ(session.money.value(), *Decimal::parse("12.3"));
    EXPECT_EQ(session.deposit.value(), *Decimal::parse("0.1"));
    EXPECT_EQ(session.totalMoney.value(), *Decimal::parse("12.4"));
    EXPECT_EQ(session.KZuan.value(), 7);
    EXPECT_TRUE(session.onLine.value());
    EXPECT_EQ(sdks->log->callsStartingWith("chat."), (std::vector<std::string> { "chat.login 1001 1001 0" }));
    const auto requests = server.requestsTo("/api/UserCenter/getUserInfo");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].formValue("token"), "tok-1");
    EXPECT_EQ(requests[0].formValue("signature"), session.requestSignature());
}

// Tests that a reply without a user id empties the user id without a chat login, and that a failed
// refresh changes nothing.
TEST_F(SessionTests, RefreshUserInfoWithoutUserIdOrFailing)
{
    KSMMApp& session = KSMMApp::shared();
    session.userName.setValue("42");
    session.money.setValue(*Decimal::parse("3"));
    sdks->log->clear();

    server.route("/api/UserCenter/getUserInfo", StubReply::json(CanonicalReplies::failureEnvelope(-1, "未登录")));
    session.refreshUserInfo();
    ASSERT_TRUE(server.waitForRequests(1));
    pumpBriefly();
    EXPECT_EQ(session.userName.value(), "42");
    EXPECT_EQ(session.money.value(), *Decimal::parse("3"));

    server.route("/api/UserCenter/getUserInfo", StubReply::json(CanonicalReplies::okEnvelope(JSON::object())));
    session.refreshUserInfo();
    ASSERT_TRUE(waitForEvent([&] { return session.userName.value().empty(); }));
    EXPECT_EQ(defaults->string("MMUserId"), "");
    EXPECT_TRUE(session.money.value().isZero());
    EXPECT_TRUE(sdks->log->calls().empty());
}

// Tests that a switch missing from the reply turns off, and that a failed request leaves all on.
TEST_F(SessionTests, DisplaySwitches)
{
    KSMMApp& session = KSMMApp::shared();
    server.route("/api/Common/getShowOrHide", StubReply::raw("<html>down</html>", "text/html", 503));
    session.loadDisplaySwitches();
    ASSERT_TRUE(server.waitForRequests(1));
    pumpBriefly();
    EXPECT_TRUE(session.isShowWechatLogin && session.isShowQQLogin && session.isShowWechatPay && session.isShowAliPay);

    server.route("/api/Common/getShowOrHide",
        StubReply::json(CanonicalReplies::okEnvelope(
            *JSON::parse(R"({"isShowWechatLogin":true,"isShowQQLogin":"1","isShowAliPay":0})"))));
    session.loadDisplaySwitches();
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(waitForEvent([&] { return !session.isShowWechatPay; }));
    EXPECT_TRUE(session.isShowWechatLogin);
    EXPECT_TRUE(session.isShowQQLogin);
    EXPECT_FALSE(session.isShowAliPay);
}

// Tests that only login answers reach the WeChat login slot, which stays set after a call.
TEST_F(SessionTests, WeChatAnswersReachOnlyTheLoginSlot)
{
    KSMMApp& session = KSMMApp::shared();
    std::vector<std::string> codes;
    session.WXAuthCallBack = [&](const SendAuthResp& response) { codes.push_back(response.code); };

    auto login = std::make_shared<SendAuthResp>();
    login->code = "code-1";
    session.onResp(login);
    session.onResp(std::make_shared<PayResp>());
    session.onResp(std::make_shared<BaseResp>());
    session.onResp(nullptr);
    EXPECT_EQ(codes, (std::vector<std::string> { "code-1" }));
    EXPECT_TRUE(session.WXAuthCallBack);

    // The same path as a URL the app is opened with: the session is the delegate it names.
    ASSERT_TRUE(WeChatSDK::shared().handleOpenURL("wx0000://oauth?code=code-2", session.shared_from_this()));
    login->code = "code-2";
    ASSERT_TRUE(sdks->wechat->respond(login));
    EXPECT_EQ(codes, (std::vector<std::string> { "code-1", "code-2" }));
}

} // namespace
