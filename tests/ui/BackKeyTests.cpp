#include "platform/dispatch/RunLoop.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/UIAlertController.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace {

// A pop-up that counts the back keys it is asked to answer.
template <class Base> class CountsEscapes : public Base {
public:
    using Base::Base;
    bool accessibilityPerformEscape() override
    {
        ++escapes;
        return answers;
    }
    // Its cancel button when it has one, else itself.
    std::shared_ptr<UIView> backKeyControl() override { return cancelButton ? cancelButton : Base::backKeyControl(); }
    int escapes = 0;
    bool answers = true;
    std::shared_ptr<UIButton> cancelButton;
};
using EscapableView = CountsEscapes<UIView>;
using EscapableWindow = CountsEscapes<UIWindow>;
using EscapableScreen = CountsEscapes<UIViewController>;

class BackKeyTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        navigation->pushViewController(screen, false);
        window->setRootViewController(navigation);
        driver.layout();
    }
    void TearDown() override { RunLoop::resetForTesting(); }

    std::shared_ptr<UIWindow> alertLevelWindow(const std::shared_ptr<UIWindow>& overlay)
    {
        overlay->setWindowLevel(UIWindowLevelAlert);
        overlay->setHidden(false);
        return overlay;
    }

    HeadlessDriver driver { { 375, 667 }, 1 };
    std::shared_ptr<UIWindow> window = driver.makeKeyWindow();
    std::shared_ptr<UIViewController> root = UIViewController::create();
    std::shared_ptr<EscapableScreen> screen = std::make_shared<EscapableScreen>();
    std::shared_ptr<UINavigationController> navigation = UINavigationController::create(root);
};

} // namespace

// Tests that the back key goes to the frontmost window that takes touches only: a pop-up window
// answers it, one that does not answer holds it, and one that takes no touches lets it through.
TEST_F(BackKeyTests, OnlyTheFrontWindowThatTakesTouchesIsAsked)
{
    screen->answers = false;
    auto popUp = UIView::make<EscapableWindow>(CGRect { 0, 0, 375, 667 });
    alertLevelWindow(popUp);
    EXPECT_TRUE(driver.pressEscape());
    EXPECT_EQ(popUp->escapes, 1);
    EXPECT_EQ(screen->escapes, 0);

    popUp->answers = false;
    EXPECT_FALSE(driver.pressEscape()) << "a pop-up that must be answered holds the key";
    EXPECT_EQ(screen->escapes, 0);
    EXPECT_EQ(navigation->topViewController(), screen);

    popUp->setUserInteractionEnabled(false);
    EXPECT_TRUE(driver.pressEscape()) << "a window that takes no touches is not in the way";
    EXPECT_EQ(screen->escapes, 1);
    EXPECT_EQ(navigation->topViewController(), root) << "the plain screen went back by the stack's swipe rule";
    EXPECT_EQ(popUp->escapes, 2);
}

// Tests that inside a window the views answer front to back before the screen they cover: a pop-up
// view laid over the screens closes first, a hidden one is skipped, a screen's own answer comes
// before its navigation controller's pop.
TEST_F(BackKeyTests, PopUpViewsAnswerBeforeTheScreenUnderThem)
{
    auto hidden = UIView::make<EscapableView>(CGRect { 0, 0, 375, 667 });
    hidden->setHidden(true);
    auto cover = UIView::make<EscapableView>(CGRect { 0, 0, 375, 667 });
    navigation->view()->addSubview(cover);
    navigation->view()->addSubview(hidden);

    EXPECT_TRUE(driver.pressEscape());
    EXPECT_EQ(cover->escapes, 1);
    EXPECT_EQ(hidden->escapes, 0);
    EXPECT_EQ(screen->escapes, 0);

    cover->removeFromSuperview();
    EXPECT_TRUE(driver.pressEscape());
    EXPECT_EQ(screen->escapes, 1);
    EXPECT_EQ(navigation->topViewController(), screen) << "the screen answered; the stack did not pop";

    screen->answers = false;
    EXPECT_TRUE(driver.pressEscape());
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_FALSE(driver.pressEscape()) << "nothing to go back to";
}

