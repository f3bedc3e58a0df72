#include <gtest/gtest.h>

#include "app/Class/Alert/OrderComplain/MMOrderComplainWindow.h"
#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Class/Buy/MMProductDetailViewModel.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Buy/MMProductListViewModel.h"
#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Buy/Pay/MMPayViewModel.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderFHStatusTableViewCell.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderInfoTableViewCell.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderRouteTableViewCell.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderStatusTableViewCell.h"
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteViewController.h"
#include "app/Class/Me/Release/MMReleaseViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "tests/app/OrderDetailTestCase.h"

namespace {

class GoodsOrderDetailTests : public OrderDetailTestCase {
protected:
    static constexpr const char* praisePath = "/api/Order/saveEvaluatePraise";
    static constexpr const char* reBuyPath = "/api/Order/reBuy";

    void SetUp() override
    {
        OrderDetailTestCase::SetUp();
        server.route(praisePath, [this](const RecordedRequest&) { return actionReply; });
        server.route(reBuyPath, [this](const RecordedRequest&) { return reBuyReply; });
    }

    std::shared_ptr<UITableViewCell> row(MMOrderDetailViewController& detail, int section)
    {
        driver->layout();
        return detail.tableView->cellForRowAtIndexPath(IndexPath::forRow(0, section));
    }

    // Shows the record on the open detail, as a reload for the same order number does.
    void showRecord(MMOrderDetailViewController& detail, const JSON& record)
    {
        answerRecord(record);
        detail.viewModel->orderNo.setValue(detail.viewModel->orderNo.value());
        pump();
    }

    void tapFooterButton(MMOrderDetailViewController& detail)
    {
        driver->layout();
        ASSERT_TRUE(detail.footView);
        ASSERT_TRUE(driver->tap(*detail.footView->button));
        pump();
    }

    StubReply actionReply = StubReply::json(CanonicalReplies::okEnvelope());
    StubReply reBuyReply = StubReply::json(CanonicalReplies::okEnvelope(
        JSON::object({ { "configId", "7&x=1" }, { "minNumber", "1" }, { "scale", "2" } })));
};

// Tests that the order's status chooses the rows: awaiting payment (0) and status 5 have a status
// row and the goods row; every other status also the route row between them; status 1 shows the
// trade position. The status picture and texts follow the record.
TEST_F(GoodsOrderDetailTests, SectionsFollowTheOrderStatus)
{
    struct Case {
        int status;
        int sections;
        bool tradePosition;
        const char* statusText;
    };
    const Case cases[] = {
        { 0, 2, false, "剩余23小时请尽快付款" },
        { 5, 2, false, "请尽快付款" },
        { 1, 3, true, "剩余23小时请尽快付款" },
        { 2, 3, false, "请尽快付款" },
    };
    auto detail = openDetail();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        showRecord(*detail, orderRecord(c.status, { { "leftTimes", "剩余23小时" }, { "statusName1", "请尽快付款" },
                                                      { "statusName", "状态" + std::to_string(c.status) },
                                                      { "tradePosition", "长安城东市" } }));
        ASSERT_EQ(detail->tableView->numberOfSections(), c.sections);
        auto status = std::dynamic_pointer_cast<MMOrderStatusTableViewCell>(row(*detail, 0));
        ASSERT_TRUE(status);
        auto trade = std::dynamic_pointer_cast<MMOrderFHStatusTableViewCell>(status);
        EXPECT_EQ(trade != nullptr, c.tradePosition);
        if (trade) {
            EXPECT_EQ(trade->statusAddressLabel.lock()->text(), "长安城东市");
        }
        EXPECT_EQ(status->statusContentLabel.lock()->text(), c.statusText);
        EXPECT_EQ(status->statusTitleLabel.lock()->text(), "状态" + std::to_string(c.status));
        const std::string picture = "detail_" + std::to_string(c.status);
        EXPECT_EQ(status->statusImageView.lock()->image(), UIImage::named(picture));
        EXPECT_EQ(std::dynamic_pointer_cast<MMOrderRouteTableViewCell>(row(*detail, 1)) != nullptr, c.sections == 3);
        EXPECT_TRUE(std::dynamic_pointer_cast<MMOrderInfoTableViewCell>(row(*detail, c.sections - 1)));
        EXPECT_EQ(detail->tableView->rectForRowAtIndexPath(IndexPath::forRow(0, c.sections - 1)).height(), 284);
    }
}

