#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Class/Alert/MMProductAreaView.h"
#include "app/Class/Alert/MMProductAreaWindow.h"
#include "app/Class/Alert/MMProductImageListWindow.h"
#include "app/Class/Alert/MMProductXYView.h"
#include "app/Class/Alert/MMProductXYWindow.h"
#include "app/Class/Buy/Car/Controller/MMCarViewController.h"
#include "app/Class/Buy/MMProductDetailContentView.h"
#include "app/Class/Buy/MMProductDetailFooterView.h"
#include "app/Class/Buy/MMProductDetailScrollView.h"
#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Expand/MMCarouselView.h"
#include "app/Expand/MMNoDataView.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/app/ProductDetailTestCase.h"
#include "tests/support/CanonicalReplies.h"
#include "app/Expand/HUDHelpers.h"

namespace {

class GoodsDetailTests : public ProductDetailTestCase {
protected:
    std::shared_ptr<MMProductDetailViewController> openGoods(const std::string& number = "CN7")
    {
        auto detail = std::make_shared<MMProductDetailViewController>();
        detail->viewModel->commodityNo.setValue(number);
        openDetail(detail);
        return detail;
    }

    static MMProductDetailContentView& content(const MMProductDetailViewController& detail)
    {
        return *detail.scrollView->contentView;
    }
    static MMProductDetailFooterView& footer(const MMProductDetailViewController& detail) { return *detail.footerView; }

    static std::string text(const std::weak_ptr<UILabel>& label) { return label.lock()->text(); }
    static bool hidden(const std::weak_ptr<UIView>& view) { return view.lock()->isHidden(); }
    static float priority(const std::weak_ptr<NSLayoutConstraint>& constraint) { return constraint.lock()->priority(); }

    // The bottom priorities: description, area list, product information.
    static std::vector<float> bottomPriorities(const MMProductDetailContentView& view)
    {
        return { priority(view.descBottomConstraint), priority(view.areaListBottomConstraint),
            priority(view.productInfoBottomConstraint) };
    }

    // Answers the next record requests with these records, in turn.
    void routeRecords(std::vector<JSON> records)
    {
        auto remaining = std::make_shared<std::vector<JSON>>(std::move(records));
        server.route(commodityInfoPath, [remaining](const RecordedRequest&) {
            JSON record = remaining->front();
            if (remaining->size() > 1)
                remaining->erase(remaining->begin());
            return StubReply::json(CanonicalReplies::okEnvelope(record));
        });
    }

    // Shows a new record as the next appearance would.
    void reappear(MMProductDetailViewController& detail)
    {
        const std::size_t before = server.requestsTo(commodityInfoPath).size();
        detail.viewWillAppear(false);
        waitForRequests(commodityInfoPath, before + 1);
        settleReplies();
    }
};

} // namespace

