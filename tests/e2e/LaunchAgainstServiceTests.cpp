#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/Class/Buy/MMGameNameTableView.h"
#include "app/Class/Buy/MMSellHotCollectionViewCell.h"
#include "app/Class/Home/MMCollectionHeaderReusableView.h"
#include "app/Class/Home/MMHomeCollectionViewCell.h"
#include "app/Class/Home/ReaCenter/Center/MMReaCenterViewController.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoReachargeViewController.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoTableView.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoTableViewCell.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/CustomerServiceChatPage.h"
#include "app/Expand/CustomerServiceChatViewController.h"
#include "app/Expand/CustomerServiceHelpers.h"
#include "app/Expand/ImageLoading.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "app/Expand/MMCarouselView.h"
#include "platform/foundation/Decimal.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UIStackView.h"
#include "platform/ui/UITabBarButton.h"
#include "platform/ui/UIApplication.h"
#include "platform/web/UIWebView.h"
#include "tests/e2e/EndToEndTestCase.h"

namespace {

// The display switches as the app holds them, in the order of the service's switches file.
std::vector<bool> appSwitches()
{
    const KSMMApp& app = KSMMApp::shared();
    return { app.isShowWechatLogin, app.isShowQQLogin, app.isShowWechatPay, app.isShowAliPay };
}

// A picture from the service is on show (not the placeholder shown while it loads).
bool showsServerPicture(const UIImageView& view)
{
    return view.image() && view.image() != placeholderImage();
}

class LaunchAgainstServiceTests : public EndToEndTestCase {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EndToEndTestCase::SetUp());
        // Every switch off but QQ login: values the app would never hold unless the service sent them.
        const JSON switches = JSON::object({ { "isShowWechatLogin", false }, { "isShowQQLogin", true },
            { "isShowWechatPay", false }, { "isShowAliPay", false } });
        ASSERT_NO_FATAL_FAILURE(replaceSampleData("switches", switches));
    }

    bool waitForSwitches()
    {
        return waitUntil([] { return appSwitches() == std::vector<bool> { false, true, false, false }; }, replyTimeout);
    }

    std::vector<std::shared_ptr<UIImageView>> iconAdvertPictures() const
    {
        std::vector<std::shared_ptr<UIImageView>> pictures;
        auto header = driver->find<MMCollectionHeaderReusableView>();
        auto stack = header ? header->stackView.lock() : nullptr;
        if (!stack)
            return pictures;
        // Each icon advert is a button holding the advert's picture beside the button's own
        // (unused) image view.
        for (const auto& view : stack->arrangedSubviews()) {
            auto button = std::dynamic_pointer_cast<UIButton>(view);
            if (!button)
                continue;
            for (const auto& subview : button->subviews())
                if (auto picture = std::dynamic_pointer_cast<UIImageView>(subview); picture && picture != button->imageView())
                    pictures.push_back(picture);
        }
        return pictures;
    }

    std::vector<std::shared_ptr<UIImageView>> hotGamePictures() const
    {
        std::vector<std::shared_ptr<UIImageView>> pictures;
        for (const auto& cell : driver->findAll<MMHomeCollectionViewCell>())
            if (auto picture = cell->gameImageView.lock())
                pictures.push_back(picture);
        return pictures;
    }
};

