#include "platform/dispatch/ManualClock.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Clock.h"
#include "platform/host/HostInput.h"
#include "platform/host/SystemBrowser.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace {

class HostInputTests : public ::testing::Test {
protected:
    void TearDown() override { RunLoop::resetForTesting(); }

    HeadlessDriver driver {{375, 667}, 1};
    std::shared_ptr<UIWindow> window = driver.makeKeyWindow();
    HostInput input;
};

} // namespace

// Tests that a mouse click is a tap and that a press dragged off the button and released is not.
TEST_F(HostInputTests, MouseButtonIsOneFinger)
{
    auto button = UIButton::create({100, 100, 100, 44});
    window->addSubview(button);
    int taps = 0;
    button->addTarget(UIControlEvents::TouchUpInside, [&] { ++taps; });

    input.pointerPressed({150, 120});
    input.pointerMoved({152, 121});
    input.pointerReleased({152, 121});
    EXPECT_EQ(taps, 1);

    input.pointerPressed({150, 120});
    input.pointerMoved({150, 400});
    input.pointerReleased({150, 400});
    EXPECT_EQ(taps, 1);

    // Moves without a button down, a release without a press and a cancel are ignored.
    input.pointerMoved({150, 120});
    input.pointerReleased({150, 120});
    input.pointerPressed({150, 120});
    input.pointerCancelled();
    EXPECT_FALSE(input.isPointerDown());
    EXPECT_EQ(taps, 1);
}

// Tests that the second click of a double click stays with what took the first: a pop-up still
// shown takes both; when the first click closed it, the second (and a third within the time)
// reaches nothing behind it; a click after the double-click time reaches the screen again.
TEST_F(HostInputTests, SecondClickOfADoubleClickNeverReachesBehindAClosedPopUp)
{
    auto clock = std::make_shared<ManualClock>();
    Clock::install(clock);
    auto behind = UIButton::create({100, 100, 100, 44});
    window->addSubview(behind);
    int behindTaps = 0;
    behind->addTarget(UIControlEvents::TouchUpInside, [&] { ++behindTaps; });
    auto popUp = UIWindow::create();
    popUp->setWindowLevel(UIWindowLevelAlert);
    popUp->setHidden(false);
    auto submit = UIButton::create({100, 100, 100, 44});
    popUp->addSubview(submit);
    int submits = 0;
    bool closes = false;
    submit->addTarget(UIControlEvents::TouchUpInside, [&] {
        ++submits;
        if (closes)
            popUp->setHidden(true);
    });
    auto click = [&](CGPoint point) {
        input.pointerPressed(point);
        input.pointerReleased(point);
        clock->advance(0.1);
    };

    click({150, 120});
    click({151, 121});
    EXPECT_EQ(submits, 2) << "a pop-up still shown takes both clicks";

    clock->advance(1);
    closes = true;
    click({150, 120});
    click({150, 121});
    click({151, 120});
    EXPECT_EQ(submits, 3);
    EXPECT_EQ(behindTaps, 0) << "the clicks after the one that closed the pop-up";
    EXPECT_FALSE(input.isPointerDown());

    clock->advance(1);
    click({150, 120});
    EXPECT_EQ(behindTaps, 1);
    Clock::install(nullptr);
}

// Tests that the wheel scrolls the scroll view under the pointer and nothing elsewhere.
TEST_F(HostInputTests, WheelScrollsTheViewUnderThePointer)
{
    auto scrollView = UIScrollView::create({0, 0, 375, 300});
    scrollView->setContentSize({375, 1000});
    window->addSubview(scrollView);
    driver.layout();

    EXPECT_TRUE(input.scroll({100, 100}, {0, 48}));
    driver.pump();
    EXPECT_EQ(scrollView->contentOffset().y, 48);
    EXPECT_FALSE(input.scroll({100, 500}, {0, 48}));
    EXPECT_EQ(scrollView->contentOffset().y, 48);
}

// Tests that a pinch zooms the zoomable scroll view under the pointer around that point, within its
// zoom limits, and that nothing else zooms.
TEST_F(HostInputTests, PinchZoomsTheZoomableViewUnderThePointer)
{
    struct Zooming : UIScrollViewDelegate {
        std::shared_ptr<UIView> content = UIView::create({0, 0, 375, 300});
        std::shared_ptr<UIView> viewForZoomingInScrollView(UIScrollView&) override { return content; }
    };
    auto zooming = std::make_shared<Zooming>();
    auto photo = UIScrollView::create({0, 0, 375, 300});
    photo->addSubview(zooming->content);
    photo->setContentSize({375, 300});
    photo->setDelegate(zooming);
    photo->setMaximumZoomScale(3);
    auto list = UIScrollView::create({0, 300, 375, 300});
    list->setContentSize({375, 1000});
    window->addSubview(photo);
    window->addSubview(list);
    driver.layout();

    EXPECT_TRUE(input.pinch({100, 100}, 2));
    EXPECT_EQ(photo->zoomScale(), 2);
    EXPECT_EQ(photo->contentOffset(), (CGPoint {100, 100})) << "the point under the fingers stays there";
    EXPECT_TRUE(input.pinch({100, 100}, 4));
    EXPECT_EQ(photo->zoomScale(), 3) << "held at the maximum";

    EXPECT_FALSE(input.pinch({100, 400}, 2)) << "a list that does not zoom";
    EXPECT_EQ(list->zoomScale(), 1);
    EXPECT_FALSE(input.pinch({100, 650}, 2)) << "nothing there";
}

