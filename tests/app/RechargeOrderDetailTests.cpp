#include <gtest/gtest.h>

#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Buy/Pay/MMPayViewModel.h"
#include "app/Class/Buy/Pay/MMUPayViewController.h"
#include "app/Class/Me/Order/MMCardOrderDetailViewController.h"
#include "app/Class/Me/Order/MMVideoOrderDetailViewController.h"
#include "app/Class/Me/Order/OrderDetail/MMVideoActionDetailViewController.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPasteboard.h"
#include "tests/app/OrderDetailTestCase.h"

namespace {

// The card, phone-recharge and video-membership order details.
class RechargeOrderDetailTests : public OrderDetailTestCase {
protected:
    static constexpr const char* cardPath = "/api/Card/getCardOrderInfo";
    static constexpr const char* phonePath = "/api/Card/getChargeOrderInfo";
    static constexpr const char* videoPath = "/api/FilmMember/GetFmOrderInfo";

    void SetUp() override
    {
        OrderDetailTestCase::SetUp();
        for (const char* path : { cardPath, phonePath, videoPath })
            server.route(path, [this](const RecordedRequest&) { return StubReply::json(CanonicalReplies::okEnvelope(order)); });
    }

    std::shared_ptr<MMCardOrderDetailViewController> openCard(const std::string& number = "8001")
    {
        auto detail = std::make_shared<MMCardOrderDetailViewController>();
        detail->orderNo.accept(number);
        return push(detail);
    }

    std::shared_ptr<MMVideoOrderDetailViewController> openVideo(bool phone, const std::string& number = "V100")
    {
        auto detail = std::make_shared<MMVideoOrderDetailViewController>();
        detail->isMobilie = phone;
        detail->orderNo.accept(number);
        return push(detail);
    }

    static std::string text(const std::weak_ptr<UILabel>& label) { return label.lock()->text(); }
    static bool payShown(const std::weak_ptr<UIButton>& button) { return !button.lock()->isHidden(); }
    static bool shows(const std::weak_ptr<UIImageView>& picture, const char* name)
    {
        return picture.lock()->image() && picture.lock()->image() == UIImage::named(name);
    }

