#include <gtest/gtest.h>

#include "app/Class/Me/Order/MyOrder/BuyOrder/MMBuyOrderTableViewCell.h"
#include "app/Class/Me/Order/SellOrder/MMSellOrderTableViewCell.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UIWindow.h"
#include "tests/app/OrderListTestCase.h"

namespace {

class OrderRowTests : public OrderListTestCase {
protected:
    template <class Cell>
    std::shared_ptr<Cell> makeRow(const JSON& row)
    {
        auto made = InterfaceRegistry::shared().load(Cell::interfaceName).template last<Cell>();
        made->setFrame(CGRect { 0, 0, 375, OrderRowCell::rowHeight });
        made->model = row;
        made->configure();
        made->layoutIfNeeded();
        return made;
    }

    // Each button of the strip as (code, right edge from the strip's right edge, width).
    struct Placed {
        int code;
        CGFloat rightEdge;
        CGFloat width;
        bool operator==(const Placed&) const = default;
    };
    static std::vector<Placed> placed(const OrderRowCell& row)
    {
        std::vector<Placed> buttons;
        auto strip = row.backView.lock();
        for (const auto& view : strip->subviews())
            buttons.push_back({ view->tag(), view->frame().maxX() - strip->bounds().width(), view->frame().width() });
        return buttons;
    }

