#include "LifecycleRecorder.h"

#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITabBar.h"
#include "platform/ui/UITabBarButton.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UITabBarItem.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

class SelectionRecorder : public UITabBarControllerDelegate {
public:
    std::size_t refusedIndex = UITabBarController::noSelection;
    std::vector<std::string> events;
    bool shouldSelectViewController(UITabBarController& tabs, UIViewController& controller) override
    {
        events.push_back("should:" + controller.title().value_or(""));
        return indexOf(tabs, controller) != refusedIndex;
    }
    void didSelectViewController(UITabBarController&, UIViewController& controller) override
    {
        events.push_back("did:" + controller.title().value_or(""));
    }

private:
    static std::size_t indexOf(UITabBarController& tabs, UIViewController& controller)
    {
        const auto& all = tabs.viewControllers();
        for (std::size_t index = 0; index < all.size(); ++index)
            if (all[index].get() == &controller)
                return index;
        return UITabBarController::noSelection;
    }
};

class TabBarTests : public ::testing::Test {
protected:
    HeadlessDriver driver{{375, 667}};
    std::shared_ptr<LifecycleLog> log = std::make_shared<LifecycleLog>();
    std::shared_ptr<UITabBarController> tabs = UITabBarController::create();
    std::vector<std::shared_ptr<RecordingController>> screens;

    // Four tabs, each a screen inside a navigation controller, shown in the key window.
    void showTabs()
    {
        for (const char* name : {"首页", "我要买", "我要卖", "我的KS"}) {
            auto screen = RecordingController::create(name, log);
            screen->setTitle(name);
            screens.push_back(screen);
            auto navigation = UINavigationController::create(screen);
            navigation->setTitle(name);
            tabs->addChildViewController(navigation);
        }
        auto window = driver.makeKeyWindow();
        window->setRootViewController(tabs);
        driver.layout();
        log->take();
    }
    std::shared_ptr<UINavigationController> navigationAt(std::size_t index)
    {
        return std::dynamic_pointer_cast<UINavigationController>(tabs->viewControllers().at(index));
    }
};

} // namespace

// Tests that a tap on a tab selects it after asking the delegate, that a refused tab stays
// unselected, and that selection in code asks no one.
TEST_F(TabBarTests, SelectionByTap)
{
    showTabs();
    auto recorder = std::make_shared<SelectionRecorder>();
    recorder->refusedIndex = 2;
    tabs->setDelegate(recorder);
    EXPECT_EQ(tabs->selectedIndex(), 0u);

    ASSERT_TRUE(driver.tap(*driver.findByText("我要买")));
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    EXPECT_EQ(tabs->selectedViewController(), tabs->viewControllers()[1]);
    EXPECT_EQ(tabs->tabBar()->selectedItem(), tabs->viewControllers()[1]->tabBarItem());

    ASSERT_TRUE(driver.tap(*driver.findByText("我要卖")));
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"should:我要买", "did:我要买", "should:我要卖"}));

    recorder->events.clear();
    tabs->setSelectedIndex(3);
    tabs->setSelectedIndex(9);
    EXPECT_EQ(tabs->selectedIndex(), 3u);
    EXPECT_TRUE(recorder->events.empty());
}

// Tests the callbacks of a tab switch: the new screen loads and hears it will appear before the
// old one hears it will disappear; a screen seen before does not load again.
TEST_F(TabBarTests, TabSwitchOrder)
{
    showTabs();
    tabs->setSelectedIndex(1);
    EXPECT_EQ(log->take(), (Calls{"我要买.didLoad", "我要买.willAppear", "首页.willDisappear", "首页.didDisappear", "我要买.didAppear"}));
    tabs->setSelectedIndex(0);
    EXPECT_EQ(log->take(), (Calls{"首页.willAppear", "我要买.willDisappear", "我要买.didDisappear", "首页.didAppear"}));
    tabs->setSelectedIndex(0);
    EXPECT_TRUE(log->take().empty());
}

