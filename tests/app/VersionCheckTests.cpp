#include "app/Expand/VersionCheck.h"

#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MainBundle.h"
#include "platform/ui/UIApplication.h"
#include "tests/app/ConfirmWindowTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class VersionCheckTests : public ConfirmWindowTestCase {
protected:
    void TearDown() override
    {
        MainBundle::resetForTesting();
        ConfirmWindowTestCase::TearDown();
    }

    static void setLocalVersion(const JSON& version)
    {
        MainBundle::setInfoDictionaryForTesting(JSON::object({ { "CFBundleShortVersionString", version } }));
    }

    static JSON versionInfo(const JSON& version, bool forced, const std::string& address = "https://dl.example.com/app")
    {
        return JSON::object({ { "ios",
            JSON::object({ { "version", version }, { "apkUrl", address }, { "msg", "发现新版本" },
                { "forcedUpdate", forced } }) } });
    }

    // The prompt's text and buttons as the user sees them, then the given answers.
    void expectPrompt(bool forced)
    {
        then([this, forced] {
            const auto card = frontWindow()->alert;
            EXPECT_EQ(card->messageLabel.lock()->text(), "发现新版本");
            EXPECT_EQ(doneButtonOfFront()->titleForState(UIControlState::Normal), "更新");
            EXPECT_EQ(card->cancelButton.expired(), forced);
            log.push_back("prompt");
            steps.front()();
            steps.pop_front();
        });
    }
};

// Tests which pairs of program and server versions bring the prompt: both are the number of the
// version's digits (6.3.0 is 630, the server's 6.10.0 is 6100), and a program version that is
// missing, not a text or not made of digits and dots never prompts, nor does a reply without "ios".
TEST_F(VersionCheckTests, PromptOnlyWhenTheServerVersionIsNewer)
{
    struct Case {
        JSON local;
        JSON info;
        bool prompts;
    };
    const std::vector<Case> cases {
        { "1.2.0", versionInfo(121, false), true },
        { "1.2.0", versionInfo(120, false), false },
        { "1.2.0", versionInfo(119, false), false },
        { "1.2.0", versionInfo("121", false), true },
        { "6.3.0", versionInfo(6100, false), true },
        { "6.10.0", versionInfo(6100, false), false },
        { "6.10.0", versionInfo(6101, false), true },
        { "1.2b", versionInfo(999, false), false },
        { "", versionInfo(999, false), false },
        { "...", versionInfo(999, false), false },
        { 630, versionInfo(999, false), false },
        { JSON::missing(), versionInfo(999, false), false },
        { "6.3.0", JSON::object(), false },
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.local.dump() + " against " + check.info.dump());
        KSMMApp::shared().isUpdate = false;
        log.clear();
        setLocalVersion(check.local);
        if (check.prompts) {
            expectPrompt(false);
            then(tapCancel());
        }
        handleVersionInfo(check.info);
        EXPECT_EQ(log, check.prompts ? std::vector<std::string> { "prompt" } : std::vector<std::string> {});
        EXPECT_EQ(KSMMApp::shared().isUpdate, check.prompts);
        EXPECT_TRUE(steps.empty());
    }
}

// Tests the optional update: "更新" opens the address and leaves the prompt up, a tap outside closes
// it; the session keeps the address. "取消" closes as well.
TEST_F(VersionCheckTests, OptionalUpdateOpensTheAddressAndCanBeClosed)
{
    setLocalVersion("6.3.0");
    expectPrompt(false);
    then(tapDone());
    then([this] {
        EXPECT_EQ(UIApplication::shared().openedURLs(), (std::vector<std::string> { "https://dl.example.com/app" }));
        EXPECT_TRUE(frontWindow()) << "the prompt stays after 更新";
        tapOutside()();
    });
    handleVersionInfo(versionInfo(631, false));
    EXPECT_FALSE(frontWindow());
    EXPECT_EQ(KSMMApp::shared().updatePath, "https://dl.example.com/app");

    expectPrompt(false);
    then(tapCancel());
    handleVersionInfo(versionInfo(631, false));
    EXPECT_FALSE(frontWindow());
}

// Tests the forced update: one button, a tap outside does nothing, "更新" opens the address and the
// prompt stays up for good (the test closes it to end the wait).
TEST_F(VersionCheckTests, ForcedUpdateCannotBeClosed)
{
    setLocalVersion("6.3.0");
    expectPrompt(true);
    then(tapOutside());
    then(tapDone());
    then([this] {
        EXPECT_TRUE(frontWindow());
        EXPECT_EQ(UIApplication::shared().openedURLs().size(), 1u);
        frontWindow()->close();
    });
    handleVersionInfo(versionInfo(700, true));
    EXPECT_TRUE(steps.empty());
}

// Tests that an update address that is not a web address is never opened outside the app.
TEST_F(VersionCheckTests, OnlyWebAddressesAreOpened)
{
    setLocalVersion("6.3.0");
    for (const char* address : { "javascript:alert(1)", "file:///etc/passwd", "", "HTTP://dl.example.com/app" }) {
        SCOPED_TRACE(address);
        UIApplication::shared().setCanOpenURLHandler([](const std::string&) { return true; });
        then(tapDone());
        then(tapCancel());
        handleVersionInfo(versionInfo(700, false, address));
        const bool isWeb = std::string(address).starts_with("HTTP:");
        EXPECT_EQ(UIApplication::shared().openedURLs().empty(), !isWeb);
    }
}

// Tests the check as the home screen starts it: one second later it asks the version endpoint with
// the session's token and signature, and a newer version in the reply brings the prompt.
TEST_F(VersionCheckTests, CheckAsksTheServerOneSecondLater)
{
    setLocalVersion("6.3.0");
    server.route("/api/Common/VersionInfo", StubReply::json(CanonicalReplies::okEnvelope(versionInfo(640, false))));
    expectPrompt(false);
    then(tapCancel());
    startVersionCheck();
    advance(0.9);
    EXPECT_TRUE(server.requestsTo("/api/Common/VersionInfo").empty());
    advance(0.1);
    ASSERT_TRUE(waitUntil([this] { return steps.empty(); }));
    const auto requests = server.requestsTo("/api/Common/VersionInfo");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().formValue("signature"), KSMMApp::shared().requestSignature());
    EXPECT_EQ(log, (std::vector<std::string> { "prompt" }));
}

} // namespace