// Tests the main path: the request carries the opener's number, and the record fills the screen:
// texts, the gallery with its three pictures and count line, the guarantee badges, the credit icons
// standing right to left 15 points apart, the points-buy area at 80 points and the cart badge.
TEST_F(GoodsDetailTests, ShowsTheRecord)
{
    auto detail = openGoods("CN7");
    EXPECT_EQ(requestedNumbers(), std::vector<std::string> { "CN7" });
    EXPECT_EQ(detail->title(), "商品详情");
    auto& view = content(*detail);
    EXPECT_EQ(text(view.priceLabel), "12.50元");
    EXPECT_EQ(text(view.stockLabel), "8件");
    EXPECT_EQ(text(view.selTradeScaleLabel), "1元=100金");
    EXPECT_EQ(text(view.productType), "游戏币");
    EXPECT_EQ(text(view.areaAndServiceLabel), "电信一区/一区1服");
    EXPECT_FALSE(hidden(view.titleBackView));
    EXPECT_TRUE(hidden(view.scaleBackView));
    EXPECT_EQ(view.scaleHeight.lock()->constant(), 0.5);
    EXPECT_EQ(view.notitleLabel.lock()->attributedText()->string(), "一区1服 金币一千万");
    EXPECT_EQ(view.carouseView.lock()->pageControl->numberOfPages(), 3);
    EXPECT_EQ(text(view.carouseTitleLabel), "点击查看(共3张图片)");
    EXPECT_FALSE(hidden(view.carouseTitleLabel));
    EXPECT_EQ(view.tagListView.lock()->subviews().size(), 2u);
    EXPECT_TRUE(driver->findByText("担保"));
    EXPECT_TRUE(driver->findByText("包赔"));

    driver->layout();
    const auto icons = view.信誉背景.lock()->subviews();
    ASSERT_EQ(icons.size(), 2u);
    const CGFloat right = view.信誉背景.lock()->bounds().width();
    EXPECT_EQ(icons[0]->frame(), (CGRect { right - 14, 0, 14, 14 }));
    EXPECT_EQ(icons[1]->frame(), (CGRect { right - 29, 0, 14, 14 }));

    EXPECT_EQ(text(footer(*detail).kzuanNumberLabel), "1200");
    EXPECT_FALSE(hidden(footer(*detail).kzuanBackView));
    EXPECT_EQ(footer(*detail).kzuanBackViewWidth.lock()->constant(), 80);
    EXPECT_FALSE(hidden(footer(*detail).redAlertBackView));
    EXPECT_EQ(text(footer(*detail).redAlertLabel), "3");
    EXPECT_FALSE(detail->footerView->isHidden());
    EXPECT_TRUE(detail->noBuy->isHidden());
    EXPECT_TRUE(detail->nodataView->isHidden());
    EXPECT_FALSE(visibleLoadingText());
}

// Tests the record read with its defaults: a successful reply without data is a record whose keys
// all read empty, so the screen shows 0.00元, "件" alone, the plain layout without areas or
// description, no points price, no badge, and the not-buyable banner with an empty text.
TEST_F(GoodsDetailTests, RecordWithoutDataReadsAsDefaults)
{
    server.route(commodityInfoPath, StubReply::json(CanonicalReplies::okEnvelope()));
    auto detail = openGoods();
    auto& view = content(*detail);
    EXPECT_EQ(text(view.priceLabel), "0.00元");
    EXPECT_EQ(text(view.stockLabel), "件");
    EXPECT_TRUE(hidden(view.titleBackView));
    EXPECT_TRUE(hidden(view.areaListBackView));
    EXPECT_TRUE(hidden(view.descriptBackView));
    EXPECT_EQ(bottomPriorities(view), (std::vector<float> { 250, 250, 750 }));
    EXPECT_TRUE(hidden(footer(*detail).kzuanBackView));
    EXPECT_EQ(footer(*detail).kzuanBackViewWidth.lock()->constant(), 0);
    EXPECT_TRUE(hidden(footer(*detail).redAlertBackView));
    EXPECT_FALSE(detail->noBuy->isHidden());
    EXPECT_EQ(detail->noBuyTitle->text(), "");
    EXPECT_TRUE(detail->footerView->isHidden());
}

// Tests that the price shows exactly, as the list shows it: large prices that a 32-bit float would
// round (999999.99 to 1000000.00, 1234567.89 to 1234567.88), numbers and numeric texts alike.
TEST_F(GoodsDetailTests, PriceShowsExactly)
{
    const std::vector<std::pair<JSON, std::string>> cases {
        { JSON(999999.99), "999999.99元" },
        { JSON(1234567.89), "1234567.89元" },
        { JSON("300000.01"), "300000.01元" },
        { JSON(0.005), "0.01元" },
    };
    std::vector<JSON> records;
    for (const auto& [price, shown] : cases)
        records.push_back(goodsRecord().set("price", price));
    routeRecords(records);
    auto detail = openGoods();
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(cases[index].second);
        if (index > 0)
            reappear(*detail);
        EXPECT_EQ(text(content(*detail).priceLabel), cases[index].second);
    }
}

