#include "LifecycleRecorder.h"

#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationBar.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

class NavigationTests : public ::testing::Test {
protected:
    HeadlessDriver driver{{375, 667}};
    std::shared_ptr<LifecycleLog> log = std::make_shared<LifecycleLog>();
    std::shared_ptr<RecordingController> root = RecordingController::create("R", log);
    std::shared_ptr<UINavigationController> navigation = UINavigationController::create(root);
    std::shared_ptr<UIWindow> window;

    void SetUp() override { UINavigationBar::appearance() = {}; }
    void TearDown() override { UINavigationBar::appearance() = {}; }

    // The navigation controller as the key window's root, its callbacks so far dropped.
    void showNavigation()
    {
        window = driver.makeKeyWindow();
        window->setRootViewController(navigation);
        driver.layout();
        log->take();
    }
    std::shared_ptr<RecordingController> push(const std::string& name, bool animated = true)
    {
        auto controller = RecordingController::create(name, log);
        navigation->pushViewController(controller, animated);
        driver.layout();
        return controller;
    }
};

// A navigation controller that marks every pushed screen above the root, as the app's does.
class HidingNavigationController : public UINavigationController {
public:
    using UINavigationController::UINavigationController;
    std::vector<std::size_t> stackSizesSeen;
    void pushViewController(std::shared_ptr<UIViewController> controller, bool animated) override
    {
        stackSizesSeen.push_back(viewControllers().size());
        if (!viewControllers().empty())
            controller->setHidesBottomBarWhenPushed(true);
        UINavigationController::pushViewController(std::move(controller), animated);
    }
};

class GestureVeto : public UIGestureRecognizerDelegate {
public:
    bool allow = true;
    bool gestureRecognizerShouldBegin(UIGestureRecognizer&) override { return allow; }
};

class ShowRecorder : public UINavigationControllerDelegate {
public:
    std::vector<std::string> events;
    void willShowViewController(UINavigationController&, UIViewController& controller, bool) override
    {
        events.push_back("will:" + controller.title().value_or(""));
    }
    void didShowViewController(UINavigationController&, UIViewController& controller, bool) override
    {
        events.push_back("did:" + controller.title().value_or(""));
    }
};

} // namespace