// Tests that a first launch asks the service for the display switches and applies them, and that
// the home screen then shows the service's banners, icon adverts and hot games with the pictures
// the service draws, while nobody is signed in.
TEST_F(LaunchAgainstServiceTests, GuestLaunchAppliesSwitchesAndShowsTheServicesHomeContent)
{
    ASSERT_NO_FATAL_FAILURE(startService());
    ASSERT_TRUE(launch());
    ASSERT_TRUE(waitForSwitches()) << "the display switches did not arrive from the service";

    for (const char* text : { "游戏币", "游戏账号", "点卡", "客服", "热门游戏", "剑影江湖", "梦幻仙途", "星海远征", "龙城传说" })
        EXPECT_TRUE(waitForText(text)) << text;
    // Only the games the service marks hot are on the home screen.
    EXPECT_FALSE(driver->findByText("天空之岛"));
    EXPECT_EQ(driver->findAll<MMHomeCollectionViewCell>().size(), 4u);
    auto carousel = driver->find<MMCarouselView>();
    ASSERT_TRUE(carousel);
    EXPECT_TRUE(waitUntil([&] { return carousel->pageControl->numberOfPages() == 4; }, replyTimeout));

    const auto icons = iconAdvertPictures();
    const auto games = hotGamePictures();
    EXPECT_EQ(icons.size(), 4u);
    EXPECT_EQ(games.size(), 4u);
    auto allPicturesShown = [&] {
        for (const auto* pictures : { &icons, &games })
            for (const auto& picture : *pictures)
                if (!showsServerPicture(*picture))
                    return false;
        return true;
    };
    EXPECT_TRUE(waitUntil(allPicturesShown, replyTimeout)) << "pictures with and without a scheme load from the service";

    EXPECT_FALSE(KSMMApp::shared().isLogin.value());
    EXPECT_EQ(KSMMApp::shared().money.value(), Decimal());
}

// Tests that a login stored by an earlier run (a token the service issued for the RSA-encrypted
// password) is restored at launch, and that after the display switches the Me tab's user
// information request carries it and fills the session with the service's figures, exactly.
TEST_F(LaunchAgainstServiceTests, StoredLoginLoadsTheUsersInformationFromTheService)
{
    ASSERT_NO_FATAL_FAILURE(startService());
    auto token = logIn("demo", "demo123");
    ASSERT_TRUE(token && !token->empty()) << "the service refused the encrypted demo login";
    KSMMApp::shared().token.setValue(*token);
    KSMMApp::shared().userName.setValue("demo");
    // A new run: the session comes back from the keychain and the user defaults alone.
    KSMMApp::resetSharedForTesting();

    ASSERT_TRUE(launch());
    KSMMApp& app = KSMMApp::shared();
    EXPECT_TRUE(app.isLogin.value());
    EXPECT_EQ(app.token.value(), *token);
    ASSERT_TRUE(waitForSwitches());
    // Launch itself does not ask for the user's figures.
    EXPECT_EQ(app.money.value(), Decimal());

    auto meTab = tabButton("我的KS");
    ASSERT_TRUE(meTab);
    ASSERT_TRUE(driver->tap(*meTab));
    ASSERT_TRUE(waitUntil([&] { return app.totalMoney.value() != Decimal(); }, replyTimeout))
        << "the user information did not arrive";
    EXPECT_EQ(app.money.value(), Decimal::parse("1234.50"));
    EXPECT_EQ(app.totalMoney.value(), Decimal::parse("1534.50"));
    EXPECT_EQ(app.deposit.value(), Decimal::parse("300.00"));
    EXPECT_EQ(app.KZuan.value(), 260);
    EXPECT_EQ(app.userName.value(), "demo");
    EXPECT_TRUE(app.onLine.value());
}

// Tests that the buy tab lists every game the service offers: its hot games first, then one
// section per first letter, and that games the home screen leaves out are there too.
TEST_F(LaunchAgainstServiceTests, BuyTabListsTheServicesGames)
{
    ASSERT_NO_FATAL_FAILURE(startService());
    ASSERT_TRUE(launch());
    auto buyTab = tabButton("我要买");
    ASSERT_TRUE(buyTab);
    ASSERT_TRUE(driver->tap(*buyTab));
    auto gameList = driver->find<MMGameNameTableView>();
    ASSERT_TRUE(gameList);
    ASSERT_TRUE(waitUntil([&] { return !gameList->indexs.empty() && gameList->hotRowHeight() > 0; }, replyTimeout));

    EXPECT_EQ(gameList->indexs, (std::vector<std::string> { "J", "L", "M", "Q", "T", "X" }));
    EXPECT_EQ(gameList->sectionIndexTitlesForTableView(*gameList),
        (std::vector<std::string> { "热", "J", "L", "M", "Q", "T", "X" }));
    std::vector<std::string> hotNames;
    for (const auto& cell : driver->findAll<MMSellHotCollectionViewCell>())
        if (auto title = cell->gametitleLabel.lock())
            hotNames.push_back(title->text());
    EXPECT_THAT(hotNames, ::testing::UnorderedElementsAre("剑影江湖", "梦幻仙途", "星海远征", "龙城传说"));
    EXPECT_TRUE(driver->findByText("Q版三国"));
}

