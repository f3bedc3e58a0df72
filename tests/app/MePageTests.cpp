#include <gtest/gtest.h>

#include <algorithm>

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Me/Like/MMLikeViewController.h"
#include "app/Class/Me/Me/MMMeBuyTableViewCell.h"
#include "app/Class/Me/Me/MMMeSellTableViewCell.h"
#include "app/Class/Me/Me/MMMeTableView.h"
#include "app/Class/Me/Me/MMMeTableViewHeaderView.h"
#include "app/Class/Me/Me/MMMeUserInfoTableViewCell.h"
#include "app/Class/Me/Me/MMMeViewController.h"
#include "app/Class/Me/Me/MMMeViewModel.h"
#include "app/Class/Me/Apply/Apply/MMApplyViewController.h"
#include "app/Class/Me/FeedBack/KSMMFeedBackViewController.h"
#include "app/Class/Me/Message/CateList/Controller/MMMessageViewController.h"
#include "app/Class/Me/MyMoney/KSMMRechargeViewController.h"
#include "app/Class/Me/MyMoney/MMMyMoneyViewController.h"
#include "app/Class/Me/Order/MMMyOrderViewController.h"
#include "app/Class/Me/Order/MMSellOrderViewController.h"
#include "app/Class/Me/Release/MMReleaseViewController.h"
#include "app/Class/Me/Setting/MMSettingViewController.h"
#include "platform/ui/UIImage.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "app/Expand/GuestFavorites.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "tests/app/MeTestCase.h"

namespace {

using Paths = std::vector<std::string>;

class MePageTests : public MeTestCase {
protected:
    // A tap on an order row's title line, outside its shortcuts.
    bool tapRowTitle(int section)
    {
        auto row = visibleRow(section);
        if (!row)
            return false;
        const CGPoint point = row->convertPointToScreen(CGPoint { 120, 20 });
        driver->tap(point);
        pump();
        return true;
    }

    std::string labelText(const std::weak_ptr<UILabel>& label) const
    {
        auto shown = label.lock();
        return shown ? shown->text() : std::string("<none>");
    }

    std::string nameTitle() const
    {
        auto name = userRow()->userNameButton.lock();
        return name->titleForState(UIControlState::Normal).value_or("");
    }

    // The Me tab's requests since the last clearRequests(), sorted.
    Paths mePaths() const
    {
        Paths paths;
        for (const auto& path : requestedPaths())
            if (path != bannersPath && path != iconsPath && path != hotGamesPath)
                paths.push_back(path);
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    bool waitForCounters(std::int64_t buyDfh)
    {
        return waitUntil([&] { return KSMMApp::shared().buyDfhMesNum.value() == buyDfh; });
    }
};

// Tests that a guest's start-up sends the two counter requests once, with the empty token, and
// that the guest's later visits of the Me tab send nothing.
TEST_F(MePageTests, GuestStartUpAsksForCountersOnce)
{
    launch();
    ASSERT_TRUE(waitForRequests(latestMessagePath, 1));
    const auto counters = server.requestsTo(orderCountPath);
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0].method, "POST");
    EXPECT_EQ(counters[0].formValue("token"), "");
    EXPECT_EQ(server.requestsTo(latestMessagePath)[0].formValue("token"), "");

    settle();
    server.clearRequests();
    tabBarController()->setSelectedIndex(MMTabBarViewController::meTabIndex);
    tabBarController()->setSelectedIndex(MMTabBarViewController::homeTabIndex);
    tabBarController()->setSelectedIndex(MMTabBarViewController::meTabIndex);
    settle();
    EXPECT_EQ(mePaths(), Paths { advertsPath });
}

