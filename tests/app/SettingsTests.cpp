#include <gtest/gtest.h>

#include <algorithm>

#include "app/Class/Accound/MMLossUserNameViewController.h"
#include "app/Class/Me/Setting/MMSettingContentView.h"
#include "app/Class/Me/Setting/MMSettingViewController.h"
#include "app/Class/Me/Setting/MMSettingViewModel.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/ImageLoading.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MainBundle.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/app/MeTestCase.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class SettingsTests : public MeTestCase {
protected:
    static constexpr const char* choicesPath = "/api/UserCenter/getUserChoose";
    static constexpr const char* changePath = "/api/UserCenter/manageUserChoose";
    static constexpr const char* onlinePath = "/api/UserCenter/updateUserOnlineState";

    void SetUp() override
    {
        MeTestCase::SetUp();
        setAppImageLoader(makeAppImageLoader(cache.path().string()));
        routeData(changePath, JSON::null());
        routeData(onlinePath, JSON::null());
    }
    void TearDown() override
    {
        setAppImageLoader(nullptr);
        MainBundle::resetForTesting();
        MeTestCase::TearDown();
    }

    static JSON choice(int type, const JSON& value) { return JSON::object({ { "type", type }, { "value", value } }); }

    std::shared_ptr<MMSettingViewController> openSettings(const JSON& choices)
    {
        routeData(choicesPath, choices);
        logIn();
        auto root = UIViewController::create();
        root->setTitle(std::string("我的KS"));
        showScreen(root);
        screen = std::make_shared<MMSettingViewController>();
        visibleNavigationController()->pushViewController(screen, false);
        pump();
        EXPECT_TRUE(waitForRequests(choicesPath, 1));
        settle();
        return screen;
    }

    MMSettingContentView& form() const { return *screen->contentView; }
    static bool shows(const std::weak_ptr<UIButton>& button) { return button.lock()->isSelected(); }
    static CGFloat constant(const std::weak_ptr<NSLayoutConstraint>& constraint) { return constraint.lock()->constant(); }
    void tap(const std::weak_ptr<UIButton>& button)
    {
        auto shown = button.lock();
        screen->scrollView->scrollRectToVisible(shown->convertRectToView(shown->bounds(), screen->scrollView.get()), false);
        pump();
        ASSERT_TRUE(driver->tap(*shown));
    }
    // "type=value" of every change request so far, in order.
    std::vector<std::string> changes() const
    {
        std::vector<std::string> sent;
        for (const auto& request : server.requestsTo(changePath)) {
            EXPECT_EQ(request.rawQuery, "type=" + request.formValue("type").value_or("") + "&value=" + request.formValue("value").value_or(""));
            sent.push_back(request.formValue("type").value_or("?") + "=" + request.formValue("value").value_or("?"));
        }
        return sent;
    }

    TemporaryFolder cache;
    std::shared_ptr<MMSettingViewController> screen;
};

// Tests that the choices the server sends drive the options, their borders and the group panels:
// an open group shows its 54-point panel and a selected switch, a closed one neither.
TEST_F(SettingsTests, ChoicesShowInTheForm)
{
    openSettings(JSON::array({ choice(31, 1), choice(32, 0), choice(37, true), choice(31, 1) }));
    EXPECT_EQ(screen->title(), "设置");
    EXPECT_TRUE(shows(form().payDBButton));
    EXPECT_EQ(form().payDBButton.lock()->layer().borderColor(), kThemeBlueColor());
    EXPECT_FALSE(shows(form().payJSButton));
    EXPECT_EQ(form().payJSButton.lock()->layer().borderColor(), kSeparatorGrayColor());
    EXPECT_TRUE(shows(form().paySwitchButton));
    EXPECT_EQ(constant(form().payBackViewHeight), 54);
    EXPECT_FALSE(form().payBackView.lock()->isHidden());
    EXPECT_FALSE(shows(form().sellSwitchButton));
    EXPECT_EQ(constant(form().sellBackViewHeight), 0);
    EXPECT_TRUE(form().sellBackView.lock()->isHidden());
    EXPECT_TRUE(shows(form().fhButton));
    EXPECT_EQ(form().versionLabel.lock()->text(),
        "当前版本 " + MainBundle::infoDictionary()["CFBundleShortVersionString"].stringValue());

    // Rows of an object count as well; a later row of the same type wins.
    screen->viewModel->applyUserChoose(JSON::object({ { "a", choice(34, "1") }, { "b", choice(35, 1) }, { "c", choice(35, 0) } }));
    EXPECT_TRUE(shows(form().sellDBButton));
    EXPECT_FALSE(shows(form().sellJSButton));
    EXPECT_FALSE(shows(form().payDBButton));
    EXPECT_EQ(constant(form().sellBackViewHeight), 54);
}

