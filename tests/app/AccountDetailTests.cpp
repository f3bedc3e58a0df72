#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Class/Buy/MMAccountDetailContentView.h"
#include "app/Class/Buy/MMAccountDetailFooterView.h"
#include "app/Class/Buy/MMAccountDetailViewController.h"
#include "app/Class/Buy/MMTagsCollectionView.h"
#include "app/Class/Buy/MMTagsCollectionViewCell.h"
#include "app/Class/Buy/MMTagsListView.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/GuestFavorites.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMNoDataView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/app/ProductDetailTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class AccountDetailTests : public ProductDetailTestCase {
protected:
    void SetUp() override
    {
        ProductDetailTestCase::SetUp();
        routeData(commodityInfoPath, accountRecord());
        routeData(favoritePath, JSON::null());
        routeData(unfavoritePath, JSON::null());
    }

    static JSON accountRecord(int isFavorite = 0)
    {
        JSON record = goodsRecord("ZH9");
        record.set("title", "60级法师 全套史诗装备");
        record.set("optionList",
            JSON::array({ JSON::object({ { "itemId", "61" }, { "optionValue", "2" }, { "optionName", "法师" } }),
                JSON::object({ { "itemId", "62" }, { "optionValue", "2" }, { "optionName", "60级以上" } }) }));
        record.set("isFavorite", isFavorite);
        return record;
    }

    std::shared_ptr<MMAccountDetailViewController> openAccount(const std::string& number = "ZH9")
    {
        auto detail = std::make_shared<MMAccountDetailViewController>();
        detail->viewModel->commodityNo.setValue(number);
        openDetail(detail);
        return detail;
    }

    static MMAccountDetailContentView& content(const MMAccountDetailViewController& detail) { return *detail.contentView; }
    static std::shared_ptr<UIButton> favoriteButton(const MMAccountDetailViewController& detail)
    {
        return detail.footerView->linkeButton.lock();
    }
    static std::string favoriteTitle(const MMAccountDetailViewController& detail)
    {
        return favoriteButton(detail)->titleForState(UIControlState::Normal).value_or("");
    }
    static std::string text(const std::weak_ptr<UILabel>& label) { return label.lock()->text(); }

    void reappear(MMAccountDetailViewController& detail)
    {
        const std::size_t before = server.requestsTo(commodityInfoPath).size();
        detail.viewWillAppear(false);
        waitForRequests(commodityInfoPath, before + 1);
        settleReplies();
    }

    // Taps the favourite button once the toast of the previous tap is gone.
    void tapFavorite(const MMAccountDetailViewController& detail)
    {
        advance(2);
        tapButton(favoriteButton(detail));
    }
};

} // namespace

// Tests the main path: the record request for the opener's number, then the record on screen:
// the picture carousel with its count, the title and number, the option tags on grey chips with the
// tag list's height handed to its constraint, the description, the area, the guarantee items and
// the price; the favourite reads "收藏" before and after a record that is no favourite.
TEST_F(AccountDetailTests, ShowsTheRecord)
{
    auto detail = std::make_shared<MMAccountDetailViewController>();
    detail->viewModel->commodityNo.setValue("ZH9");
    detail->loadViewIfNeeded();
    EXPECT_EQ(favoriteTitle(*detail), "收藏");
    EXPECT_EQ(favoriteButton(*detail)->imageForState(UIControlState::Normal), UIImage::named("p-nolike"));
    openDetail(detail);

    EXPECT_EQ(requestedNumbers(), std::vector<std::string> { "ZH9" });
    EXPECT_EQ(detail->title(), "商品详情");
    auto& view = content(*detail);
    EXPECT_EQ(view.carouseView.lock()->pageControl->numberOfPages(), 3);
    EXPECT_EQ(text(view.carouseTitleLabel), "点击查看(共3张图片)");
    EXPECT_EQ(view.carrouseHeight.lock()->priority(), 250);
    EXPECT_EQ(text(view.notitleLabel), "60级法师 全套史诗装备");
    EXPECT_EQ(view.commNoButton.lock()->titleForState(UIControlState::Normal), "ZH9");
    EXPECT_EQ(text(view.descriptLabel), "在线秒发");
    EXPECT_TRUE(view.lookButtton.lock()->isHidden());
    EXPECT_EQ(text(view.areaLabel), "电信一区/一区1服");
    EXPECT_EQ(view.tagListView.lock()->subviews().size(), 2u);
    EXPECT_EQ(text(detail->footerView->moneyLabel), "¥12.50");
    EXPECT_EQ(favoriteTitle(*detail), "收藏");

    driver->layout();
    auto tags = view.filterView.lock();
    const auto chips = driver->findAll<MMTagsCollectionViewCell>();
    std::set<std::string> chipTexts;
    for (const auto& chip : chips) {
        chipTexts.insert(chip->titleLabel->text());
        EXPECT_EQ(chip->backgroundColor(), kBackgroundGrayColor());
    }
    EXPECT_EQ(chipTexts, (std::set<std::string> { "法师", "60级以上" }));
    EXPECT_GT(view.filterViewHeight.lock()->constant(), 0);
    EXPECT_EQ(view.filterViewHeight.lock()->constant(), tags->collectionView->contentSize().height);
    EXPECT_EQ(detail->scrollView->contentSize().height, view.frame().size.height);
}