// Tests that the back action pops where the back swipe would, and nowhere else.
TEST_F(HostInputTests, BackActionPopsWhereTheSwipeWould)
{
    auto root = UIViewController::create();
    auto navigation = UINavigationController::create(root);
    auto tabs = UITabBarController::create();
    tabs->addTab(navigation);
    window->setRootViewController(tabs);
    driver.layout();
    EXPECT_FALSE(input.key(HostKey::Escape)) << "at the root";

    navigation->pushViewController(UIViewController::create(), false);
    navigation->interactivePopGestureRecognizer()->setEnabled(false);
    EXPECT_FALSE(input.goBack()) << "the screen switched the swipe off";
    EXPECT_EQ(navigation->viewControllers().size(), 2u);

    navigation->interactivePopGestureRecognizer()->setEnabled(true);
    EXPECT_TRUE(input.key(HostKey::Escape));
    driver.pump();
    EXPECT_EQ(navigation->topViewController(), root);
}

// Tests that while an overlay window is up (a menu, a picker, a picture viewer) the back action
// leaves the screen under it alone, and goes back once the overlay is gone.
TEST_F(HostInputTests, BackLeavesTheScreenUnderAnOverlay)
{
    auto root = UIViewController::create();
    auto navigation = UINavigationController::create(root);
    window->setRootViewController(navigation);
    navigation->pushViewController(UIViewController::create(), false);
    driver.layout();
    auto overlay = UIWindow::create();
    overlay->setWindowLevel(UIWindowLevelAlert);
    overlay->setHidden(false);
    EXPECT_FALSE(input.key(HostKey::Escape));
    EXPECT_FALSE(input.goBack());
    driver.pump();
    EXPECT_EQ(navigation->viewControllers().size(), 2u);

    overlay->setHidden(true);
    EXPECT_TRUE(input.goBack());
    driver.pump();
    EXPECT_EQ(navigation->topViewController(), root);
}

// Tests that the input method's composition shows as marked text and its commit replaces it, and
// that editing keys edit the focused field.
TEST_F(HostInputTests, InputMethodAndEditingKeys)
{
    auto field = UITextField::create({20, 100, 300, 40});
    window->addSubview(field);
    EXPECT_FALSE(input.commit("x")) << "nothing has the focus";
    ASSERT_TRUE(field->becomeFirstResponder());

    EXPECT_TRUE(input.preeditChanged("ni", 2));
    EXPECT_EQ(field->text(), "ni");
    EXPECT_EQ(field->markedText(), "ni");
    EXPECT_TRUE(input.commit("你"));
    EXPECT_EQ(field->text(), "你");
    EXPECT_FALSE(field->markedTextRange());

    EXPECT_TRUE(input.commit("好a"));
    EXPECT_TRUE(input.key(HostKey::Left));
    EXPECT_TRUE(input.key(HostKey::Backspace));
    EXPECT_EQ(field->text(), "你a");
    EXPECT_TRUE(input.key(HostKey::End));
    EXPECT_TRUE(input.commit("😀"));
    EXPECT_TRUE(input.key(HostKey::Left));
    EXPECT_EQ(field->selectedRange(), (NSRange {2, 0})) << "over the whole emoji";

    EXPECT_TRUE(input.preeditChanged("zh", 1));
    EXPECT_TRUE(input.preeditChanged("", 0));
    EXPECT_EQ(field->text(), "你a😀");
    EXPECT_EQ(input.focusedTextFrame(), (CGRect {20, 100, 300, 40}));

    EXPECT_TRUE(input.key(HostKey::SelectAll));
    EXPECT_TRUE(input.key(HostKey::Cut));
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(input.key(HostKey::Paste));
    EXPECT_TRUE(input.key(HostKey::Paste));
    EXPECT_EQ(field->text(), "你a😀你a😀");
    EXPECT_FALSE(input.key(HostKey::Copy)) << "nothing selected";
}