// Tests that the status row grows with its description, and that an order awaiting delivery shows
// its description as HTML: the markup's colour on its words, its line break, no script.
TEST_F(GoodsOrderDetailTests, StatusRowSizesItselfAndReadsHTML)
{
    auto detail = openDetail();
    showRecord(*detail, orderRecord(2, { { "statusName1", "短" } }));
    const CGFloat shortRow = detail->tableView->rectForRowAtIndexPath(IndexPath::forRow(0, 0)).height();
    showRecord(*detail, orderRecord(2, { { "statusName1", std::string(60, 'x') + " " + std::string(60, 'y') + " " + std::string(60, 'z') } }));
    const CGFloat longRow = detail->tableView->rectForRowAtIndexPath(IndexPath::forRow(0, 0)).height();
    EXPECT_GT(shortRow, 40);
    EXPECT_GT(longRow, shortRow + 20);

    showRecord(*detail, orderRecord(1, { { "leftTimes", "<span style=\"color:#FF6600\">2小时</span>" },
                                         { "statusName1", "内发货<br>请留意<script>document.write('x')</script>消息" } }));
    auto trade = std::dynamic_pointer_cast<MMOrderFHStatusTableViewCell>(row(*detail, 0));
    ASSERT_TRUE(trade);
    const auto shown = trade->statusContentLabel.lock()->attributedText();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->string(), "2小时内发货\n请留意消息");
    EXPECT_EQ(shown->attributesAt(0).foregroundColor, UIColor::fromRGB255(255, 102, 0));
    EXPECT_EQ(shown->attributesAt(3).foregroundColor, trade->statusContentLabel.lock()->textColor());
}

// Tests that a description the HTML reader refuses leaves the row's description as it was.
TEST_F(GoodsOrderDetailTests, RefusedHTMLKeepsTheDescription)
{
    auto cell = InterfaceRegistry::shared().load(MMOrderFHStatusTableViewCell::interfaceName).first<MMOrderFHStatusTableViewCell>();
    ASSERT_TRUE(cell);
    cell->model = orderRecord(1, { { "statusName1", "等待<b>发货</b>" } });
    cell->updateContent();
    cell->model = orderRecord(1, { { "statusName1", std::string("broken \xC3\x28 text") } });
    cell->updateContent();
    EXPECT_EQ(cell->statusContentLabel.lock()->text(), "等待发货");
}

// Tests the footer the record's flags choose: for the buyer the first of 立即支付 (10), 查看同类商品
// (11) and 重新购买 (12), else praise and complaint; the seller only ever praise and complaint.
// The footer is 45 points high on a 667-point screen, and at most one is on screen.
TEST_F(GoodsOrderDetailTests, FootersFollowTheFlags)
{
    using Footer = std::optional<std::pair<std::string, int>>;
    struct Case {
        bool isBuy;
        bool rePay, other, reBuy, zan;
        Footer footer;
    };
    const Footer praise = std::make_pair(std::string("praise"), 0);
    const Case cases[] = {
        { true, true, true, true, true, std::make_pair(std::string("立即支付"), 10) },
        { true, false, true, true, false, std::make_pair(std::string("查看同类商品"), 11) },
        { true, false, false, true, true, std::make_pair(std::string("重新购买"), 12) },
        { true, false, false, false, true, praise },
        { true, false, false, false, false, std::nullopt },
        { false, true, true, true, false, std::nullopt },
        { false, true, false, false, true, praise },
    };
    auto detail = openDetail();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.isBuy << c.rePay << c.other << c.reBuy << c.zan);
        detail->viewModel->isBuy = c.isBuy;
        showRecord(*detail, orderRecord(2, { { "ifShowRePay", c.rePay }, { "ifShowOther", c.other }, { "ifShowReBuy", c.reBuy },
                                             { "ifShowZan", c.zan } }));
        EXPECT_EQ(footer(*detail), c.footer);
        driver->layout();
        if (c.footer && c.footer->second) {
            EXPECT_EQ(detail->footView->frame().height(), 45);
        }
    }
}

// Tests that on a screen with a home indicator (812 points) the footer is 79 points high.
TEST_F(GoodsOrderDetailTests, TallScreenFooter)
{
    useScreenSize(tallPhoneScreen);
    answerRecord(orderRecord(2, { { "ifShowZan", true } }));
    auto detail = openDetail();
    driver->layout();
    ASSERT_TRUE(detail->footZview);
    EXPECT_EQ(detail->footZview->frame().height(), 79);
    EXPECT_EQ(detail->footZview->frame().maxY(), detail->view()->bounds().height());
}