// Tests that the bottom bar's price shows exactly: 999999.99 stays 999999.99 (a 32-bit float would
// show 1000000.00), and a numeric text reads the same.
TEST_F(AccountDetailTests, PriceShowsExactly)
{
    routeData(commodityInfoPath, accountRecord().set("price", 999999.99));
    auto detail = openAccount();
    EXPECT_EQ(text(detail->footerView->moneyLabel), "¥999999.99");
    routeData(commodityInfoPath, accountRecord().set("price", "1234567.89"));
    reappear(*detail);
    EXPECT_EQ(text(detail->footerView->moneyLabel), "¥1234567.89");
}

// Tests a record without pictures, then one with them again on the same screen: the count line
// hides and the carousel collapses (priority 999) and empties, and both come back.
TEST_F(AccountDetailTests, PicturesComeAndGoWithTheRecord)
{
    JSON bare = accountRecord();
    bare.set("imgList", JSON::array());
    routeData(commodityInfoPath, bare);
    auto detail = openAccount();
    auto& view = content(*detail);
    EXPECT_TRUE(view.carouseTitleLabel.lock()->isHidden());
    EXPECT_EQ(view.carrouseHeight.lock()->priority(), 999);
    EXPECT_EQ(view.carouseView.lock()->pageControl->numberOfPages(), 0);
    driver->layout();
    EXPECT_EQ(view.carouseView.lock()->frame().size.height, 0);

    routeData(commodityInfoPath, accountRecord());
    reappear(*detail);
    EXPECT_FALSE(view.carouseTitleLabel.lock()->isHidden());
    EXPECT_EQ(view.carrouseHeight.lock()->priority(), 250);
    driver->layout();
    EXPECT_GT(view.carouseView.lock()->frame().size.height, 200);
}

// Tests the product number's copy: a tap puts the number on the pasteboard and says "商品编号已复制";
// an empty number copies nothing and says nothing.
TEST_F(AccountDetailTests, TappingTheNumberCopiesIt)
{
    auto detail = openAccount();
    UIPasteboard::general().setString("before");
    tapButton(content(*detail).commNoButton.lock());
    EXPECT_EQ(UIPasteboard::general().string(), "ZH9");
    EXPECT_EQ(toast(), "商品编号已复制");

    advance(2);
    UIPasteboard::general().setString("before");
    auto button = content(*detail).commNoButton.lock();
    button->setTitle("", UIControlState::Normal);
    content(*detail).buttonClick(*button);
    pump();
    EXPECT_EQ(UIPasteboard::general().string(), "before");
    EXPECT_EQ(toast(), "");
}

// Tests a user's favourite: the state comes from the record; a tap on "已收藏" removes it on the
// server with the number and type 1 both in the query and the form (the number percent-encoded), a
// tap on "收藏" adds it; a failed request keeps the state.
TEST_F(AccountDetailTests, UserFavoriteFollowsTheServer)
{
    logIn();
    routeData(commodityInfoPath, accountRecord(1));
    auto detail = openAccount();
    EXPECT_EQ(favoriteTitle(*detail), "已收藏");
    EXPECT_EQ(favoriteButton(*detail)->imageForState(UIControlState::Normal), UIImage::named("p-like"));
    EXPECT_EQ(favoriteButton(*detail)->titleColorForState(UIControlState::Normal), kThemeBlueColor());

    detail->viewModel->commodityNo.setValue("ZH 9&a=b");
    tapFavorite(*detail);
    const auto removals = server.requestsTo(unfavoritePath);
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].rawQuery, "CommodityNo=ZH%209%26a%3Db&type=1");
    EXPECT_EQ(removals[0].formValue("CommodityNo"), "ZH 9&a=b");
    EXPECT_EQ(removals[0].formValue("type"), "1");
    EXPECT_EQ(favoriteTitle(*detail), "收藏");
    EXPECT_EQ(toast(), "请求成功");

    tapFavorite(*detail);
    ASSERT_EQ(server.requestsTo(favoritePath).size(), 1u);
    EXPECT_EQ(server.requestsTo(favoritePath)[0].formValue("CommodityNo"), "ZH 9&a=b");
    EXPECT_EQ(favoriteTitle(*detail), "已收藏");

    routeFailure(unfavoritePath, "操作失败");
    tapFavorite(*detail);
    EXPECT_EQ(toast(), "操作失败");
    EXPECT_EQ(favoriteTitle(*detail), "已收藏");
}