    JSON order = JSON::object();
};

// Tests the card order's lines and status: the pay button only while it awaits payment (status
// 2), the status picture by status, the amount exact with two decimals and the quantity in 件.
TEST_F(RechargeOrderDetailTests, CardOrderByStatus)
{
    struct Case {
        int status;
        bool pay;
        const char* picture;
    };
    const Case cases[] = {
        { 2, true, "detail_0" }, { 1, false, "detail_2" }, { 0, false, "order_detail_clz" }, { 4, false, "order_detail_clz" },
        { 5, false, "detail_5" }, { 3, false, "detail_3" }, { 7, false, "detail_3" }, { -1, false, "detail_3" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        order = JSON::object({ { "sequence", 8001 }, { "gameAccount", "player01" }, { "areaServer", "电信一区/一服" },
            { "title", "剑影江湖 点卡 50元" }, { "number", 3 }, { "statusName", "状态" }, { "price", 12.5 }, { "status", c.status } });
        auto detail = openCard();
        EXPECT_EQ(detail->title(), "订单详情");
        EXPECT_EQ(payShown(detail->payButton), c.pay);
        EXPECT_TRUE(shows(detail->statuImage, c.picture));
        EXPECT_EQ(text(detail->orderNoLabel), "8001");
        EXPECT_EQ(text(detail->AccountLabel), "player01");
        EXPECT_EQ(text(detail->areaLabel), "电信一区/一服");
        EXPECT_EQ(text(detail->numberLabel), "3件");
        EXPECT_EQ(text(detail->moneyLabel), "12.50元");
    }
    order = JSON::object({ { "status", 2 } });
    auto bare = openCard();
    EXPECT_EQ(text(bare->moneyLabel), "0.00元");
    EXPECT_EQ(text(bare->numberLabel), "件");
}

// Tests the card order's request: the number in the address (percent-encoded) and in the form.
TEST_F(RechargeOrderDetailTests, OrderNumberTravelsTwice)
{
    openCard("80 01&x=1");
    openVideo(true, "P#1");
    openVideo(false, "V/1");
    struct Case {
        const char* path;
        const char* number;
        const char* query;
    };
    const Case cases[] = {
        { cardPath, "80 01&x=1", "orderNo=80%2001%26x%3D1" },
        { phonePath, "P#1", "orderNo=P%231" },
        { videoPath, "V/1", "orderNo=V/1" },
    };
    for (const Case& c : cases) {
        const auto sent = server.requestsTo(c.path);
        ASSERT_EQ(sent.size(), 1u) << c.path;
        EXPECT_EQ(sent[0].method, "POST");
        EXPECT_EQ(sent[0].rawQuery, c.query);
        EXPECT_EQ(sent[0].formValue("orderNo"), c.number);
    }
}

// Tests paying a card order: its payment data with type "3" opens the cashier for type "3";
// coming back unpaid asks nothing, a payment loads the order once more.
TEST_F(RechargeOrderDetailTests, CardPayment)
{
    order = JSON::object({ { "sequence", 8001 }, { "status", 2 } });
    auto detail = openCard();
    driver->layout();
    ASSERT_TRUE(driver->tap(*detail->payButton.lock()));
    pump();
    const auto asked = server.requestsTo(payInfoPath);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].formValue("orderNo"), "8001");
    EXPECT_EQ(asked[0].formValue("type"), "3");
    EXPECT_EQ(asked[0].formValue("isMall"), "0");
    auto cashier = std::dynamic_pointer_cast<MMPayViewController>(topScreen());
    ASSERT_TRUE(cashier && cashier->callBack);
    EXPECT_EQ(cashier->viewModel->type, "3");
    cashier->callBack(false);
    pump();
    EXPECT_EQ(server.requestsTo(cardPath).size(), 1u);
    order.set("status", 1);
    cashier->callBack(true);
    pump();
    EXPECT_EQ(server.requestsTo(cardPath).size(), 2u);
    EXPECT_FALSE(payShown(detail->payButton));
}

// Tests a failed load: the message is toasted, the pay button stays hidden, and a failed reload
// keeps the order shown before.
TEST_F(RechargeOrderDetailTests, FailedLoadKeepsWhatWasShown)
{
    order = JSON::object({ { "title", "剑影江湖 点卡 50元" }, { "status", 2 } });
    auto detail = openCard();
    server.route(cardPath, StubReply::json(CanonicalReplies::failureEnvelope(2, "订单不存在")));
    detail->orderNo.accept("8001");
    pump();
    EXPECT_EQ(visibleToastText(), "订单不存在");
    EXPECT_EQ(text(detail->titleLabel), "剑影江湖 点卡 50元");
    advance(2);

    auto fresh = openCard("9");
    EXPECT_FALSE(payShown(fresh->payButton));
    EXPECT_EQ(text(fresh->titleLabel), "");
}

