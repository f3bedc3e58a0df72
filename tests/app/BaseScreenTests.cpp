#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMBaseViewController.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationBar.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"
#include "tests/support/AppHarness.h"

namespace {

// What a screen found in place when its setupUI ran.
struct SetupSnapshot {
    std::optional<UIColor> background;
    bool edgesNone = false;
    bool hasBackItemWithImage = false;
    bool barOpaque = false;
    bool isPopGestureDelegate = false;
};

// Records the order of its set-up steps and how often its back action ran.
class RecordingScreen : public MMBaseViewController {
public:
    void setupUI() override
    {
        steps.push_back("setupUI");
        snapshot.background = view()->backgroundColor();
        snapshot.edgesNone = edgesForExtendedLayout() == UIRectEdge::None;
        auto backItem = navigationItem()->leftBarButtonItem();
        snapshot.hasBackItemWithImage = backItem && backItem->image();
        if (auto navigation = navigationController()) {
            snapshot.barOpaque = !navigation->navigationBar()->isTranslucent();
            auto delegate = navigation->interactivePopGestureRecognizer()->delegate();
            snapshot.isPopGestureDelegate = delegate.get() == static_cast<UIGestureRecognizerDelegate*>(this);
        }
    }
    void bindViewModel() override { steps.push_back("bindViewModel"); }

