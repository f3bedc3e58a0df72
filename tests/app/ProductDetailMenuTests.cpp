#include <memory>
#include <string>
#include <vector>

#include "app/Class/Alert/MMNavRightMenuView.h"
#include "app/Class/Alert/MMNavRightMenuWindow.h"
#include "app/Class/Alert/MMRightMenuTableViewCell.h"
#include "app/Class/Buy/BuyModule.h"
#include "app/Class/Buy/MMAccountDetailViewController.h"
#include "app/Class/Buy/Car/Controller/MMCarViewController.h"
#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "tests/app/ProductDetailTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

// The detail screens inside the launched app: pushed on the buy tab over a second screen, so that
// going back one screen and going back to the root can be told apart.
class ProductDetailMenuTests : public ProductDetailTestCase {
protected:
    void SetUp() override
    {
        ProductDetailTestCase::SetUp();
        registerBuyModule();
        // The tab screens load their content at launch; empty replies keep them quiet.
        server.setDefaultReply(StubReply::json(CanonicalReplies::okEnvelope()));
        launch();
        ASSERT_TRUE(tabBarController());
        tabBarController()->setSelectedIndex(MMTabBarViewController::buyTabIndex);
        pump();
    }

    // Pushes a list stand-in and then the detail on the buy tab; returns the stack's height then.
    std::size_t pushOnBuyTab(const std::shared_ptr<UIViewController>& detail)
    {
        auto list = std::make_shared<UIViewController>();
        list->setTitle("商品列表");
        topScreen()->show(list, nullptr);
        pump();
        list->show(detail, nullptr);
        waitForRequests(commodityInfoPath, 1);
        settleReplies();
        return navigationStack().size();
    }

    template <class Screen>
    std::shared_ptr<Screen> makeDetail()
    {
        auto detail = std::make_shared<Screen>();
        detail->viewModel->commodityNo.setValue("CN7");
        return detail;
    }

    std::size_t selectedTab() const { return tabBarController()->selectedIndex(); }
};

} // namespace

// Tests "我要卖" and "我的KS": they switch tabs and leave the detail on its stack; "联系客服" opens the
// chat; the cart row opens the cart of the record's server for a user.
TEST_F(ProductDetailMenuTests, SharedRowsSwitchTabsAndOpenTheCartAndChat)
{
    logIn();
    auto detail = makeDetail<MMProductDetailViewController>();
    const std::size_t height = pushOnBuyTab(detail);
    auto buyNavigation = detail->navigationController();

    detail->viewModel->handleRightMenuChoice(2);
    pump();
    EXPECT_EQ(selectedTab(), MMTabBarViewController::sellTabIndex);
    detail->viewModel->handleRightMenuChoice(3);
    pump();
    EXPECT_EQ(selectedTab(), MMTabBarViewController::meTabIndex);
    EXPECT_EQ(buyNavigation->viewControllers().size(), height);
    EXPECT_EQ(buyNavigation->topViewController(), detail);

    tabBarController()->setSelectedIndex(MMTabBarViewController::buyTabIndex);
    pump();
    detail->viewModel->handleRightMenuChoice(0);
    pump();
    auto cart = std::dynamic_pointer_cast<MMCarViewController>(topScreen());
    ASSERT_TRUE(cart);
    EXPECT_EQ(cart->viewModel->serviceId.value(), "10101");

    detail->viewModel->handleRightMenuChoice(4);
    pump();
    const auto calls = sdks->log->calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& call) { return call.starts_with("chat.open"); }));
    detail->viewModel->handleRightMenuChoice(7);
    pump();
}

// Tests "我要买": the goods detail goes back one screen, the game-account detail to the root of the
// stack.
TEST_F(ProductDetailMenuTests, BuyRowGoesBackByScreen)
{
    auto goods = makeDetail<MMProductDetailViewController>();
    const std::size_t height = pushOnBuyTab(goods);
    goods->viewModel->handleRightMenuChoice(1);
    pump();
    EXPECT_EQ(navigationStack().size(), height - 1);
    EXPECT_EQ(topScreen()->title(), "商品列表");

    auto account = makeDetail<MMAccountDetailViewController>();
    topScreen()->show(account, nullptr);
    settleReplies();
    account->viewModel->handleRightMenuChoice(1);
    pump();
    EXPECT_EQ(navigationStack().size(), 1u);
}

// Tests the menu button itself: it opens the five product rows and a picked row runs when the menu
// has closed (here "我要买", one screen back from the goods detail).
TEST_F(ProductDetailMenuTests, MenuButtonOpensTheProductRows)
{
    auto goods = makeDetail<MMProductDetailViewController>();
    const std::size_t height = pushOnBuyTab(goods);
    std::vector<std::string> titles;
    then([&] {
        driver->layout();
        auto menu = driver->find<MMNavRightMenuWindow>();
        ASSERT_TRUE(menu);
        auto table = menu->backView->tableView.lock();
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            auto cell = std::dynamic_pointer_cast<MMRightMenuTableViewCell>(table->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
            titles.push_back(cell ? cell->titleLabel.lock()->text() : "");
        }
        EXPECT_TRUE(driver->tap(*table->cellForRowAtIndexPath(IndexPath::forRow(1, 0))));
    });
    driver->layout();
    ASSERT_TRUE(driver->tap(*goods->rightButton));
    pump();
    EXPECT_EQ(titles, (std::vector<std::string> { "购物车", "我要买", "我要卖", "我的KS", "联系客服" }));
    EXPECT_EQ(navigationStack().size(), height - 1);
}