// Tests the layouts one after another on one screen, as a successor number or a reload would show
// them: every record sets every row again, so nothing of the previous record's shape stays (the
// plain title, the unit row, the picture count, the area row and the description come back).
TEST_F(GoodsDetailTests, EachRecordResetsTheLayout)
{
    JSON plain = goodsRecord();
    plain.set("inputType", false);
    JSON galleryWithoutPictures = goodsRecord();
    galleryWithoutPictures.set("imgList", JSON::array());
    galleryWithoutPictures.set("unionServerList", "");
    galleryWithoutPictures.set("commodityRemark", "");
    JSON onlyAreas = goodsRecord();
    onlyAreas.set("commodityRemark", "");
    routeRecords({ plain, galleryWithoutPictures, goodsRecord(), onlyAreas, plain });
    auto detail = openGoods();
    auto& view = content(*detail);

    EXPECT_TRUE(hidden(view.titleBackView));
    EXPECT_FALSE(hidden(view.titleLabel));
    EXPECT_EQ(text(view.titleLabel), "一区1服 金币一千万");
    EXPECT_EQ(text(view.scaleLabel), "万金");
    EXPECT_FALSE(hidden(view.scaleBackView));
    EXPECT_EQ(priority(view.titleLabelBottom), 750);
    EXPECT_EQ(priority(view.notitleLabelBotton), 250);
    EXPECT_EQ(view.carouseView.lock()->pageControl->numberOfPages(), 0);

    reappear(*detail);
    EXPECT_FALSE(hidden(view.titleBackView));
    EXPECT_TRUE(hidden(view.titleLabel));
    EXPECT_TRUE(hidden(view.carouseTitleLabel));
    EXPECT_EQ(priority(view.carouseWidth), 999);
    EXPECT_TRUE(hidden(view.areaListBackView));
    EXPECT_EQ(view.areaBackHeihgt.lock()->constant(), 0.5);
    EXPECT_TRUE(hidden(view.descriptBackView));
    EXPECT_EQ(bottomPriorities(view), (std::vector<float> { 250, 250, 750 }));

    reappear(*detail);
    EXPECT_FALSE(hidden(view.carouseTitleLabel));
    EXPECT_EQ(priority(view.carouseWidth), 250);
    EXPECT_FALSE(hidden(view.areaListBackView));
    EXPECT_EQ(view.areaBackHeihgt.lock()->constant(), MMProductDetailContentView::areaRowHeight);
    EXPECT_FALSE(hidden(view.descriptBackView));
    EXPECT_EQ(bottomPriorities(view), (std::vector<float> { 750, 250, 250 }));

    reappear(*detail);
    EXPECT_EQ(bottomPriorities(view), (std::vector<float> { 250, 750, 250 }));

    reappear(*detail);
    EXPECT_EQ(view.scaleHeight.lock()->constant(), MMProductDetailContentView::scaleRowHeight);
    EXPECT_FALSE(hidden(view.scaleBackView));

    // The content's height follows the rows that show, and the scroll view's content size with it.
    driver->layout();
    EXPECT_EQ(detail->scrollView->contentSize().height, view.frame().size.height);
    EXPECT_GT(view.frame().size.height, 300);
}

// Tests the area line: a line that fits hides the arrow and keeps the area button disabled; a
// longer one shows the arrow, and the button opens the area window with one row per area under the
// record's title, which the view model keeps until it closes.
TEST_F(GoodsDetailTests, LongAreaLineOpensTheAreaWindow)
{
    auto detail = openGoods();
    auto& view = content(*detail);
    EXPECT_TRUE(hidden(view.pushImageView));
    EXPECT_FALSE(view.showAreaListButton.lock()->isEnabled());

    JSON many = goodsRecord();
    many.set("unionServerList", "【电信一区】【电信二区】【电信三区】【网通一区】【网通二区】【网通三区】【双线一区】");
    routeRecords({ many });
    reappear(*detail);
    EXPECT_FALSE(hidden(view.pushImageView));
    ASSERT_TRUE(view.showAreaListButton.lock()->isEnabled());

    tapButton(view.showAreaListButton.lock());
    auto window = detail->viewModel->areaWindow;
    ASSERT_TRUE(window);
    EXPECT_EQ(window->areaView->titleLabel.lock()->text(), "跨区交易");
    EXPECT_EQ(window->areaView->data.count(), 7u);
    EXPECT_EQ(window->areaView->data[6].stringValue(), "双线一区");
    window->cancel();
    EXPECT_FALSE(detail->viewModel->areaWindow);
}