// Tests that a sheet of choices answers the back key as its cancel choice, and that a sheet
// without one holds the key (nothing goes back under it).
TEST_F(BackKeyTests, SheetAnswersAsItsCancelChoice)
{
    screen->answers = false;
    for (const bool withCancel : { true, false }) {
        SCOPED_TRACE(withCancel ? "with a cancel choice" : "without one");
        auto sheet = UIAlertController::create(std::nullopt, std::nullopt, UIAlertControllerStyle::ActionSheet);
        std::vector<std::string> chosen;
        auto record = [&chosen](UIAlertAction& action) { chosen.push_back(action.title()); };
        sheet->addAction(UIAlertAction::create("拍照", UIAlertActionStyle::Default, record));
        if (withCancel)
            sheet->addAction(UIAlertAction::create("取消", UIAlertActionStyle::Cancel, record));
        screen->presentViewController(sheet, false);
        driver.layout();

        EXPECT_TRUE(driver.pressEscape());
        EXPECT_EQ(chosen, withCancel ? std::vector<std::string> { "取消" } : std::vector<std::string> {});
        EXPECT_EQ(screen->presentedViewController() != nullptr, !withCancel);
        EXPECT_EQ(navigation->topViewController(), screen);
        if (!withCancel)
            sheet->dismissViewControllerAnimated(false);
    }
}

// Tests that the back key does only what a tap could do: a responder is not asked while a progress
// HUD covers it (over a pop-up window, over a pop-up view laid over the screens, over the whole
// window of the screens) or while its cancel button is disabled, and nothing behind it answers
// instead; once it is free again it answers.
TEST_F(BackKeyTests, BusyResponderIsNotAsked)
{
    auto popUp = UIView::make<EscapableWindow>(CGRect { 0, 0, 375, 667 });
    auto cover = UIView::make<EscapableView>(CGRect { 0, 0, 375, 667 });
    auto withCancel = UIView::make<EscapableWindow>(CGRect { 0, 0, 375, 667 });
    withCancel->cancelButton = UIButton::create({ 20, 20, 80, 40 });
    withCancel->addSubview(withCancel->cancelButton);
    struct Case {
        const char* busy;
        std::function<void()> open;
        std::function<void()> makeBusy;
        std::function<void()> makeIdle;
        const int& escapes;
        std::function<void()> close;
    };
    std::shared_ptr<ProgressHUD> hud;
    const auto hudOver = [&hud](std::shared_ptr<UIView> view) {
        return [&hud, view] { hud = ProgressHUD::showHUDAddedTo(view, false); };
    };
    const auto hideHUD = [&hud] { hud->hideAnimated(false); };
    const Case cases[] = {
        { "a HUD over a pop-up window", [&] { alertLevelWindow(popUp); }, hudOver(popUp), hideHUD, popUp->escapes,
            [&] { popUp->setHidden(true); } },
        { "a HUD over a pop-up view", [&] { navigation->view()->addSubview(cover); }, hudOver(cover), hideHUD,
            cover->escapes, [&] { cover->removeFromSuperview(); } },
        { "a HUD over the screens' window", [] {}, hudOver(window), hideHUD, screen->escapes, [] {} },
        { "the cancel button disabled", [&] { alertLevelWindow(withCancel); },
            [&] { withCancel->cancelButton->setEnabled(false); }, [&] { withCancel->cancelButton->setEnabled(true); },
            withCancel->escapes, [&] { withCancel->setHidden(true); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.busy);
        c.open();
        c.makeBusy();
        driver.layout();
        EXPECT_FALSE(driver.pressEscape());
        EXPECT_EQ(popUp->escapes + cover->escapes + screen->escapes + withCancel->escapes, 0);
        EXPECT_EQ(navigation->topViewController(), screen);

        c.makeIdle();
        driver.layout();
        EXPECT_TRUE(driver.pressEscape());
        EXPECT_EQ(c.escapes, 1);
        EXPECT_EQ(navigation->topViewController(), screen);
        c.close();
        popUp->escapes = cover->escapes = screen->escapes = withCancel->escapes = 0;
    }
}