// Tests a guest's favourite: the state follows the guest favourites, not the record; a tap adds and
// a second removes, each saying so; with 20 favourites stored the guest reads "请先登录" and 0.35
// seconds later sees the login screen, after which the favourite is added on the server; leaving
// the login screen says "请登录,之后收藏".
TEST_F(AccountDetailTests, GuestFavoriteUsesTheGuestList)
{
    routeData(commodityInfoPath, accountRecord(1));
    auto detail = openAccount();
    EXPECT_EQ(favoriteTitle(*detail), "收藏");

    tapFavorite(*detail);
    EXPECT_EQ(toast(), "收藏成功");
    EXPECT_TRUE(isGuestFavorite("ZH9"));
    EXPECT_EQ(favoriteTitle(*detail), "已收藏");
    tapFavorite(*detail);
    EXPECT_EQ(toast(), "取消收藏成功");
    EXPECT_FALSE(isGuestFavorite("ZH9"));
    EXPECT_EQ(favoriteTitle(*detail), "收藏");

    for (int index = 0; index < 20; ++index)
        toggleGuestFavorite("F" + std::to_string(index));
    tapFavorite(*detail);
    EXPECT_EQ(toast(), "请先登录");
    const auto stack = navigationStack();
    advance(0.3);
    EXPECT_EQ(navigationStack(), stack);
    advance(1);
    ASSERT_TRUE(leaveLoginScreen());
    EXPECT_EQ(toast(), "请登录,之后收藏");

    tapFavorite(*detail);
    advance(0.4);
    ASSERT_TRUE(logInOnLoginScreen());
    ASSERT_TRUE(waitForRequests(favoritePath, 1));
    settleReplies();
    EXPECT_EQ(favoriteTitle(*detail), "已收藏");
    EXPECT_FALSE(isGuestFavorite("ZH9"));
}

// Tests buying an account: the account order form for the record's number; a guest logs in first
// (and the record is fetched again) or reads "请登录".
TEST_F(AccountDetailTests, BuyOpensTheAccountOrderForm)
{
    auto detail = openAccount();
    tapButton(detail->footerView->buyButton.lock());
    ASSERT_TRUE(leaveLoginScreen());
    EXPECT_EQ(toast(), "请登录");

    advance(2);
    tapButton(detail->footerView->buyButton.lock());
    const std::size_t fetches = server.requestsTo(commodityInfoPath).size();
    ASSERT_TRUE(logInOnLoginScreen());
    EXPECT_TRUE(webPagePath().ends_with("/app/newCreateAccountOrder.aspx?ID=ZH9")) << webPagePath();
    EXPECT_GE(server.requestsTo(commodityInfoPath).size(), fetches + 2);
    EXPECT_TRUE(logged("KS630_Product_Detail_Buy"));
}

// Tests the states around a load: before any record buying is refused with "获取商品信息失败",
// while the favourite works on the opener's number (a guest's list, then a user's server
// favourites); a failed load shows the empty state without a button, and a tap on its content
// loads again; a record that cannot be bought shows the banner with its status, its price still set.
TEST_F(AccountDetailTests, EmptyStateAndNotBuyableBanner)
{
    server.route(commodityInfoPath, StubReply::json(CanonicalReplies::okEnvelope(accountRecord())).after(60));
    auto waiting = openAccount("ZH7");
    hideLoading(*waiting->view());
    tapButton(waiting->footerView->buyButton.lock());
    EXPECT_EQ(toast(), "获取商品信息失败");
    EXPECT_TRUE(webPagePath().empty());
    advance(2);
    tapButton(favoriteButton(*waiting));
    EXPECT_EQ(toast(), "收藏成功");
    EXPECT_TRUE(isGuestFavorite("ZH7"));
    EXPECT_EQ(favoriteTitle(*waiting), "已收藏");

    logIn();
    waiting = openAccount("ZH8");
    hideLoading(*waiting->view());
    tapButton(favoriteButton(*waiting));
    ASSERT_TRUE(waitForRequests(favoritePath, 1));
    settleReplies();
    EXPECT_EQ(server.requestsTo(favoritePath)[0].formValue("CommodityNo"), "ZH8");
    EXPECT_EQ(favoriteTitle(*waiting), "已收藏");
    advance(2);

    routeFailure(commodityInfoPath, "商品不存在");
    auto detail = openAccount();
    ASSERT_FALSE(detail->nodataView->isHidden());
    EXPECT_TRUE(detail->nodataView->button->isHidden());
    EXPECT_EQ(toast(), "商品不存在");

    JSON sold = accountRecord();
    sold.set("canBuy", false);
    sold.set("statusInfo", "交易中");
    routeData(commodityInfoPath, sold);
    advance(2);
    driver->layout();
    ASSERT_TRUE(driver->tap(*detail->nodataView->backView));
    settleReplies();
    EXPECT_TRUE(detail->nodataView->isHidden());
    EXPECT_FALSE(detail->noBuy->isHidden());
    EXPECT_EQ(detail->noBuyTitle->text(), "交易中");
    EXPECT_TRUE(detail->footerView->isHidden());
    EXPECT_EQ(text(detail->footerView->moneyLabel), "¥12.50");
}