// Tests paying from the footer: the order's payment data (type "1", not the mall) opens the
// cashier; leaving it unpaid asks nothing; a payment it reports loads the record again (not the
// log), and the footer follows the new record.
TEST_F(GoodsOrderDetailTests, PayReloadsTheOrderOncePaid)
{
    answerRecord(orderRecord(0, { { "ifShowRePay", true } }));
    auto detail = openDetail(true, "D100");
    tapFooterButton(*detail);
    const auto asked = server.requestsTo(payInfoPath);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].formValue("orderNo"), "D100");
    EXPECT_EQ(asked[0].formValue("type"), "1");
    EXPECT_EQ(asked[0].formValue("isMall"), "0");
    auto cashier = std::dynamic_pointer_cast<MMPayViewController>(topScreen());
    ASSERT_TRUE(cashier && cashier->callBack);
    EXPECT_EQ(cashier->viewModel->type, "1");

    cashier->callBack(false);
    pump();
    EXPECT_EQ(server.requestsTo(orderInfoPath).size(), 1u);

    answerRecord(orderRecord(1, { { "ifShowRePay", false }, { "ifShowZan", true } }));
    cashier->callBack(true);
    pump();
    EXPECT_EQ(server.requestsTo(orderInfoPath).size(), 2u);
    EXPECT_EQ(server.requestsTo(orderLogPath).size(), 1u);
    EXPECT_EQ(footer(*detail), std::make_pair(std::string("praise"), 0));
}

// Tests similar goods: the goods list opens on the order's game, goods type, area and server,
// the area's and server's names taken from "serverAndArea"; without ">>" the server has no name.
TEST_F(GoodsOrderDetailTests, SimilarGoodsPresetTheGoodsList)
{
    struct Case {
        const char* place;
        const char* area;
        const char* server;
    };
    const Case cases[] = { { "电信一区>>一服", "电信一区", "一服" }, { "电信一区", "电信一区", "" } };
    auto detail = openDetail();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        showRecord(*detail, orderRecord(5, { { "ifShowOther", true }, { "serverAndArea", c.place } }));
        tapFooterButton(*detail);
        auto goods = std::dynamic_pointer_cast<MMProductListViewController>(topScreen());
        ASSERT_TRUE(goods);
        const auto& model = *goods->viewModel;
        EXPECT_EQ(model.gameArea.value(), JSON::object({ { "name", c.area }, { "id", "101" } }));
        EXPECT_EQ(model.gameName.value(), JSON::object({ { "name", "剑影江湖" }, { "id", "12" } }));
        EXPECT_EQ(model.gameType.value(), JSON::object({ { "name", "游戏币" }, { "id", "1" } }));
        EXPECT_EQ(model.gameService.value(), JSON::object({ { "name", c.server }, { "id", "10101" } }));
        visibleNavigationController()->popToViewController(detail, false);
        pump();
    }
}

// Tests buying again: goods bought through the re-buy request open the retail order form of its
// reply (values encoded); a refusal with status 1 opens the order form of the goods (the account
// form for a game account); another refusal is toasted; a failure without a reply only ends the
// HUD; other goods open their detail.
TEST_F(GoodsOrderDetailTests, BuyAgain)
{
    auto detail = openDetail();
    const auto shownPath = [this] {
        auto page = std::dynamic_pointer_cast<MMSellH5ViewController>(topScreen());
        return page ? page->path : std::string("(no order form)");
    };
    const auto back = [&] {
        visibleNavigationController()->popToViewController(detail, false);
        pump();
    };

    showRecord(*detail, orderRecord(5, { { "ifShowReBuy", true } }));
    tapFooterButton(*detail);
    ASSERT_EQ(server.requestsTo(reBuyPath).size(), 1u);
    EXPECT_EQ(server.requestsTo(reBuyPath)[0].formValue("commodityNo"), "G100");
    EXPECT_EQ(shownPath(), appCreateRetailMallOrderAspx() + "?ID=7%26x%3D1&num=1&ssc=2");
    back();

    reBuyReply = StubReply::json(CanonicalReplies::failureEnvelope(1, "请重新下单"));
    tapFooterButton(*detail);
    EXPECT_EQ(shownPath(), appNewCreateSingleOrderAspx() + "?ID=G100");
    back();
    showRecord(*detail, orderRecord(5, { { "ifShowReBuy", true }, { "commodityType", "-6" } }));
    tapFooterButton(*detail);
    EXPECT_EQ(shownPath(), appNewCreateAccountOrderAspx() + "?ID=G100");
    back();

    reBuyReply = StubReply::json(CanonicalReplies::failureEnvelope(3, "商品已下架"));
    tapFooterButton(*detail);
    EXPECT_EQ(topScreen(), detail);
    EXPECT_EQ(visibleToastText(), "商品已下架");
    advance(2);

    reBuyReply = StubReply::dropped();
    tapFooterButton(*detail);
    EXPECT_EQ(topScreen(), detail);
    EXPECT_FALSE(visibleToastText());
    EXPECT_FALSE(visibleLoadingText());

    const auto reBuys = server.requestsTo(reBuyPath).size();
    showRecord(*detail, orderRecord(5, { { "ifShowReBuy", true }, { "inputType", 1 } }));
    tapFooterButton(*detail);
    auto goods = std::dynamic_pointer_cast<MMProductDetailViewController>(topScreen());
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->viewModel->commodityNo.value(), "G100");
    EXPECT_EQ(server.requestsTo(reBuyPath).size(), reBuys);
}