    static std::string text(const std::weak_ptr<UILabel>& label) { return label.lock()->text(); }
};

// Tests the buyer's row buttons by flags: which show, in which order from the right edge, 70 points
// apart, the wide 查看同类商品 included.
TEST_F(OrderRowTests, BuyerButtonsFollowTheFlags)
{
    struct Case {
        std::vector<std::string> flags;
        std::vector<Placed> buttons;
    };
    const std::vector<Case> cases {
        { { "ifShowGet", "ifShowOther" }, { { 10002, 0, 65 }, { 10003, -70, 65 }, { 10006, -140, 90 } } },
        { { "extractAccount", "ifShowZan" }, { { 10007, 0, 65 }, { 10004, -70, 65 }, { 10005, -140, 65 } } },
        { { "extractAccount", "ifShowRePay" }, { { 10007, 0, 65 }, { 10001, -70, 65 } } },
        { {}, {} },
    };
    for (const auto& item : cases) {
        JSON row = orderRow("A1");
        for (const auto& flag : item.flags)
            row.set(flag, true);
        EXPECT_EQ(placed(*makeRow<MMBuyOrderTableViewCell>(row)), item.buttons) << item.flags.size();
    }
    auto row = makeRow<MMBuyOrderTableViewCell>(orderRow("A1", { { "ifShowZan", true } }));
    const std::vector<std::string> titles = buttonTitles(*row);
    EXPECT_EQ(titles, (std::vector<std::string> { "服务不错", "感觉不爽" }));
    EXPECT_EQ(rowButton(*row, 10005)->titleColorForState(UIControlState::Normal), UIColor::systemRed());
    EXPECT_EQ(rowButton(*row, 10004)->titleColorForState(UIControlState::Normal), kThemeBlueColor());
}

// Tests the seller's row buttons by flags.
TEST_F(OrderRowTests, SellerButtonsFollowTheFlags)
{
    struct Case {
        std::vector<std::string> flags;
        std::vector<Placed> buttons;
    };
    const std::vector<Case> cases {
        { { "ifShowYszk" }, { { 10004, 0, 90 } } },
        { { "ifShowFh", "ifShowZan" }, { { 10001, 0, 65 }, { 10002, -70, 65 }, { 10003, -140, 65 } } },
        { { "ifShowZan", "ifShowYszk" }, { { 10002, 0, 65 }, { 10003, -70, 65 }, { 10004, -140, 90 } } },
        { { "ifShowRePay", "ifShowGet", "extractAccount" }, {} },
    };
    for (const auto& item : cases) {
        JSON row = orderRow("S1");
        for (const auto& flag : item.flags)
            row.set(flag, true);
        EXPECT_EQ(placed(*makeRow<MMSellOrderTableViewCell>(row)), item.buttons) << item.flags.size();
    }
}

// Tests the texts: the number ("sequence" for a row without a text "orderNo"), the exact amount
// ("totalPrice" when it is a number, else "price"), the status and the trade tag.
TEST_F(OrderRowTests, TextsAndTags)
{
    struct Case {
        JSON row;
        std::string number;
        std::string amount;
        std::optional<std::string> tag;
    };
    const std::vector<Case> cases {
        { JSON::object({ { "orderNo", "A123" }, { "totalPrice", 12.5 }, { "businessTypeName", "担保交易" }, { "commodityType", "-6" } }),
            "A123", "¥12.50", "保" },
        { JSON::object({ { "sequence", 987 }, { "price", "8" }, { "businessTypeName", "寄售交易" } }), "987", "¥8.00", "寄" },
        { JSON::object({ { "orderNo", "A2" }, { "totalPrice", "3" }, { "commodityType", "-6" } }), "A2", "¥0.00", "账" },
        { JSON::object({ { "orderNo", "A3" }, { "totalPrice", 1234567.89 }, { "businessTypeName", "其他" } }), "A3", "¥1234567.89",
            std::nullopt },
        { JSON::object({ { "orderNo", "A4" }, { "totalPrice", 0.005 } }), "A4", "¥0.01", std::nullopt },
    };
    for (const auto& item : cases) {
        auto row = makeRow<MMBuyOrderTableViewCell>(item.row);
        EXPECT_EQ(text(row->orderNumberLabel), item.number);
        EXPECT_EQ(text(row->orderMoneyLabel), item.amount) << item.number;
        auto tag = row->orderTagLabel.lock();
        EXPECT_EQ(tag->isHidden(), !item.tag) << item.number;
        if (item.tag) {
            EXPECT_EQ(tag->text(), *item.tag);
        }
    }
    auto consignment = makeRow<MMBuyOrderTableViewCell>(orderRow("A5", { { "businessTypeName", "寄售交易" } }));
    EXPECT_EQ(consignment->orderTagLabel.lock()->textColor(), kThemeBlueColor());
    EXPECT_EQ(text(consignment->orderStatusLabel), "待发货");
    EXPECT_EQ(text(consignment->orderTitleLabel), "商品A5");

    auto sold = makeRow<MMSellOrderTableViewCell>(orderRow("S1", { { "totalPrice", "99.9" }, { "commodityType", "-6" },
                                                                     { "businessTypeName", "其他" } }));
    EXPECT_EQ(text(sold->orderMoneyLabel), "¥99.90");
    EXPECT_TRUE(sold->orderTagLabel.lock()->isHidden());
}

// Tests reuse and taps in a list: a reused row keeps none of the previous order's buttons or
// badge, a button hands its code and row on, and the copy button copies the shown number.
TEST_F(OrderRowTests, ReusedRowsAndTaps)
{
    std::vector<JSON> rows;
    for (int number = 1; number <= 10; ++number)
        rows.push_back(orderRow("A" + std::to_string(number), { { "ifShowZan", number == 1 } }));
    tabs[{ List::bought, "-1" }] = rows;
    unread = JSON::array({ JSON::object({ { "order", "A1" } }) });
    auto centre = openOrderCentre();
    advance(4);
    auto& all = table(*centre->buy, 0);
    auto first = cell(all, 0);
    EXPECT_FALSE(first->messageMark()->isHidden());
    EXPECT_EQ(buttonTitles(*first).size(), 2u);
    auto last = cell(all, 9);
    EXPECT_TRUE(last->messageMark()->isHidden());
    EXPECT_TRUE(buttonTitles(*last).empty());

    std::vector<std::tuple<int, int, std::string>> taps;
    all.clickCallBack = [&](int rowIndex, int code, const JSON& row) { taps.emplace_back(rowIndex, code, row["orderNo"].stringValue()); };
    first = cell(all, 0);
    ASSERT_TRUE(driver->tap(*rowButton(*first, 10005)));
    EXPECT_EQ(taps, (std::vector<std::tuple<int, int, std::string>> { { 0, 10005, "A1" } }));

    auto copy = std::dynamic_pointer_cast<UIButton>(driver->findByText("复制"));
    ASSERT_TRUE(copy);
    const std::string shown = std::static_pointer_cast<OrderRowCell>(copy->superview()->superview())->orderNumberLabel.lock()->text();
    ASSERT_TRUE(driver->tap(*copy));
    EXPECT_EQ(UIPasteboard::general().string(), shown);
    EXPECT_EQ(visibleToastText(), "订单编号已复制");
}

} // namespace