// Tests the phone order's statuses: the pictures, the two fixed texts while it is being charged,
// the pay button while it awaits payment, the phone number before the title, the face value.
TEST_F(RechargeOrderDetailTests, PhoneOrderByStatus)
{
    struct Case {
        int status;
        const char* picture;
        const char* statusText;
        const char* reason;
        bool pay;
    };
    const Case cases[] = {
        { 0, "detail_0", "待付款", "", true },
        { 1, "detail_1", "支付成功，正在为您充值", "如有问题请联系在线客服", false },
        { 2, "detail_1", "支付成功，正在为您充值", "如有问题请联系在线客服", false },
        { 5, "detail_5", "待付款", "", false },
        { 4, "detail_3", "待付款", "", false },
        { 9, "detail_3", "待付款", "", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        order = JSON::object({ { "orderNo", "P1" }, { "phone", "13800001234" }, { "title", "话费充值 50元" }, { "number", "1" },
            { "parValue", "50" }, { "orderPrice", "49.5" }, { "statusName", "待付款" }, { "status", c.status } });
        auto detail = openVideo(true, "P1");
        EXPECT_TRUE(shows(detail->statuImage, c.picture));
        EXPECT_EQ(text(detail->statusLabel), c.statusText);
        EXPECT_EQ(text(detail->statusResLabel), c.reason);
        EXPECT_EQ(payShown(detail->payButton), c.pay);
        EXPECT_EQ(text(detail->titleLabel), "13800001234");
        EXPECT_EQ(text(detail->moneyLabel), "50.00元");
        EXPECT_EQ(text(detail->titleNameLabel), "充值号码");
        EXPECT_EQ(text(detail->orderNoNameLabel), "订单编号");
    }
    order = JSON::object({ { "phone", 13800001234 }, { "title", "话费充值 50元" }, { "statusInfo", "已取消" },
        { "cancelReason", "超时未付款" }, { "status", 4 } });
    auto untitled = openVideo(true);
    EXPECT_EQ(text(untitled->titleLabel), "话费充值 50元");
    EXPECT_EQ(text(untitled->statusLabel), "已取消");
    EXPECT_EQ(text(untitled->statusResLabel), "超时未付款");
}

// Tests the video order's statuses: its pictures, the pay button shown or hidden by the status
// (kept where the status says nothing), the order price.
TEST_F(RechargeOrderDetailTests, VideoOrderByStatus)
{
    struct Case {
        int status;
        const char* picture;
        bool pay;
    };
    const Case cases[] = {
        { 1, "wait_con", false }, { 3, "shwtg", false }, { 6, "shwtg", false }, { 4, "detail_5", false },
        { 5, "detail_0", true }, { 0, "detail_0", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        order = JSON::object({ { "orderNo", "V1" }, { "title", "视频会员 月卡" }, { "orderPrice", 19.9 }, { "status", c.status } });
        auto detail = openVideo(false);
        EXPECT_TRUE(shows(detail->statuImage, c.picture));
        EXPECT_EQ(payShown(detail->payButton), c.pay);
        EXPECT_EQ(text(detail->moneyLabel), "19.90元");
        EXPECT_EQ(text(detail->titleLabel), "视频会员 月卡");
    }
    // A status that says nothing about the button keeps what the last order left.
    order = JSON::object({ { "status", 0 } });
    auto detail = openVideo(false);
    order.set("status", 3);
    detail->orderNo.accept("V100");
    pump();
    EXPECT_TRUE(payShown(detail->payButton));
}

// Tests paying phone and video orders: the payment data and the cashier get type 4 or 1, and a
// payment reloads the order through its own request.
TEST_F(RechargeOrderDetailTests, PhoneAndVideoPayment)
{
    struct Case {
        bool phone;
        const char* type;
        const char* path;
    };
    const Case cases[] = { { true, "4", phonePath }, { false, "1", videoPath } };
    server.route(payInfoPath, StubReply::json(CanonicalReplies::okEnvelope(payInfo(true))));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        order = JSON::object({ { "status", 0 } });
        auto detail = openVideo(c.phone);
        driver->layout();
        ASSERT_TRUE(driver->tap(*detail->payButton.lock()));
        pump();
        const auto asked = server.requestsTo(payInfoPath);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back().formValue("type"), c.type);
        EXPECT_EQ(asked.back().formValue("isMall"), "0");
        auto cashier = std::dynamic_pointer_cast<MMUPayViewController>(topScreen());
        ASSERT_TRUE(cashier && cashier->callBack);
        EXPECT_EQ(cashier->type, c.type);
        const auto loads = server.requestsTo(c.path).size();
        cashier->callBack(true);
        pump();
        EXPECT_EQ(server.requestsTo(c.path).size(), loads + 1);
    }
}