// Tests praise and complaint: a praise the server accepts takes the footer away without a toast
// or a reload; a refused one is toasted and the footer stays; an accepted complaint takes it away.
TEST_F(GoodsOrderDetailTests, PraiseAndComplaintTakeTheFooterAway)
{
    answerRecord(orderRecord(2, { { "orderNo", "D100" }, { "ifShowZan", true } }));
    auto detail = openDetail();
    driver->layout();
    actionReply = StubReply::json(CanonicalReplies::failureEnvelope(2, "该订单不能评价"));
    ASSERT_TRUE(driver->tap(*detail->footZview->zanButton));
    pump();
    EXPECT_EQ(visibleToastText(), "该订单不能评价");
    EXPECT_EQ(footer(*detail), std::make_pair(std::string("praise"), 0));
    advance(2);

    actionReply = StubReply::json(CanonicalReplies::okEnvelope());
    ASSERT_TRUE(driver->tap(*detail->footZview->zanButton));
    pump();
    ASSERT_EQ(server.requestsTo(praisePath).size(), 2u);
    EXPECT_EQ(server.requestsTo(praisePath)[1].formValue("orderNo"), "D100");
    EXPECT_FALSE(footer(*detail));
    EXPECT_FALSE(visibleToastText());
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_EQ(server.requestsTo(orderInfoPath).size(), 1u);
    EXPECT_FALSE(detail->viewModel->productDetail.value()["ifShowZan"].boolValue());

    showRecord(*detail, orderRecord(2, { { "ifShowZan", true } }));
    driver->layout();
    ASSERT_TRUE(driver->tap(*detail->footZview->bfButton));
    pump();
    auto window = driver->find<MMOrderComplainWindow>();
    ASSERT_TRUE(window && window->callBack);
    EXPECT_EQ(window->orderNo, "D100");
    EXPECT_EQ(footer(*detail), std::make_pair(std::string("praise"), 0));
    window->callBack();
    pump();
    EXPECT_FALSE(footer(*detail));
}

// Tests the route row: it shows the newest entry of the log (the server's last), as it came; a tap
// opens the whole route with the order number and the goods title; an empty log leaves it empty,
// still leading to the route.
TEST_F(GoodsOrderDetailTests, RouteRowShowsTheNewestEntry)
{
    answerLog(JSON::array({ JSON::object({ { "contentText", "买家下单" }, { "addTime", "2018-06-01 09:00:00" } }),
        JSON::object({ { "contentText", "卖家已发货" }, { "addTime", "2018-06-01 10:30:00" } }) }));
    auto detail = openDetail(true, "D100");
    auto route = std::dynamic_pointer_cast<MMOrderRouteTableViewCell>(row(*detail, 1));
    ASSERT_TRUE(route);
    EXPECT_EQ(route->titleLabel.lock()->text(), "卖家已发货");
    EXPECT_EQ(route->contentLabel.lock()->text(), "2018-06-01 10:30:00");
    EXPECT_EQ(server.requestsTo(orderLogPath)[0].formValue("orderNo"), "D100");

    ASSERT_TRUE(driver->tap(*route));
    pump();
    auto page = std::dynamic_pointer_cast<KSMMOrderRouteViewController>(topScreen());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->viewModel->orderNo.value(), "D100");
    EXPECT_EQ(page->viewModel->orderTitle.value(), "剑影江湖 游戏币 1000万");
    visibleNavigationController()->popToViewController(detail, false);
    pump();

    // Taps on the other rows do nothing.
    ASSERT_TRUE(driver->tap(*row(*detail, 2)));
    pump();
    EXPECT_EQ(topScreen(), detail);

    answerLog(JSON::array());
    auto empty = openDetail(true, "D101");
    auto emptyRoute = std::dynamic_pointer_cast<MMOrderRouteTableViewCell>(row(*empty, 1));
    ASSERT_TRUE(emptyRoute);
    EXPECT_EQ(emptyRoute->titleLabel.lock()->text(), "");
    ASSERT_TRUE(driver->tap(*emptyRoute));
    pump();
    EXPECT_TRUE(std::dynamic_pointer_cast<KSMMOrderRouteViewController>(topScreen()));
}