namespace {

// A view that takes keys without being a text input, as the code boxes do.
class KeyTakingView : public UIView, public UIKeyInput {
public:
    using UIView::UIView;
    bool canBecomeFirstResponder() const override { return true; }
    bool hasText() const override { return !text.empty(); }
    void insertText(const std::string& inserted) override { text += inserted; }
    void deleteBackward() override
    {
        if (!text.empty())
            text.pop_back();
    }
    std::string text;
};

// Code boxes whose keys are a keypad on the screen: no system keyboard comes up for them.
class KeypadBoxes : public KeyTakingView {
public:
    using KeyTakingView::KeyTakingView;
    std::shared_ptr<UIView> inputView() const override { return UIView::create(); }
};

} // namespace

// Tests that a view taking plain keys gets typed text, Backspace and pasted text, and that a
// paste of nothing is not taken.
TEST_F(HostInputTests, PlainKeyInputTakesTypedAndPastedText)
{
    auto boxes = UIView::make<KeyTakingView>(CGRect {20, 100, 300, 40});
    window->addSubview(boxes);
    ASSERT_TRUE(boxes->becomeFirstResponder());
    EXPECT_TRUE(input.commit("12"));
    EXPECT_TRUE(input.key(HostKey::Backspace));
    UIPasteboard::general().setString("3456");
    EXPECT_TRUE(input.key(HostKey::Paste));
    EXPECT_EQ(boxes->text, "13456");
    UIPasteboard::general().setString("");
    EXPECT_FALSE(input.key(HostKey::Paste));
    EXPECT_FALSE(input.key(HostKey::Copy));
}

// Tests that keys reach the focused input of a panel window shown over the key window, and the
// key window's focused field again once the panel is gone.
TEST_F(HostInputTests, KeysGoToTheFrontWindowsFocusedInput)
{
    auto field = UITextField::create({20, 100, 300, 40});
    window->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    auto panel = UIWindow::create({0, 300, 375, 367});
    panel->setWindowLevel(UIWindowLevelAlert);
    panel->setHidden(false);
    auto boxes = UIView::make<KeyTakingView>(CGRect {20, 20, 300, 40});
    panel->addSubview(boxes);
    ASSERT_TRUE(boxes->becomeFirstResponder());

    EXPECT_TRUE(input.commit("7"));
    EXPECT_EQ(boxes->text, "7");
    EXPECT_EQ(field->text(), "");
    panel->setHidden(true);
    EXPECT_TRUE(input.commit("8"));
    EXPECT_EQ(field->text(), "8");
}

// Tests that keys meant for a keypad on the screen go in only where a tap on the keypad would: not
// while a progress HUD covers the boxes or their window takes no touches (a code being checked),
// and again once they are free; a field with the system keyboard still takes keys under a HUD, as
// a phone's keyboard (which the app's HUD does not cover) would.
TEST_F(HostInputTests, KeypadKeysGoInOnlyWhereATapWould)
{
    auto boxes = UIView::make<KeypadBoxes>(CGRect {20, 100, 300, 40});
    window->addSubview(boxes);
    ASSERT_TRUE(boxes->becomeFirstResponder());
    EXPECT_TRUE(input.commit("1"));

    auto hud = ProgressHUD::showHUDAddedTo(window, false);
    driver.layout();
    EXPECT_FALSE(input.commit("2"));
    EXPECT_FALSE(input.key(HostKey::Backspace));
    hud->hideAnimated(false);
    window->setUserInteractionEnabled(false);
    EXPECT_FALSE(input.commit("2"));
    EXPECT_FALSE(input.key(HostKey::Backspace));
    EXPECT_EQ(boxes->text, "1");
    window->setUserInteractionEnabled(true);
    EXPECT_TRUE(input.commit("2"));
    EXPECT_EQ(boxes->text, "12");

    auto field = UITextField::create({20, 200, 300, 40});
    window->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    ProgressHUD::showHUDAddedTo(window, false);
    driver.layout();
    EXPECT_TRUE(input.commit("x"));
    EXPECT_EQ(field->text(), "x");
}

// Tests that only web addresses are handed to the desktop's browser.
TEST(SystemBrowserTests, OnlyWebAddressesLeaveTheProgram)
{
    std::vector<std::string> launched;
    SystemBrowser::setLauncher([&](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    const std::pair<const char*, bool> cases[] = {
        {"http://help.example.com/a?b=1", true},
        {"HTTPS://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"alipays://platformapi/startapp", false},
        {"http://", false},
        {"", false},
        {"http://exa mple.com", false},
    };
    for (const auto& [url, opens] : cases)
        EXPECT_EQ(SystemBrowser::open(url), opens) << url;
    EXPECT_EQ(launched, (std::vector<std::string> {"http://help.example.com/a?b=1", "HTTPS://example.com"}));
    SystemBrowser::setLauncher({});
}