    std::vector<std::string> steps;
    SetupSnapshot snapshot;
};

// A screen whose back action goes somewhere of its own.
class OwnBackScreen final : public RecordingScreen {
public:
    void popBack() override { ++ownBackActions; }
    int ownBackActions = 0;
};

std::shared_ptr<UIButton> backButtonOf(UIViewController& screen)
{
    return std::dynamic_pointer_cast<UIButton>(screen.navigationItem()->leftBarButtonItem()->barView());
}

class BaseScreenTests : public AppHarness { };

// Tests that a screen builds its views and then binds them, once each, after the background,
// the back button, the opaque bar and the back-swipe delegate are in place.
TEST_F(BaseScreenTests, SetUpRunsInTemplateOrderOnce)
{
    auto root = std::make_shared<RecordingScreen>();
    auto navigation = showScreen(root);
    auto pushed = std::make_shared<RecordingScreen>();
    navigation->pushViewController(pushed, true);
    pump();
    navigation->popViewControllerAnimated(true);
    pump();

    for (const auto& screen : { root, pushed }) {
        EXPECT_EQ(screen->steps, (std::vector<std::string>{ "setupUI", "bindViewModel" }));
        EXPECT_EQ(screen->snapshot.background, kBackgroundGrayColor());
        EXPECT_TRUE(screen->snapshot.edgesNone);
        EXPECT_TRUE(screen->snapshot.hasBackItemWithImage);
        EXPECT_TRUE(screen->snapshot.barOpaque);
    }
    EXPECT_TRUE(pushed->snapshot.isPopGestureDelegate);
}

// Tests that page views are reported as the screen appears and disappears, under its title or
// "未知页面", and that a begin and its end always carry the same name, even when the title
// changes while the screen is up.
TEST_F(BaseScreenTests, PageReportsPairUpUnderOneName)
{
    auto root = std::make_shared<RecordingScreen>();
    root->setTitle("列表");
    auto navigation = showScreen(root);
    auto untitled = std::make_shared<RecordingScreen>();
    navigation->pushViewController(untitled, true);
    pump();
    untitled->setTitle("详情");
    navigation->popViewControllerAnimated(true);
    pump();
    auto emptyTitle = std::make_shared<RecordingScreen>();
    emptyTitle->setTitle("");
    navigation->pushViewController(emptyTitle, true);
    pump();

    EXPECT_EQ(pageReports(), (std::vector<std::string>{
                                 "begin 列表",
                                 "end 列表",
                                 "begin 未知页面",
                                 "end 未知页面",
                                 "begin 列表",
                                 "end 列表",
                                 "begin ",
                             }));
}

// Tests that the back button runs the screen's own back action where it has one, and otherwise
// goes one level up.
TEST_F(BaseScreenTests, BackButtonRunsTheScreensBackAction)
{
    auto navigation = showScreen(std::make_shared<RecordingScreen>());
    auto ownBack = std::make_shared<OwnBackScreen>();
    navigation->pushViewController(ownBack, true);
    pump();
    ASSERT_TRUE(driver->tap(*backButtonOf(*ownBack)));
    EXPECT_EQ(ownBack->ownBackActions, 1);
    EXPECT_EQ(navigationStack().size(), 2u);

    auto plain = std::make_shared<RecordingScreen>();
    navigation->pushViewController(plain, true);
    pump();
    ASSERT_TRUE(driver->tap(*backButtonOf(*plain)));
    EXPECT_EQ(navigationStack().back(), ownBack);
}

// Tests the back key on a busy screen: it stands for the back button, so it does nothing while a
// loading HUD covers the whole window (as a cart change shows one) and the button cannot be
// tapped, and the stack does not go back either; a HUD over the screen's own view leaves the
// button free, and the key runs the screen's back action.
TEST_F(BaseScreenTests, BackKeyWaitsWhileTheBackButtonIsCovered)
{
    auto navigation = showScreen(std::make_shared<RecordingScreen>());
    auto screen = std::make_shared<OwnBackScreen>();
    navigation->pushViewController(screen, true);
    pump();
    const auto window = screen->view()->window();
    ASSERT_TRUE(window);
    showLoading(*window, "请稍等...");
    EXPECT_FALSE(driver->pressEscape());
    EXPECT_EQ(screen->ownBackActions, 0);
    EXPECT_EQ(navigationStack().size(), 2u);

    hideLoading(*window);
    showLoading(*screen->view(), "请稍等...");
    EXPECT_TRUE(driver->pressEscape());
    EXPECT_EQ(screen->ownBackActions, 1);
}

// Tests that a screen outside any navigation controller still sets up, carries the back item on
// its navigation item, and that its back action does nothing.
TEST_F(BaseScreenTests, ScreenOutsideNavigationIsHarmless)
{
    auto screen = std::make_shared<RecordingScreen>();
    driver->makeKeyWindow()->setRootViewController(screen);
    pump();
    EXPECT_EQ(screen->steps, (std::vector<std::string>{ "setupUI", "bindViewModel" }));
    EXPECT_TRUE(screen->snapshot.hasBackItemWithImage);
    EXPECT_FALSE(screen->snapshot.barOpaque);
    screen->popBack();
    screen->navigationItem()->leftBarButtonItem()->performAction();
    EXPECT_EQ(pageReports(), std::vector<std::string>{ "begin 未知页面" });
}

// Tests the palette's colours: opaque, the single-precision fractions of their 8-bit values, and
// the same object on every read.
TEST(PaletteTests, ColoursAreTheThemeValues)
{
    struct Case {
        const char* name;
        const UIColor& (*colour)();
        int red, green, blue;
    };
    const std::vector<Case> cases{
        { "theme blue", kThemeBlueColor, 0, 134, 230 },
        { "background", kBackgroundGrayColor, 245, 245, 245 },
        { "separator", kSeparatorGrayColor, 221, 221, 221 },
        { "dark text", kTextDarkColor, 51, 51, 51 },
        { "medium text", kTextMediumColor, 102, 102, 102 },
        { "light text", kTextLightColor, 153, 153, 153 },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const UIColor& colour = testCase.colour();
        EXPECT_EQ(&colour, &testCase.colour());
        EXPECT_EQ(colour.redComponent(), static_cast<float>(testCase.red / 255.0));
        EXPECT_EQ(colour.greenComponent(), static_cast<float>(testCase.green / 255.0));
        EXPECT_EQ(colour.blueComponent(), static_cast<float>(testCase.blue / 255.0));
        EXPECT_EQ(colour.alphaComponent(), 1.0f);
    }
    EXPECT_EQ(kThemeBlueColor().greenComponent(), 0.5254902243614197f);
}

// Tests that the screen's sides are read once and kept, as the phone's screen never changes.
TEST_F(BaseScreenTests, ScreenSidesAreReadOnce)
{
    EXPECT_EQ(kScreenWidth(), 375);
    EXPECT_EQ(kScreenHeight(), 667);
    UIScreen::main().setSize(tallPhoneScreen);
    EXPECT_EQ(kScreenHeight(), 667);
}

} // namespace