// Tests that the customer-service chat opens the service's chat page inside the app, as the
// desktop program does: the page loads without the session's token or signature in its address,
// and nothing goes to the browser.
TEST_F(LaunchAgainstServiceTests, CustomerServiceChatPageLoadsInsideTheApp)
{
    ASSERT_NO_FATAL_FAILURE(startService());
    installCustomerServiceChatPage();
    ASSERT_TRUE(launch());
    ASSERT_TRUE(waitForText("客服"));
    // The icon advert is a button with its title in a label.
    auto chatTitle = driver->findByText("客服");
    ASSERT_TRUE(chatTitle);
    auto chatIcon = std::dynamic_pointer_cast<UIButton>(chatTitle->superview());
    ASSERT_TRUE(chatIcon && driver->tap(*chatIcon));

    std::shared_ptr<CustomerServiceChatViewController> page;
    ASSERT_TRUE(waitUntil([&] { return (page = std::dynamic_pointer_cast<CustomerServiceChatViewController>(topScreen())) != nullptr; }, replyTimeout));
    ASSERT_TRUE(waitForLoadedPage(page->webView)) << "the chat page did not load";
    EXPECT_EQ(page->webView.lock()->stringByEvaluatingJavaScript("document.title"), "在线客服");
    const auto address = page->webView.lock()->request()->url()->absoluteString();
    EXPECT_EQ(address.find("token="), std::string::npos) << address;
    EXPECT_EQ(address.find("signature="), std::string::npos) << address;
    EXPECT_NE(address.find("/chat?siteId="), std::string::npos) << address;
    EXPECT_TRUE(UIApplication::shared().openedURLs().empty());
    setCustomerServiceChatScreenMaker({});
}

// Tests the home banner of the video memberships: it opens the recharge centre on its video page,
// whose first page lists ten products of distinct names with the pictures the service draws.
TEST_F(LaunchAgainstServiceTests, VideoBannerOpensTheVideoMemberships)
{
    ASSERT_NO_FATAL_FAILURE(startServiceAsDemoUser());
    ASSERT_TRUE(launch());
    auto carousel = driver->find<MMCarouselView>();
    ASSERT_TRUE(carousel);
    ASSERT_TRUE(waitUntil([&] { return carousel->pageControl->numberOfPages() == 4; }, replyTimeout));
    auto delegate = carousel->delegate.lock();
    ASSERT_TRUE(delegate);
    delegate->carouselViewDidSelectItemAtIndexPath(*carousel, 3);
    auto centre = waitForScreen<MMReaCenterViewController>();
    ASSERT_TRUE(centre) << "the banner did not open the recharge centre";
    EXPECT_EQ(centre->index, MMReaCenterViewController::videoPage);
    driver->layout();
    ASSERT_TRUE(waitUntil([&] {
        driver->layout();
        return centre->videoVC && centre->videoVC->tableView;
    }, replyTimeout)) << "no video page";
    auto& table = *centre->videoVC->tableView;
    ASSERT_TRUE(waitUntil([&] { return table.data.value().count() == 10; }, replyTimeout));
    std::set<std::string> titles;
    for (const JSON& row : table.data.value().arrayValue())
        titles.insert(row["title"].stringValue());
    EXPECT_EQ(titles.size(), 10u);
    driver->layout();
    const auto cells = table.visibleCells();
    ASSERT_FALSE(cells.empty());
    EXPECT_TRUE(waitUntil([&] {
        for (const auto& cell : cells) {
            auto row = std::dynamic_pointer_cast<MMVideoTableViewCell>(cell);
            if (!row || !showsServerPicture(*row->iconImageView.lock()))
                return false;
        }
        return true;
    }, replyTimeout)) << "the products' pictures did not load";
}

} // namespace