// Tests the description: a short one leaves the expand button hidden; a long one shows it and two
// lines until it is tapped, then every line, and two again after a second tap.
TEST_F(GoodsDetailTests, LongDescriptionExpandsAndCollapses)
{
    auto detail = openGoods();
    auto& view = content(*detail);
    EXPECT_TRUE(hidden(view.lookButtton));
    EXPECT_EQ(view.descriptLabel.lock()->numberOfLines(), 2);

    JSON long_ = goodsRecord();
    long_.set("commodityRemark", std::string(300, 'x') + "，当面交易，在线秒发，诚信卖家，欢迎来购买，本店所有商品均为手工打造，安全可靠。");
    routeRecords({ long_ });
    reappear(*detail);
    ASSERT_FALSE(hidden(view.lookButtton));
    EXPECT_EQ(view.descriptLabel.lock()->numberOfLines(), 2);
    tapButton(view.lookButtton.lock());
    EXPECT_TRUE(view.lookButtton.lock()->isSelected());
    EXPECT_EQ(view.descriptLabel.lock()->numberOfLines(), 0);
    tapButton(view.lookButtton.lock());
    EXPECT_EQ(view.descriptLabel.lock()->numberOfLines(), 2);
}

// Tests the buying state: a record that cannot be bought and names no other listing shows the grey
// banner with its status in place of the bottom bar (the content still shows); the next buyable
// record brings the bar back.
TEST_F(GoodsDetailTests, NotBuyableRecordShowsTheBanner)
{
    JSON sold = goodsRecord();
    sold.set("canBuy", false);
    sold.set("statusInfo", "商品已售出");
    routeRecords({ sold, goodsRecord() });
    auto detail = openGoods();
    EXPECT_FALSE(detail->noBuy->isHidden());
    EXPECT_EQ(detail->noBuyTitle->text(), "商品已售出");
    EXPECT_TRUE(detail->footerView->isHidden());
    EXPECT_EQ(text(content(*detail).priceLabel), "12.50元");
    driver->layout();
    EXPECT_EQ(detail->noBuy->frame(), (CGRect { 0, detail->view()->bounds().height() - 45, 375, 45 }));

    reappear(*detail);
    EXPECT_TRUE(detail->noBuy->isHidden());
    EXPECT_FALSE(detail->footerView->isHidden());
}

// Tests a listing replaced by another: the screen loads the successor number at once without
// showing the banner; a chain that comes back to a number already loaded, or one that never ends,
// stops (after five successors) and shows the record as not buyable instead of loading forever.
TEST_F(GoodsDetailTests, SuccessorNumbersAreFollowedAndTheChainIsBounded)
{
    const auto replaced = [](const std::string& number, const std::string& successor) {
        JSON record = goodsRecord(number);
        record.set("canBuy", false);
        record.set("NewCommodityNo", successor);
        record.set("statusInfo", "商品已下架");
        return record;
    };
    routeRecords({ replaced("A", "B"), goodsRecord("B") });
    auto detail = openGoods("A");
    settleReplies();
    EXPECT_EQ(requestedNumbers(), (std::vector<std::string> { "A", "B" }));
    EXPECT_EQ(detail->viewModel->commodityNo.value(), "B");
    EXPECT_TRUE(detail->noBuy->isHidden());

    server.clearRequests();
    routeRecords({ replaced("B", "C"), replaced("C", "B") });
    reappear(*detail);
    settleReplies();
    EXPECT_EQ(requestedNumbers(), (std::vector<std::string> { "B", "C" }));
    EXPECT_FALSE(detail->noBuy->isHidden());
    EXPECT_EQ(detail->noBuyTitle->text(), "商品已下架");

    server.clearRequests();
    auto next = std::make_shared<int>(0);
    server.route(commodityInfoPath, [next](const RecordedRequest&) {
        JSON record = goodsRecord();
        record.set("canBuy", false);
        record.set("NewCommodityNo", "N" + std::to_string(++*next));
        return StubReply::json(CanonicalReplies::okEnvelope(record));
    });
    reappear(*detail);
    for (int turn = 0; turn < 5; ++turn)
        settleReplies();
    EXPECT_EQ(requestedNumbers(), (std::vector<std::string> { "C", "N1", "N2", "N3", "N4", "N5" }));
    EXPECT_FALSE(detail->noBuy->isHidden());
}