// Tests the group switches: an open group sends one change per option that is on, a closed group
// opens all three, in order; the panel follows once the server accepted.
TEST_F(SettingsTests, GroupSwitchesFlipTheOptionsThatStandAsTheSwitch)
{
    openSettings(JSON::array({ choice(31, 1), choice(32, 0), choice(33, 0), choice(34, 0), choice(35, 0), choice(36, 0) }));
    tap(form().paySwitchButton);
    ASSERT_TRUE(waitForRequests(changePath, 1));
    settle();
    EXPECT_EQ(changes(), std::vector<std::string> { "31=0" });
    EXPECT_FALSE(shows(form().paySwitchButton));
    EXPECT_EQ(constant(form().payBackViewHeight), 0);
    EXPECT_FALSE(visibleToastText());

    server.clearRequests();
    tap(form().sellSwitchButton);
    ASSERT_TRUE(waitForRequests(changePath, 3));
    settle();
    // Each request has its own connection, so the server may see them in another order.
    auto sent = changes();
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::string> { "34=1", "35=1", "36=1" }));
    EXPECT_TRUE(shows(form().sellAccountButton));
    EXPECT_EQ(constant(form().sellBackViewHeight), 54);
}

// Tests a single option and the single choice: each sends its id with the flipped value, shows no
// message on success, and a failure keeps the option as it was.
TEST_F(SettingsTests, SingleOptionsFlipOnTheServer)
{
    openSettings(JSON::array({ choice(35, 1), choice(37, 0) }));
    tap(form().sellJSButton);
    ASSERT_TRUE(waitForRequests(changePath, 1));
    settle();
    EXPECT_FALSE(shows(form().sellJSButton));
    EXPECT_FALSE(visibleToastText());
    tap(form().fhButton);
    ASSERT_TRUE(waitForRequests(changePath, 2));
    settle();
    EXPECT_TRUE(shows(form().fhButton));
    EXPECT_EQ(changes(), (std::vector<std::string> { "35=0", "37=1" }));

    routeFailure(changePath, "设置失败");
    tap(form().fhButton);
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("设置失败"); }));
    EXPECT_TRUE(shows(form().fhButton));
    EXPECT_FALSE(visibleLoadingText());
}

// Tests that without the server's choices everything shows off, a group switch sends nothing and
// a single option sends the value 0.
TEST_F(SettingsTests, FailedChoicesLeaveEverythingOff)
{
    server.route(choicesPath, StubReply::json(CanonicalReplies::failureEnvelope(1, "获取失败")));
    logIn();
    showScreen(UIViewController::create());
    screen = std::make_shared<MMSettingViewController>();
    visibleNavigationController()->pushViewController(screen, false);
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("获取失败"); }));
    EXPECT_FALSE(shows(form().paySwitchButton));
    advance(1.1);
    tap(form().paySwitchButton);
    settle();
    EXPECT_TRUE(server.requestsTo(changePath).empty());
    // The options of a closed group are out of sight; their action still sends 0.
    form().orderButtonClick(*form().payJSButton.lock());
    ASSERT_TRUE(waitForRequests(changePath, 1));
    EXPECT_EQ(changes(), std::vector<std::string> { "32=0" });
}

// Tests the online switch: it sends the opposite state, and on success takes the state it sent
// (even when the session learnt another one meanwhile) with its explanation and toast.
TEST_F(SettingsTests, OnlineSwitchTakesTheStateSent)
{
    KSMMApp::shared().onLine.accept(true);
    openSettings(JSON::array());
    EXPECT_TRUE(shows(form().accountButton));
    EXPECT_EQ(form().accountStatusLabel.lock()->text(), "担保、商城出货商品显示中,离线后隐藏");
    server.route(onlinePath, StubReply::json(CanonicalReplies::okEnvelope()).after(1));
    tap(form().accountButton);
    ASSERT_TRUE(waitForRequests(onlinePath, 1));
    const auto request = server.requestsTo(onlinePath)[0];
    EXPECT_EQ(request.rawQuery, "state=0");
    EXPECT_EQ(request.formValue("state"), "0");
    // A reload of the user's details lands first and says offline already.
    KSMMApp::shared().onLine.accept(false);
    advance(1);
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("用户状态已设置为离线"); }));
    EXPECT_FALSE(KSMMApp::shared().onLine.value());
    EXPECT_FALSE(shows(form().accountButton));
    EXPECT_EQ(form().accountStatusLabel.lock()->text(), "担保、商城出货商品已隐藏,在线后显示");
    advance(1.1);

    server.route(onlinePath, StubReply::json(CanonicalReplies::okEnvelope()));
    tap(form().accountButton);
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("用户状态已设置为在线"); }));
    EXPECT_EQ(server.requestsTo(onlinePath)[1].formValue("state"), "1");
    EXPECT_TRUE(KSMMApp::shared().onLine.value());
}