// Tests the order of the callbacks on push and pop, animated or not, and the stack in between.
TEST_F(NavigationTests, PushAndPopOrder)
{
    showNavigation();
    EXPECT_TRUE(root->isViewLoaded());
    for (bool animated : {true, false}) {
        auto next = push("B", animated);
        EXPECT_EQ(log->take(), (Calls{"B.didLoad", "R.willDisappear", "B.willAppear", "R.didDisappear", "B.didAppear"}));
        EXPECT_EQ(navigation->topViewController(), next);
        EXPECT_EQ(next->navigationController(), navigation);

        EXPECT_EQ(navigation->popViewControllerAnimated(animated), next);
        EXPECT_EQ(log->take(), (Calls{"B.willDisappear", "R.willAppear", "B.didDisappear", "R.didAppear"}));
        EXPECT_EQ(next->parentViewController(), nullptr);
        EXPECT_EQ(next->view()->superview(), nullptr);
    }
    EXPECT_EQ(navigation->popViewControllerAnimated(true), nullptr);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

// Tests that pops to the root or to a screen, and a new stack, tell only the screens on screen,
// and that a screen removing itself while it disappears is told nothing twice.
TEST_F(NavigationTests, StackChangesTellOnlyScreensOnScreen)
{
    showNavigation();
    auto b = push("B");
    auto c = push("C");
    auto d = push("D");
    log->take();

    EXPECT_EQ(navigation->popToViewController(b, true), (UINavigationController::Controllers{c, d}));
    EXPECT_EQ(log->take(), (Calls{"D.willDisappear", "B.willAppear", "D.didDisappear", "B.didAppear"}));
    EXPECT_TRUE(navigation->popToViewController(RecordingController::create("X", log), true).empty());

    navigation->setViewControllers({root, c, b});
    EXPECT_TRUE(log->take().empty());
    EXPECT_EQ(navigation->viewControllers(), (UINavigationController::Controllers{root, c, b}));

    EXPECT_EQ(navigation->popToRootViewControllerAnimated(false), (UINavigationController::Controllers{c, b}));
    EXPECT_EQ(log->take(), (Calls{"B.willDisappear", "R.willAppear", "B.didDisappear", "R.didAppear"}));

    // A cashier-like screen that drops itself from the stack as it is covered.
    struct SelfRemoving : RecordingController {
        using RecordingController::RecordingController;
        void viewWillDisappear(bool animated) override
        {
            RecordingController::viewWillDisappear(animated);
            auto stack = navigationController()->viewControllers();
            std::erase(stack, sharedController());
            navigationController()->setViewControllers(stack);
        }
    };
    auto cashier = std::make_shared<SelfRemoving>("S", log);
    navigation->pushViewController(cashier, true);
    log->take();
    auto result = push("E");
    EXPECT_EQ(log->take(), (Calls{"E.didLoad", "S.willDisappear", "E.willAppear", "S.didDisappear", "E.didAppear"}));
    EXPECT_EQ(navigation->viewControllers(), (UINavigationController::Controllers{root, result}));
    EXPECT_EQ(cashier->parentViewController(), nullptr);
}

// Tests the bar's place under the status bar and where the top screen's view starts, on both
// screen heights and for the extended-layout settings.
TEST_F(NavigationTests, BarAndContentGeometry)
{
    struct Case {
        CGFloat screenHeight;
        UIRectEdge edges;
        bool translucent;
        CGFloat barY;
        CGFloat contentTop;
    };
    const Case cases[] = {
        {667, UIRectEdge::None, true, 20, 64},
        {812, UIRectEdge::None, true, 44, 88},
        {667, UIRectEdge::All, true, 20, 0},
        {812, UIRectEdge::All, false, 44, 88},
    };
    for (const Case& c : cases) {
        HeadlessDriver screen({375, c.screenHeight});
        auto screenRoot = UIViewController::create();
        screenRoot->setEdgesForExtendedLayout(c.edges);
        auto stack = UINavigationController::create(screenRoot);
        stack->navigationBar()->setTranslucent(c.translucent);
        auto host = screen.makeKeyWindow();
        host->setRootViewController(stack);
        screen.layout();
        EXPECT_EQ(stack->navigationBar()->frame(), (CGRect{0, c.barY, 375, 44})) << c.screenHeight;
        EXPECT_EQ(screenRoot->view()->frame(), (CGRect{0, c.contentTop, 375, c.screenHeight - c.contentTop}))
            << c.screenHeight;
    }
    showNavigation();
    navigation->setNavigationBarHidden(true, false);
    EXPECT_TRUE(navigation->navigationBar()->isHidden());
    EXPECT_EQ(root->view()->frame().origin.y, 0);
}

// Tests that the shared bar look reaches bars made afterwards and bars coming on screen, while a
// value set on one bar wins, and that the look shows in the title and the items.
TEST_F(NavigationTests, AppearanceAppliesToBars)
{
    const UIColor themeBlue = UIColor::fromRGB255(0, 134, 230);
    auto early = UINavigationController::create(UIViewController::create());
    auto earlyBar = early->navigationBar();
    earlyBar->setTranslucent(false);

    auto& look = UINavigationBar::appearance();
    look.barTintColor = themeBlue;
    look.tintColor = UIColor::white();
    look.titleTextAttributes = TextAttributes{.foregroundColor = UIColor::white()};
    look.translucent = true;

    auto later = UINavigationBar::create();
    EXPECT_EQ(later->barTintColor(), themeBlue);
    EXPECT_EQ(later->tintColor(), UIColor::white());
    EXPECT_EQ(later->titleTextAttributes().foregroundColor, UIColor::white());

    EXPECT_FALSE(earlyBar->barTintColor().has_value());
    window = driver.makeKeyWindow();
    window->setRootViewController(early);
    EXPECT_EQ(earlyBar->barTintColor(), themeBlue);
    EXPECT_FALSE(earlyBar->isTranslucent());

    early->topViewController()->setTitle("首页");
    EXPECT_EQ(earlyBar->titleLabel()->text(), "首页");
    EXPECT_EQ(earlyBar->titleLabel()->textColor(), UIColor::white());
    // The hairline is the first subview of the bar's first subview.
    ASSERT_FALSE(earlyBar->subviews().empty());
    ASSERT_FALSE(earlyBar->subviews().front()->subviews().empty());
    EXPECT_EQ(earlyBar->subviews().front()->backgroundColor(), themeBlue);
}

// Tests that the system back button and a replacing left item both go back by a tap, that the
// items sit at the bar's ends, and that a custom view keeps the size its constraints give it.
TEST_F(NavigationTests, BarButtonsAreLaidOutAndTappable)
{
    showNavigation();
    root->setTitle("首页");
    auto detail = push("B");
    auto back = navigation->navigationBar()->backButton();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->currentTitle(), "‹ 首页");
    ASSERT_TRUE(driver.tap(*back));
    EXPECT_EQ(navigation->topViewController(), root);

    auto screen = push("C");
    int popBacks = 0;
    std::weak_ptr<UIViewController> weakScreen = screen;
    screen->navigationItem()->setLeftBarButtonItem(UIBarButtonItem::create(UIImage::filled({20, 20}, 0, 0, 0),
        UIBarButtonItemStyle::Plain, [&popBacks, weakScreen] {
            ++popBacks;
            if (auto self = weakScreen.lock())
                self->navigationController()->popViewControllerAnimated(true);
        }));
    EXPECT_EQ(navigation->navigationBar()->backButton(), nullptr);
    auto menu = UIButton::create();
    for (auto [attribute, size] : {std::pair{NSLayoutAttribute::Width, 30.0}, std::pair{NSLayoutAttribute::Height, 44.0}})
        NSLayoutConstraint::create(menu, attribute, NSLayoutRelation::Equal, nullptr, NSLayoutAttribute::NotAnAttribute, 1, size)
            ->setActive(true);
    int menuTaps = 0;
    menu->addTarget(UIControlEvents::TouchUpInside, [&] { ++menuTaps; });
    screen->navigationItem()->setRightBarButtonItem(UIBarButtonItem::createWithCustomView(menu));
    driver.layout();

    EXPECT_EQ(menu->frame(), (CGRect{375 - 16 - 30, 0, 30, 44}));
    auto search = UIView::create({0, 0, 375 - 120, 34});
    screen->navigationItem()->setTitleView(search);
    driver.layout();
    EXPECT_EQ(search->frame(), (CGRect{60, 5, 255, 34}));
    EXPECT_EQ(search->superview(), navigation->navigationBar());
    EXPECT_TRUE(navigation->navigationBar()->titleLabel()->isHidden());
    ASSERT_TRUE(driver.tap(*menu));
    EXPECT_EQ(menuTaps, 1);
    auto leftView = screen->navigationItem()->leftBarButtonItem()->barView();
    EXPECT_EQ(leftView->frame().origin.x, 16);
    ASSERT_TRUE(driver.tap(*leftView));
    EXPECT_EQ(popBacks, 1);
    EXPECT_EQ(navigation->topViewController(), root);
}