// Tests the cart badge for the counts a record or a cart reply may carry.
TEST_F(GoodsDetailTests, CartBadgeFollowsTheCount)
{
    auto detail = openGoods();
    auto& bar = footer(*detail);
    const std::vector<std::pair<JSON, std::optional<std::string>>> cases = {
        { JSON::object({ { "cartCount", 0 } }), std::nullopt },
        { JSON::object(), std::nullopt },
        { JSON::object({ { "cartCount", -2 } }), std::nullopt },
        { JSON::object({ { "cartCount", 1 } }), "1" },
        { JSON::object({ { "cartCount", "12" } }), "12" },
        { JSON(""), std::nullopt },
    };
    for (const auto& [data, badge] : cases) {
        detail->viewModel->showCartCount(data);
        EXPECT_EQ(hidden(bar.redAlertBackView), !badge) << data.dump();
        if (badge) {
            EXPECT_EQ(text(bar.redAlertLabel), *badge) << data.dump();
        }
    }
}

// Tests add to cart for a user: one of the record's goods for the record's server, the server's
// message and the new count on the badge; a refused change (-200006) still brings the count from
// its data, and one without data only says why.
TEST_F(GoodsDetailTests, AddToCartShowsTheNewCount)
{
    logIn();
    auto detail = openGoods();
    routeData(cartPath, JSON::object({ { "cartCount", 4 }, { "choicenumber", 1 }, { "number", 8 } }));
    tapButton(footer(*detail).addCarButton.lock());
    const auto requests = server.requestsTo(cartPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].formValue("serverid"), "10101");
    EXPECT_EQ(requests[0].formValue("commodityno"), "CN7");
    EXPECT_EQ(requests[0].formValue("commoditynumber"), "1");
    EXPECT_EQ(requests[0].formValue("token"), "token-demo");
    EXPECT_EQ(toast(), "请求成功");
    EXPECT_EQ(text(footer(*detail).redAlertLabel), "4");
    EXPECT_TRUE(logged("KS630_Product_Detail_Add_Car"));

    advance(2);
    JSON refused = CanonicalReplies::failureEnvelope(-200006, "已超过可购买数量");
    refused.set("data", JSON::object({ { "cartCount", 9 } }));
    server.route(cartPath, StubReply::json(refused));
    tapButton(footer(*detail).addCarButton.lock());
    EXPECT_EQ(toast(), "已超过可购买数量");
    EXPECT_EQ(text(footer(*detail).redAlertLabel), "9");

    advance(2);
    server.route(cartPath, StubReply::json(CanonicalReplies::failureEnvelope(-200006, "购物车已满")));
    tapButton(footer(*detail).addCarButton.lock());
    EXPECT_EQ(toast(), "购物车已满");
    EXPECT_EQ(text(footer(*detail).redAlertLabel), "9");
    EXPECT_FALSE(visibleLoadingText());
}

// Tests add to cart for a guest: the login screen first; a login adds at once, leaving it says
// "请登录" and sends nothing.
TEST_F(GoodsDetailTests, AddToCartAsksAGuestToLogIn)
{
    auto detail = openGoods();
    routeData(cartPath, JSON::object({ { "cartCount", 1 } }));
    tapButton(footer(*detail).addCarButton.lock());
    ASSERT_TRUE(leaveLoginScreen());
    EXPECT_EQ(toast(), "请登录");
    EXPECT_TRUE(server.requestsTo(cartPath).empty());

    advance(2);
    tapButton(footer(*detail).addCarButton.lock());
    ASSERT_TRUE(logInOnLoginScreen());
    ASSERT_TRUE(waitForRequests(cartPath, 1));
    settleReplies();
    EXPECT_EQ(server.requestsTo(cartPath)[0].formValue("commodityno"), "CN7");
}