// Tests that each appearance for a user reloads the details and both counters in this order, and
// uploads the guest favourites only when there are some.
TEST_F(MePageTests, UserAppearanceReloadsDetailsAndCounters)
{
    logIn();
    openMeTab();
    ASSERT_TRUE(waitForRequests(latestMessagePath, 2));
    settle();
    server.clearRequests();

    toggleGuestFavorite("6100001");
    tabBarController()->setSelectedIndex(MMTabBarViewController::homeTabIndex);
    tabBarController()->setSelectedIndex(MMTabBarViewController::meTabIndex);
    ASSERT_TRUE(waitForRequests(addFavoritePath, 1));
    // Each request has its own connection, so the server may see them in another order.
    EXPECT_EQ(mePaths(), (Paths { addFavoritePath, latestMessagePath, orderCountPath, userInfoPath }));
    EXPECT_EQ(server.requestsTo(addFavoritePath)[0].formValue("CommodityNo"), "6100001");
    EXPECT_EQ(server.requestsTo(orderCountPath)[0].formValue("token"), "token-demo");
}

// Tests that the counters land in the session, the order badges and the tab's red dot, that zero
// and negative counters hide them, and that the unread flag alone shows the dot and the row's dot.
TEST_F(MePageTests, CountersDriveBadgesAndTheTabDot)
{
    logIn();
    routeData(orderCountPath, JSON::object({ { "buyNumber2", 3 } }));
    openMeTab();
    ASSERT_TRUE(waitForCounters(3));
    settle();
    const KSMMApp& app = KSMMApp::shared();
    EXPECT_EQ(app.buyDqrMesNum.value(), 0);
    EXPECT_EQ(app.sellDfhMesNum.value(), 0);
    EXPECT_EQ(app.sellYfhMesNum.value(), 0);
    EXPECT_TRUE(tabBadgeShown());
    auto bought = std::dynamic_pointer_cast<MMMeBuyTableViewCell>(visibleRow(MMMeTableView::boughtSection));
    ASSERT_NE(bought, nullptr);
    EXPECT_FALSE(bought->dfhBackView.lock()->isHidden());
    EXPECT_EQ(labelText(bought->待发货alert), "3");
    EXPECT_TRUE(bought->dqrBackView.lock()->isHidden());

    KSMMApp::shared().buyDfhMesNum.setValue(0);
    EXPECT_TRUE(bought->dfhBackView.lock()->isHidden());
    EXPECT_FALSE(tabBadgeShown());
    KSMMApp::shared().sellYfhMesNum.setValue(-2);
    EXPECT_FALSE(tabBadgeShown());
    KSMMApp::shared().sellYfhMesNum.setValue(0);
    KSMMApp::shared().buyDfhMesNum.setValue(7);
    EXPECT_FALSE(bought->dfhBackView.lock()->isHidden());
    EXPECT_EQ(labelText(bought->待发货alert), "7");

    auto sold = std::dynamic_pointer_cast<MMMeSellTableViewCell>(visibleRow(MMMeTableView::soldSection));
    KSMMApp::shared().sellDfhMesNum.setValue(12);
    EXPECT_EQ(labelText(sold->待发货alert), "12");
    EXPECT_FALSE(sold->dalertBackView.lock()->isHidden());
    EXPECT_TRUE(sold->yalertBackView.lock()->isHidden());

    KSMMApp::shared().buyDfhMesNum.setValue(0);
    KSMMApp::shared().sellDfhMesNum.setValue(0);
    auto dot = userRow()->bdageView.lock();
    EXPECT_TRUE(dot->isHidden());
    KSMMApp::shared().messageCount.setValue(true);
    EXPECT_TRUE(tabBadgeShown());
    EXPECT_FALSE(dot->isHidden());
}

// Tests that the unread flag of GetLastestMsg is read as a Boolean.
TEST_F(MePageTests, LatestMessageFlag)
{
    for (const JSON& data : { JSON(true), JSON(1), JSON("1"), JSON(false), JSON::null(), JSON("0") }) {
        MMMeViewModel::applyLatestMessage(data);
        EXPECT_EQ(KSMMApp::shared().messageCount.value(), data.boolValue()) << data.dump();
    }
}