// Tests the back swipe from the left edge: it pops, but not from further in, not at the root,
// not when switched off and not when its delegate refuses.
TEST_F(NavigationTests, InteractivePopFromTheLeftEdge)
{
    showNavigation();
    const CGFloat y = 300;
    auto swipeFrom = [&](CGFloat x) { driver.drag({x, y}, {x + 250, y}); };

    push("B");
    swipeFrom(5);
    EXPECT_EQ(navigation->topViewController(), root);
    swipeFrom(5);
    EXPECT_EQ(navigation->topViewController(), root);

    auto b = push("B");
    swipeFrom(100);
    EXPECT_EQ(navigation->topViewController(), b);

    auto gesture = navigation->interactivePopGestureRecognizer();
    gesture->setEnabled(false);
    swipeFrom(5);
    EXPECT_EQ(navigation->topViewController(), b);
    gesture->setEnabled(true);

    auto veto = std::make_shared<GestureVeto>();
    veto->allow = false;
    gesture->setDelegate(veto);
    swipeFrom(5);
    EXPECT_EQ(navigation->topViewController(), b);
    veto->allow = true;
    swipeFrom(5);
    EXPECT_EQ(navigation->topViewController(), root);
}

// Tests that the delegate hears of each new top screen before and after it shows.
TEST_F(NavigationTests, DelegateHearsWillAndDidShow)
{
    showNavigation();
    auto recorder = std::make_shared<ShowRecorder>();
    navigation->setDelegate(recorder);
    auto next = RecordingController::create("B", log);
    next->setTitle("B");
    root->setTitle("R");
    navigation->pushViewController(next, true);
    navigation->popViewControllerAnimated(false);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"will:B", "did:B", "will:R", "did:R"}));
}

// Tests that a push override sees the root pushed onto an empty stack, so only later screens get
// the bottom-bar flag, and that pushing a screen already shown is ignored.
TEST_F(NavigationTests, PushOverrideSeesTheRoot)
{
    auto first = UIViewController::create();
    auto custom = std::make_shared<HidingNavigationController>(first);
    auto second = UIViewController::create();
    custom->pushViewController(second, false);
    EXPECT_EQ(custom->stackSizesSeen, (std::vector<std::size_t>{0, 1}));
    EXPECT_FALSE(first->hidesBottomBarWhenPushed());
    EXPECT_TRUE(second->hidesBottomBarWhenPushed());

    custom->pushViewController(second, false);
    EXPECT_EQ(custom->viewControllers().size(), 2u);
    navigation->pushViewController(nullptr, false);
    navigation->pushViewController(second, false);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}