// Tests that before any record has arrived the cart, add to cart and both buy buttons are refused
// with "获取商品信息失败" and send nothing, while their taps are still counted.
TEST_F(GoodsDetailTests, ActionsBeforeTheRecordAreRefused)
{
    logIn();
    server.route(commodityInfoPath, StubReply::json(CanonicalReplies::okEnvelope(goodsRecord())).after(60));
    auto detail = std::make_shared<MMProductDetailViewController>();
    detail->viewModel->commodityNo.setValue("CN7");
    openDetail(detail);
    const auto stack = navigationStack();
    for (const auto& button : { footer(*detail).goShopCarButton.lock(), footer(*detail).addCarButton.lock(),
             footer(*detail).buyButton.lock(), footer(*detail).kzuanBuyButton.lock() }) {
        hideLoading(*detail->view());
        tapButton(button);
        EXPECT_EQ(toast(), "获取商品信息失败");
        advance(2);
    }
    EXPECT_EQ(navigationStack(), stack);
    EXPECT_TRUE(server.requestsTo(cartPath).empty());
    EXPECT_TRUE(logged("KS630_Product_Detail_Go_Car"));
    EXPECT_TRUE(logged("KS630_Product_Detail_Buy"));
    EXPECT_TRUE(logged("KS630_Product_Detail_KZuan"));
}

// Tests buying: the buy and the points-buy buttons open the same single-goods order form for the
// record's number, percent-encoded, titled "填写订单信息"; a guest logs in first and the record is
// fetched again; a guest who leaves the login screen reads "请登录".
TEST_F(GoodsDetailTests, BuyOpensTheOrderForm)
{
    routeData(commodityInfoPath, goodsRecord("CN 7&x=1"));
    auto detail = openGoods("CN 7&x=1");
    tapButton(footer(*detail).buyButton.lock());
    ASSERT_TRUE(leaveLoginScreen());
    EXPECT_EQ(toast(), "请登录");

    advance(2);
    tapButton(footer(*detail).buyButton.lock());
    const std::size_t fetches = server.requestsTo(commodityInfoPath).size();
    ASSERT_TRUE(logInOnLoginScreen());
    const std::string expected = "/app/newCreateSingleOrder.aspx?ID=CN%207%26x%3D1";
    EXPECT_TRUE(webPagePath().ends_with(expected)) << webPagePath();
    EXPECT_GE(server.requestsTo(commodityInfoPath).size(), fetches + 2);

    auto page = topScreen();
    detail->navigationController()->popViewControllerAnimated(false);
    settleReplies();
    tapButton(footer(*detail).kzuanBuyButton.lock());
    EXPECT_NE(topScreen(), page);
    EXPECT_TRUE(webPagePath().ends_with(expected)) << webPagePath();
    EXPECT_TRUE(logged("KS630_Product_Detail_KZuan"));
}

// Tests the cart button: a guest logs in first ("请登录" when refused); a user sees the cart of the
// record's server.
TEST_F(GoodsDetailTests, CartButtonOpensTheCartOfTheServer)
{
    auto detail = openGoods();
    tapButton(footer(*detail).goShopCarButton.lock());
    ASSERT_TRUE(leaveLoginScreen());
    EXPECT_EQ(toast(), "请登录");
    advance(2);
    tapButton(footer(*detail).goShopCarButton.lock());
    ASSERT_TRUE(logInOnLoginScreen());
    auto cart = std::dynamic_pointer_cast<MMCarViewController>(topScreen());
    ASSERT_TRUE(cart);
    EXPECT_EQ(cart->viewModel->serviceId.value(), "10101");
}