// Tests the password change entry: the lost-password flow titled "修改登录密码", nothing sent.
TEST_F(SettingsTests, PasswordChangeOpensTheFlow)
{
    openSettings(JSON::array());
    server.clearRequests();
    tap(form().updatePassWordButton);
    auto flow = std::dynamic_pointer_cast<MMLossUserNameViewController>(topScreen());
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->title(), "修改登录密码");
    // The flow's first screen asks for its image code and nothing else.
    for (const auto& request : server.requests())
        EXPECT_EQ(request.path, "/api/User/getImageCode");
}

// Tests the cache row: it shows no size; clearing empties the memory and the disk under
// "正在清理..." for a second, then says "清理成功".
TEST_F(SettingsTests, ClearingTheCacheEmptiesIt)
{
    const auto png = UIImage::filled({ 40, 40 }, 0.1f, 0.5f, 0.9f)->pngData().value();
    server.route("/pictures/a.png", StubReply::raw(std::string(png.begin(), png.end()), "image/png"));
    auto picture = UIImageView::create();
    setImageWithURL(*picture, server.url("/pictures/a.png"), nullptr);
    ASSERT_TRUE(waitUntil([&] { return appImageCacheBytes() > 0; }));

    openSettings(JSON::array());
    std::vector<std::string> rowTexts;
    for (const auto& view : form().clearButton.lock()->superview()->subviews())
        if (auto label = std::dynamic_pointer_cast<UILabel>(view))
            rowTexts.push_back(label->text());
    EXPECT_EQ(rowTexts, (std::vector<std::string> { "清理缓存", "›" }));
    tap(form().clearButton);
    EXPECT_EQ(visibleLoadingText(), "正在清理...");
    advance(0.9);
    EXPECT_EQ(visibleLoadingText(), "正在清理...");
    advance(0.1);
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_EQ(visibleToastText(), "清理成功");
    EXPECT_EQ(appImageCacheBytes(), 0u);
    // The picture is fetched again, from the server, the next time it is shown.
    setImageWithURL(*picture, server.url("/pictures/a.png"), nullptr);
    ASSERT_TRUE(waitForRequests("/pictures/a.png", 2));
}

// Tests the update row: only a known newer version with a web address opens it.
TEST_F(SettingsTests, UpdateOpensOnlyAWebAddress)
{
    openSettings(JSON::array());
    auto& app = KSMMApp::shared();
    const std::vector<std::tuple<bool, std::string, bool>> cases {
        { false, "https://download.example/app", false },
        { true, "https://download.example/app", true },
        { true, "file:///etc/passwd", false },
        { true, "not a url", false },
        { true, "http://download.example/app?v=2", true },
    };
    std::size_t opened = 0;
    for (const auto& [isUpdate, path, opens] : cases) {
        app.isUpdate = isUpdate;
        app.updatePath = path;
        tap(form().updateVButton);
        if (opens)
            ++opened;
        ASSERT_EQ(UIApplication::shared().openedURLs().size(), opened) << path;
        if (opens) {
            EXPECT_EQ(UIApplication::shared().openedURLs().back(), path);
        }
    }
}

// Tests log-out: the session ends at once, without a question or a request, and the screen leaves.
TEST_F(SettingsTests, LogoutEndsTheSessionAndLeaves)
{
    openSettings(JSON::array());
    KSMMApp::shared().userName.setValue("demo");
    server.clearRequests();
    EXPECT_FALSE(form().exitButton.lock()->isHidden());
    tap(form().exitButton);
    pump();
    EXPECT_FALSE(KSMMApp::shared().isLogin.value());
    EXPECT_EQ(KSMMApp::shared().userName.value(), "");
    EXPECT_TRUE(confirmWindows.empty());
    EXPECT_EQ(navigationStack().size(), 1u);
    settle();
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