// Tests that the user row shows the user's id and exact balances, and the guest's prompt after a
// logout, with zeroed values and no dots.
TEST_F(MePageTests, UserRowFollowsTheSession)
{
    logIn();
    openMeTab();
    ASSERT_TRUE(waitUntil([] { return KSMMApp::shared().userName.value() == "demo"; }));
    auto row = userRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(nameTitle(), "demo");
    EXPECT_TRUE(row->userImageButton.lock()->isSelected());
    EXPECT_EQ(labelText(row->moneyLabel), "¥1234.50");
    EXPECT_EQ(labelText(row->depositLabel), "¥0.00");
    EXPECT_EQ(labelText(row->KZuanLabel), "88");

    KSMMApp::shared().messageCount.setValue(true);
    KSMMApp::shared().buyDqrMesNum.setValue(2);
    KSMMApp::shared().logout();
    EXPECT_EQ(nameTitle(), "请登录");
    EXPECT_FALSE(row->userImageButton.lock()->isSelected());
    EXPECT_FALSE(row->userNameButton.lock()->isSelected());
    EXPECT_EQ(row->userImageButton.lock()->imageForState(UIControlState::Normal), UIImage::named("user_icon"));
    EXPECT_EQ(labelText(row->moneyLabel), "¥0.00");
    EXPECT_EQ(labelText(row->KZuanLabel), "0");
    EXPECT_TRUE(row->bdageView.lock()->isHidden());
    auto bought = std::dynamic_pointer_cast<MMMeBuyTableViewCell>(visibleRow(MMMeTableView::boughtSection));
    EXPECT_TRUE(bought->dqrBackView.lock()->isHidden());
    EXPECT_FALSE(tabBadgeShown());

    // A new login shows the id as soon as the session has it.
    KSMMApp::shared().token.setValue("token-2");
    KSMMApp::shared().userName.setValue("seller9");
    EXPECT_EQ(nameTitle(), "seller9");
}

// Tests the user row's height on a 667-point and an 812-point screen.
TEST_F(MePageTests, UserRowHeightFollowsTheScreen)
{
    for (const auto& [size, height] : { std::pair { phoneScreen, 196.0 }, std::pair { tallPhoneScreen, 220.0 } }) {
        useScreenSize(size);
        openMeTab();
        EXPECT_EQ(meTable()->rectForRowAtIndexPath(IndexPath::forRow(0, 0)).height(), height);
    }
}

template <class T>
bool isScreen(const std::shared_ptr<UIViewController>& screen)
{
    return std::dynamic_pointer_cast<T>(screen) != nullptr;
}

struct MenuCase {
    int row;
    std::string event;
    bool gated;
    bool (*isDestination)(const std::shared_ptr<UIViewController>&);
};

// Tests every menu row for a guest: the gated rows log their event, show the login screen and, when
// it is left, "请登录" and nothing else; after a login they open their screen. Favourites and
// customer service open without a login.
TEST_F(MePageTests, MenuRowsBehindTheLoginGate)
{
    const MenuCase cases[] {
        { 0, "KS630_Me_Release_List", true, isScreen<MMReleaseViewController> },
        { 1, "KS630_Me_Recharge_List {\"location\":\"个人中心\"}", true, isScreen<KSMMRechargeViewController> },
        { 2, "KS630_Me_My_Money", true, isScreen<MMMyMoneyViewController> },
        { 3, "KS630_Me_My_Like", false, isScreen<MMLikeViewController> },
        { 4, "KS630_Me_My_Apply", true, isScreen<MMApplyViewController> },
        { 5, "KS630_Me_Fack_Back", true, isScreen<KSMMFeedBackViewController> },
        { 6, "KS630_Me_Customer", false, [](const std::shared_ptr<UIViewController>& screen) {
             return screen->title() == std::optional<std::string>("在线客服");
         } },
    };
    auto me = openMeTab();
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.row);
        sdks->log->clear();
        ASSERT_TRUE(tapRow(*meTable(), testCase.row, MMMeTableView::menuSection));
        EXPECT_EQ(analyticsEvents(), std::vector<std::string> { testCase.event });
        if (!testCase.gated) {
            EXPECT_TRUE(testCase.isDestination(topScreen()));
            visibleNavigationController()->popToRootViewControllerAnimated(false);
            pump();
            continue;
        }
        auto login = std::dynamic_pointer_cast<MMLoginViewController>(topScreen());
        ASSERT_NE(login, nullptr);
        login->popBack();
        pump();
        EXPECT_EQ(topScreen(), me);
        EXPECT_EQ(visibleToastText(), "请登录");
        advance(1.1);

        ASSERT_TRUE(tapRow(*meTable(), testCase.row, MMMeTableView::menuSection));
        login = std::dynamic_pointer_cast<MMLoginViewController>(topScreen());
        ASSERT_NE(login, nullptr);
        logIn();
        login->popBack();
        pump();
        EXPECT_TRUE(testCase.isDestination(topScreen()));
        visibleNavigationController()->popToRootViewControllerAnimated(false);
        KSMMApp::shared().token.setValue("");
        pump();
    }
}