// Tests a failed load: the empty state covers the screen with its retry button and the message
// shows; the retry loads again and a success takes the empty state away. The record kept before a
// failure stays.
TEST_F(GoodsDetailTests, FailedLoadShowsTheEmptyStateWithRetry)
{
    routeFailure(commodityInfoPath, "商品不存在");
    auto detail = openGoods();
    ASSERT_FALSE(detail->nodataView->isHidden());
    EXPECT_EQ(detail->nodataView->titleLabel->text(), "获取失败,点击重试");
    EXPECT_FALSE(detail->nodataView->button->isHidden());
    EXPECT_EQ(toast(), "商品不存在");
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_TRUE(detail->viewModel->productInfo.value().isNull());

    routeData(commodityInfoPath, goodsRecord());
    advance(2);
    tapButton(detail->nodataView->button);
    EXPECT_TRUE(detail->nodataView->isHidden());
    EXPECT_EQ(text(content(*detail).priceLabel), "12.50元");

    routeFailure(commodityInfoPath, "网络繁忙");
    reappear(*detail);
    EXPECT_FALSE(detail->nodataView->isHidden());
    EXPECT_EQ(detail->viewModel->productInfo.value()["commodityNo"].stringValue(), "CN7");
}

// Tests that only the latest load's reply counts: an earlier, slower reply for a number the screen
// no longer shows is dropped.
TEST_F(GoodsDetailTests, StaleRecordRepliesAreDropped)
{
    auto detail = openGoods("OLD");
    server.route(commodityInfoPath, [](const RecordedRequest& request) {
        const std::string number = request.formValue("commodityNo").value_or("");
        const StubReply reply = StubReply::json(CanonicalReplies::okEnvelope(goodsRecord(number)));
        return number == "OLD" ? reply.after(5) : reply;
    });
    detail->viewModel->loadCommodityInfo();
    waitForRequests(commodityInfoPath, 2);
    detail->viewModel->commodityNo.setValue("NEW");
    detail->viewModel->loadCommodityInfo();
    waitForRequests(commodityInfoPath, 3);
    settleReplies();
    EXPECT_EQ(detail->viewModel->productInfo.value()["commodityNo"].stringValue(), "NEW");
    advance(6);
    settleReplies();
    EXPECT_EQ(detail->viewModel->productInfo.value()["commodityNo"].stringValue(), "NEW");
    EXPECT_FALSE(visibleLoadingText());
}

// Tests the windows the content opens: a carousel tap opens the pictures from the first one, a tap
// on a picture closes them; the guarantee row opens the notes of the record's guarantees; neither
// opens for a record without pictures or guarantees.
TEST_F(GoodsDetailTests, CarouselAndGuaranteesOpenTheirWindows)
{
    auto detail = openGoods();
    auto& view = content(*detail);
    view.carouselViewDidSelectItemAtIndexPath(*view.carouseView.lock(), 2);
    auto browser = detail->viewModel->imageList;
    ASSERT_TRUE(browser);
    ASSERT_TRUE(browser->images);
    EXPECT_EQ(browser->images->size(), 3u);
    EXPECT_EQ(std::any_cast<JSON>(browser->images->front()).stringValue(), "//img.example/1.png");
    browser->close();
    EXPECT_FALSE(detail->viewModel->imageList);

    tapButton(view.tagButton.lock());
    auto notes = detail->viewModel->xyWindow;
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->areaView->data.count(), 2u);
    notes->cancel();
    EXPECT_FALSE(detail->viewModel->xyWindow);

    JSON bare = goodsRecord();
    bare.set("imgList", JSON::array());
    bare.set("creditImg", JSON::array());
    routeRecords({ bare });
    reappear(*detail);
    view.carouselViewDidSelectItemAtIndexPath(*view.carouseView.lock(), 0);
    tapButton(view.tagButton.lock());
    EXPECT_FALSE(detail->viewModel->imageList);
    EXPECT_FALSE(detail->viewModel->xyWindow);
}

// Tests the bottom bar's height: 45 points up to a 751-point screen, 79 on taller ones.
TEST_F(GoodsDetailTests, BottomBarIsTallerOnScreensWithAHomeIndicator)
{
    for (const auto& [size, height] : { std::pair { CGSize { 375, 751 }, 45.0 }, std::pair { tallPhoneScreen, 79.0 } }) {
        useScreenSize(size);
        auto detail = openGoods();
        driver->layout();
        EXPECT_EQ(detail->footerView->frame().size.height, height);
        EXPECT_EQ(detail->footerView->frame().maxY(), detail->view()->bounds().height());
        EXPECT_EQ(detail->scrollView->frame().maxY(), detail->footerView->frame().minY());
    }
}