// Tests the bar's height on both screens, equal item widths, and the content area above it.
TEST_F(TabBarTests, BarGeometry)
{
    for (CGFloat height : {667.0, 812.0}) {
        HeadlessDriver screen({375, height});
        auto controller = UITabBarController::create();
        for (int index = 0; index < 4; ++index)
            controller->addTab(UIViewController::create());
        auto window = screen.makeKeyWindow();
        window->setRootViewController(controller);
        screen.layout();
        const CGFloat barTotal = height > 800 ? 49 + 34 : 49;
        auto bar = controller->tabBar();
        EXPECT_EQ(bar->frame(), (CGRect{0, height - barTotal, 375, barTotal})) << height;
        ASSERT_EQ(bar->itemButtons().size(), 4u);
        EXPECT_EQ(bar->itemButtons()[3]->frame(), (CGRect{375 * 0.75, 0, 375 * 0.25, 49}));
        EXPECT_EQ(controller->selectedViewController()->view()->frame(), (CGRect{0, 0, 375, height - barTotal}));
    }
}

// Tests that the bar hides while a pushed screen that hides the bottom bar is on the selected
// stack, the screen's view then taking the whole height, and shows again after the pop.
TEST_F(TabBarTests, BottomBarHiddenWhenPushed)
{
    showTabs();
    auto navigation = navigationAt(0);
    auto detail = UIViewController::create();
    detail->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(detail, true);
    driver.layout();
    EXPECT_FALSE(tabs->isTabBarVisible());
    EXPECT_EQ(navigation->view()->frame(), (CGRect{0, 0, 375, 667}));
    EXPECT_EQ(driver.findByText("首页"), nullptr);

    // The flag stays in force for screens pushed above it.
    navigation->pushViewController(UIViewController::create(), false);
    EXPECT_FALSE(tabs->isTabBarVisible());
    navigation->popToRootViewControllerAnimated(true);
    driver.layout();
    EXPECT_TRUE(tabs->isTabBarVisible());
    EXPECT_EQ(navigation->view()->frame(), (CGRect{0, 0, 375, 667 - 49}));

    // Switching to another tab keeps the bar for its root screen.
    navigation->pushViewController(detail, false);
    tabs->setSelectedIndex(1);
    EXPECT_TRUE(tabs->isTabBarVisible());
}

// Tests that tab images are drawn as given (the selected image while selected), that a badge
// shows its value, and that a view the app adds to the bar stays in front of the tabs.
TEST_F(TabBarTests, ItemsImagesBadgesAndAddedViews)
{
    auto badge = UIView::create({300, 5, 12, 12});
    tabs->tabBar()->addSubview(badge);
    showTabs();
    auto normal = UIImage::filled({25, 25}, 0.5, 0.5, 0.5);
    auto selected = UIImage::filled({25, 25}, 0, 0.5, 1)->withRenderingMode(UIImageRenderingMode::AlwaysOriginal);
    auto item = tabs->viewControllers()[0]->tabBarItem();
    item->setImage(normal);
    item->setSelectedImage(selected);
    tabs->viewControllers()[1]->tabBarItem()->setImage(normal);
    item->setBadgeValue("3");

    const auto& buttons = tabs->tabBar()->itemButtons();
    EXPECT_EQ(buttons[0]->imageView()->image(), selected);
    EXPECT_EQ(buttons[1]->imageView()->image(), normal);
    EXPECT_FALSE(buttons[0]->badgeLabel()->isHidden());
    EXPECT_EQ(buttons[0]->badgeLabel()->text(), "3");
    EXPECT_TRUE(buttons[1]->badgeLabel()->isHidden());
    EXPECT_EQ(buttons[0]->titleLabel()->textColor(), tabs->tabBar()->tintColor());
    EXPECT_EQ(buttons[1]->titleLabel()->textColor(), tabs->tabBar()->unselectedItemTintColor());

    tabs->setSelectedIndex(1);
    EXPECT_EQ(buttons[0]->imageView()->image(), normal);
    EXPECT_EQ(tabs->tabBar()->subviews().back(), badge);
}