// Tests the order rows: each shortcut opens its list on its own status tab, a tap elsewhere on the
// row opens the first tab, each logging its index.
TEST_F(MePageTests, OrderShortcutsOpenTheirTabs)
{
    logIn();
    auto me = openMeTab();
    auto bought = std::dynamic_pointer_cast<MMMeBuyTableViewCell>(visibleRow(MMMeTableView::boughtSection));
    ASSERT_NE(bought, nullptr);
    const std::vector<std::pair<std::weak_ptr<UIView>, int>> boughtShortcuts {
        { bought->待付款, 1 }, { bought->待发货, 2 }, { bought->待确认, 3 }, { bought->已完成, 4 }, { bought->contentView(), 0 }
    };
    for (const auto& [shortcut, index] : boughtShortcuts) {
        sdks->log->clear();
        if (index == 0)
            ASSERT_TRUE(tapRowTitle(MMMeTableView::boughtSection));
        else
            ASSERT_TRUE(driver->tap(*shortcut.lock()));
        auto orders = std::dynamic_pointer_cast<MMMyOrderViewController>(topScreen());
        ASSERT_NE(orders, nullptr) << index;
        EXPECT_EQ(orders->index, index);
        EXPECT_EQ(analyticsEvents(), std::vector<std::string> { "KS630_Me_Buy_Order {\"index\":\"" + std::to_string(index) + "\"}" });
        visibleNavigationController()->popToRootViewControllerAnimated(false);
        pump();
    }
    auto sold = std::dynamic_pointer_cast<MMMeSellTableViewCell>(visibleRow(MMMeTableView::soldSection));
    const std::vector<std::pair<std::weak_ptr<UIView>, int>> soldShortcuts {
        { sold->待发货, 1 }, { sold->已发货, 2 }, { sold->已完成, 3 }, { sold->已取消, 4 }, { sold->contentView(), 0 }
    };
    for (const auto& [shortcut, index] : soldShortcuts) {
        if (index == 0)
            ASSERT_TRUE(tapRowTitle(MMMeTableView::soldSection));
        else
            ASSERT_TRUE(driver->tap(*shortcut.lock()));
        auto orders = std::dynamic_pointer_cast<MMSellOrderViewController>(topScreen());
        ASSERT_NE(orders, nullptr) << index;
        EXPECT_EQ(orders->viewModel->index.value(), index);
        visibleNavigationController()->popToRootViewControllerAnimated(false);
        pump();
    }
    EXPECT_EQ(topScreen(), me);
}

// Tests the user row's buttons for a guest: the avatar opens the login screen alone; settings and
// messages go through the login gate and open after a login, messages logging first.
TEST_F(MePageTests, UserRowButtonsForAGuest)
{
    auto me = openMeTab();
    auto row = userRow();
    ASSERT_TRUE(driver->tap(*row->userImageButton.lock()));
    auto login = std::dynamic_pointer_cast<MMLoginViewController>(topScreen());
    ASSERT_NE(login, nullptr);
    login->popBack();
    pump();
    EXPECT_EQ(topScreen(), me);
    EXPECT_FALSE(visibleToastText());

    ASSERT_TRUE(driver->tap(*row->settingButton.lock()));
    login = std::dynamic_pointer_cast<MMLoginViewController>(topScreen());
    ASSERT_NE(login, nullptr);
    logIn();
    login->popBack();
    pump();
    EXPECT_TRUE(isScreen<MMSettingViewController>(topScreen()));
    EXPECT_EQ(analyticsEvents(), std::vector<std::string> { "KS630_Me_Setting" });
    visibleNavigationController()->popToRootViewControllerAnimated(false);
    KSMMApp::shared().token.setValue("");
    pump();

    sdks->log->clear();
    ASSERT_TRUE(driver->tap(*row->messageButton.lock()));
    EXPECT_EQ(analyticsEvents(), std::vector<std::string> { "KS630_ME_MESSAGE" });
    login = std::dynamic_pointer_cast<MMLoginViewController>(topScreen());
    ASSERT_NE(login, nullptr);
    logIn();
    login->popBack();
    pump();
    EXPECT_TRUE(isScreen<MMMessageViewController>(topScreen()));
    visibleNavigationController()->popToRootViewControllerAnimated(false);
    pump();

    // A user's avatar and name lead to settings.
    ASSERT_TRUE(driver->tap(*row->userNameButton.lock()));
    EXPECT_TRUE(isScreen<MMSettingViewController>(topScreen()));
}