// Tests the goods row: the server's caption, the area and server joined by "/", the amount read
// exactly with two decimals (a float would show 1234567.88), the quantity in 件.
TEST_F(GoodsOrderDetailTests, GoodsRow)
{
    struct Case {
        JSON price;
        const char* shown;
    };
    const Case cases[] = { { 1234567.89, "1234567.89元" }, { "12.5", "12.50元" }, { JSON::missing(), "0.00元" } };
    auto detail = openDetail();
    for (const Case& c : cases) {
        showRecord(*detail, orderRecord(2, { { "totalPrice", c.price }, { "orderNumber", 3 }, { "serverAndArea", "电信>>一区>>一服" } }));
        auto info = std::dynamic_pointer_cast<MMOrderInfoTableViewCell>(row(*detail, 2));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->priceLabel.lock()->text(), c.shown);
        EXPECT_EQ(info->numberLabel.lock()->text(), "3件");
        EXPECT_EQ(info->areaServiceLabel.lock()->text(), "电信/一区/一服");
        EXPECT_EQ(info->roleNameTitleLabel.lock()->text(), "收货角色");
        EXPECT_EQ(info->roleNameLabel.lock()->text(), "小龙女");
        EXPECT_EQ(info->orderNoLabel.lock()->text(), "D100");
    }
}

// Tests loading: the record's failure is toasted and leaves the empty rows without a footer; a
// failed log shows nothing; a new order number loads record and log again.
TEST_F(GoodsOrderDetailTests, LoadingAndFailures)
{
    infoReply = StubReply::json(CanonicalReplies::failureEnvelope(2, "订单不存在"));
    logReply = StubReply::json(CanonicalReplies::failureEnvelope(2, "日志不存在"));
    auto detail = openDetail(true, "D100");
    EXPECT_EQ(visibleToastText(), "订单不存在");
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_FALSE(footer(*detail));
    EXPECT_EQ(detail->tableView->numberOfSections(), 2);
    advance(2);

    infoReply = StubReply::json(CanonicalReplies::okEnvelope(orderRecord(2)));
    detail->viewModel->orderNo.setValue("D200");
    pump();
    ASSERT_EQ(server.requestsTo(orderInfoPath).size(), 2u);
    EXPECT_EQ(server.requestsTo(orderInfoPath)[1].formValue("orderNo"), "D200");
    EXPECT_EQ(server.requestsTo(orderLogPath)[1].formValue("orderNo"), "D200");
    EXPECT_EQ(detail->tableView->numberOfSections(), 3);
    EXPECT_FALSE(visibleToastText());
}

// Tests back: to the nearest list, goods, listings or cart screen below the detail; without one,
// one level.
TEST_F(GoodsOrderDetailTests, BackGoesToTheScreenTheOrderCameFrom)
{
    auto origin = std::make_shared<UIViewController>();
    showScreen(origin);
    auto listings = std::make_shared<MMReleaseViewController>();
    auto between = std::make_shared<UIViewController>();
    push(listings);
    push(between);
    auto detail = openDetail();
    detail->popBack();
    pump();
    EXPECT_EQ(topScreen(), listings);

    auto again = openDetail();
    visibleNavigationController()->setViewControllers({ origin, again }, false);
    pump();
    again->popBack();
    pump();
    EXPECT_EQ(topScreen(), origin);
}

} // namespace