// Tests a video order whose codes are ready: the activation details open at once in place of the
// order detail (back returns to the screen below it), show the codes and the address, copy the
// codes and open the address in the system browser.
TEST_F(RechargeOrderDetailTests, ReadyVideoOrderOpensTheActivation)
{
    order = JSON::object({ { "orderNo", "V1" }, { "title", "视频会员 月卡" }, { "number", 2 }, { "orderPrice", "19.9" },
        { "status", 2 }, { "stockContent", "A1|B2||激活地址:https://vip.example.com/activate?c=1" } });
    auto detail = openVideo(false);
    pump();
    const auto stack = navigationStack();
    ASSERT_EQ(stack.size(), 2u);
    auto activation = std::dynamic_pointer_cast<MMVideoActionDetailViewController>(stack.back());
    ASSERT_TRUE(activation);
    EXPECT_EQ(stack.front()->title(), "我的");
    EXPECT_EQ(text(activation->CDKLabel), "A1,B2");
    EXPECT_EQ(text(activation->actionURLLabel), "https://vip.example.com/activate?c=1");
    EXPECT_EQ(text(activation->orderNoLabel), "V1");
    EXPECT_EQ(text(activation->numberLabel), "2件");
    EXPECT_EQ(text(activation->moneyLabel), "19.90元");

    driver->layout();
    ASSERT_TRUE(driver->tap(*activation->copyButton.lock()));
    pump();
    EXPECT_EQ(UIPasteboard::general().string(), "A1,B2");
    EXPECT_EQ(visibleToastText(), "已复制");
    advance(2);

    activation->actionClick();
    pump();
    EXPECT_EQ(UIApplication::shared().openedURLs(), std::vector<std::string> { "https://vip.example.com/activate?c=1" });

    activation->popBack();
    pump();
    EXPECT_EQ(navigationTitles(), std::vector<std::string> { "我的" });
}

// Tests a video order whose codes turn ready while another screen lies over its detail (as after
// a payment made from it): the activation opens on top and the order detail it was opened from
// leaves the stack, not the screen that lies directly below the activation.
TEST_F(RechargeOrderDetailTests, ActivationTakesOutTheOrderDetailItCameFrom)
{
    order = JSON::object({ { "orderNo", "V1" }, { "status", 0 } });
    auto detail = openVideo(false);
    auto over = std::make_shared<UIViewController>();
    over->setTitle("其他");
    detail->show(over, nullptr);
    pump();
    order = JSON::object({ { "orderNo", "V1" }, { "status", 2 }, { "stockContent", "A1||激活地址:https://vip.example.com/a" } });
    detail->loadOrder();
    pump();
    const auto stack = navigationStack();
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_EQ(stack[0]->title(), "我的");
    EXPECT_EQ(stack[1], over);
    EXPECT_TRUE(std::dynamic_pointer_cast<MMVideoActionDetailViewController>(stack[2]));
}

// Tests the codes and address of a delivery text: codes without an address are taken whole; an
// address that is not a web address, or none, opens nothing and says so.
TEST_F(RechargeOrderDetailTests, ActivationTexts)
{
    EXPECT_EQ(MMVideoActionDetailViewController::membershipCodes("A1|B2|C3"), "A1,B2,C3");
    EXPECT_EQ(MMVideoActionDetailViewController::membershipCodes("K-1"), "K-1");
    EXPECT_EQ(MMVideoActionDetailViewController::membershipCodes(""), "");

    for (const char* stock : { "A1||激活地址:ftp://files.example.com/a", "A1||激活地址:请联系客服" }) {
        SCOPED_TRACE(stock);
        order = JSON::object({ { "status", 2 }, { "stockContent", stock } });
        openVideo(false);
        pump();
        auto activation = std::dynamic_pointer_cast<MMVideoActionDetailViewController>(topScreen());
        ASSERT_TRUE(activation);
        activation->actionClick();
        pump();
        EXPECT_EQ(visibleToastText(), "打开外部浏览器失败");
        advance(2);
    }
    EXPECT_TRUE(UIApplication::shared().openedURLs().empty());
}

} // namespace