// Tests the advertisements: without "personalBig" no header shows above the bought orders (0.1
// points), with it a 60-point header loads its picture; without "personalLittle" the small one
// hides, an address without a scheme gets one, an address that is no URL hides it; taps route the
// advertisement and log their events.
TEST_F(MePageTests, Advertisements)
{
    routeData(advertsPath, JSON::object({ { "personalLittle", JSON::null() } }));
    auto me = openMeTab();
    ASSERT_TRUE(waitForRequests(advertsPath, 1));
    settle();
    EXPECT_FLOAT_EQ(meTable()->rectForHeaderInSection(MMMeTableView::boughtSection).height(), 0.1);
    EXPECT_TRUE(userRow()->广告Button.lock()->isHidden());

    const std::vector<std::pair<std::string, bool>> addresses {
        { "//img.example/little.png", true }, { "https://img.example/little.png", true }, { "//img example/a.png", false }
    };
    for (const auto& [address, shown] : addresses) {
        me->viewModel->advs.accept(JSON::object({ { "personalLittle", advertisement(address, 9) },
            { "personalBig", advertisement("//img.example/big.png", 10) } }));
        pump();
        EXPECT_EQ(!userRow()->广告Button.lock()->isHidden(), shown) << address;
    }
    EXPECT_FLOAT_EQ(meTable()->rectForHeaderInSection(MMMeTableView::boughtSection).height(), 60);
    auto header = std::dynamic_pointer_cast<MMMeTableViewHeaderView>(meTable()->headerViewForSection(MMMeTableView::boughtSection));
    ASSERT_NE(header, nullptr);

    me->viewModel->advs.accept(JSON::object({ { "personalLittle", advertisement("//img.example/little.png", 9) },
        { "personalBig", advertisement("//img.example/big.png", 10) } }));
    pump();
    sdks->log->clear();
    ASSERT_TRUE(driver->tap(*userRow()->广告Button.lock()));
    EXPECT_TRUE(isScreen<MMLoginViewController>(topScreen()));
    EXPECT_EQ(analyticsEvents(), std::vector<std::string> { "KS630_Me_Small_ADV" });
    visibleNavigationController()->popToRootViewControllerAnimated(false);
    pump();
    logIn();
    header = std::dynamic_pointer_cast<MMMeTableViewHeaderView>(meTable()->headerViewForSection(MMMeTableView::boughtSection));
    ASSERT_TRUE(driver->tap(*header->imageView));
    EXPECT_TRUE(isScreen<KSMMFeedBackViewController>(topScreen()));
}

// Tests that a header never given advertisement data shows "adv" and ignores taps.
TEST_F(MePageTests, HeaderWithoutModel)
{
    auto header = UIView::make<MMMeTableViewHeaderView>(std::string(MMMeTableViewHeaderView::reuseIdentifierName));
    EXPECT_EQ(header->imageView->image(), UIImage::named("adv"));
    bool called = false;
    header->callBack = [&](const JSON&) { called = true; };
    header->imageClick();
    header->setupAdvertisement();
    EXPECT_FALSE(called);
    EXPECT_EQ(header->imageView->image(), UIImage::named("adv"));
}

} // namespace
