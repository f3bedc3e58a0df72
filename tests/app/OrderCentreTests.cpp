#include <gtest/gtest.h>

#include "app/Class/Me/Order/MyOrder/OrderCenter/MMBuyOrderTitleView.h"
#include "app/Class/Me/Order/MyOrder/OrderCenter/MMBuyOrderTitleWindow.h"
#include "app/Class/Me/Order/MyOrder/OrderCenter/MMOrderSearchViewController.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UISearchBar.h"
#include "tests/app/OrderListTestCase.h"

namespace {

class OrderCentreTests : public OrderListTestCase {
protected:
    std::string titleOfCentre() const { return centre->titleButton->titleLabel()->text(); }

    // What the kind menu offers, then the choice of `title` (none: a touch beside the menu).
    std::vector<std::string> chooseKind(const std::optional<std::string>& title)
    {
        std::vector<std::string> offered;
        then([this, &offered, title] {
            driver->layout();
            auto window = driver->find<MMBuyOrderTitleWindow>();
            ASSERT_TRUE(window);
            offered = { window->backView->firstButton.lock()->currentTitle().value_or(""),
                window->backView->secondButton.lock()->currentTitle().value_or("") };
            const CALayer& layer = window->backView->layer();
            menuShadow = { layer.shadowColor() == UIColor::black(), layer.shadowOffset().width, layer.shadowOffset().height,
                layer.shadowOpacity(), layer.shadowRadius() };
            if (!title) {
                driver->tap(CGPoint { 20, 500 });
                return;
            }
            auto button = offered[0] == *title ? window->backView->firstButton : window->backView->secondButton;
            EXPECT_TRUE(driver->tap(*button.lock()));
        });
        EXPECT_TRUE(driver->tap(*centre->titleButton));
        pump();
        return offered;
    }

    // A search through the centre's search screen with these criteria.
    void search(const JSON& kind, const std::string& keyword, const JSON& game = JSON::null(), const JSON& goodsType = JSON::null())
    {
        ASSERT_TRUE(driver->tap(*centre->searchButton));
        pump();
        auto screen = std::dynamic_pointer_cast<MMOrderSearchViewController>(topScreen());
        ASSERT_TRUE(screen);
        screen->orderType = kind;
        screen->gameName = game;
        screen->gameArea = area;
        screen->gameService = server1;
        screen->gameType = goodsType;
        screen->isH = 1;
        screen->searchBar.lock()->setText(keyword);
        screen->searchClick();
        pump();
    }

    static JSON kindRow(const std::string& id) { return JSON::object({ { "id", id }, { "name", "x" } }); }

    std::shared_ptr<MMMyOrderViewController> centre;
    // The menu's shadow as the last menu showed it: black, offset x and y, opacity, radius.
    std::tuple<bool, CGFloat, CGFloat, float, CGFloat> menuShadow;
    const JSON game = JSON::object({ { "id", 12 }, { "name", "剑影江湖" } });
    const JSON area = JSON::object({ { "id", 101 }, { "name", "电信一区" } });
    const JSON server1 = JSON::object({ { "id", 10101 }, { "name", "一区1服" } });
};

// Tests the kind menu: it drops a black shadow (offset 1 × 1, opacity 0.3) and offers the two kinds
// not on show; a choice shows that list under its
// title without reloading what is loaded; a touch beside the menu changes nothing.
TEST_F(OrderCentreTests, KindMenuSwitchesTheList)
{
    centre = openOrderCentre();
    EXPECT_EQ(titleOfCentre(), "购买的订单");
    EXPECT_FALSE(centre->mobile);
    EXPECT_FALSE(centre->card);
    EXPECT_TRUE(server.requestsTo(phoneListPath).empty());

    EXPECT_EQ(chooseKind("点卡订单"), (std::vector<std::string> { "话费订单", "点卡订单" }));
    EXPECT_EQ(menuShadow, std::make_tuple(true, 1.0, 1.0, 0.3f, 3.0));
    EXPECT_EQ(titleOfCentre(), "点卡订单");
    EXPECT_TRUE(centre->isShowing(centre->card));
    EXPECT_FALSE(centre->isShowing(centre->buy));
    EXPECT_EQ(pageRequests(List::card, "-1").size(), 1u);
    EXPECT_EQ(pageRequests(List::bought, "-1").size(), 1u);

    EXPECT_EQ(chooseKind(std::nullopt), (std::vector<std::string> { "购买的订单", "话费订单" }));
    EXPECT_EQ(titleOfCentre(), "点卡订单");
    EXPECT_EQ(chooseKind("购买的订单"), (std::vector<std::string> { "购买的订单", "话费订单" }));
    EXPECT_TRUE(centre->isShowing(centre->buy));
    EXPECT_EQ(pageRequests(List::bought, "-1").size(), 1u);
    EXPECT_EQ(pageRequests(List::card, "-1").size(), 1u);
}

// Tests the payment result's switch right after showing the centre: the phone list shows under
// its title, the other two lists exist hidden.
TEST_F(OrderCentreTests, SwitchRightAfterShowing)
{
    auto origin = std::make_shared<UIViewController>();
    showScreen(origin);
    centre = std::make_shared<MMMyOrderViewController>();
    origin->show(centre, nullptr);
    centre->viewModel->switchOrderKind("话费订单");
    pump();
    EXPECT_EQ(titleOfCentre(), "话费订单");
    EXPECT_TRUE(centre->isShowing(centre->mobile));
    EXPECT_TRUE(centre->buy && centre->card);
    EXPECT_FALSE(centre->isShowing(centre->card));
}

// Tests a search of the card kind from the bought list: the card list shows under its title with
// the dates, keyword, game, area, server and history flag but no goods type, and its tab on show
// loads again with them; switching back shows the bought list unchanged, and the next search is
// preset with the card kind.
TEST_F(OrderCentreTests, SearchHandsItsCriteriaToTheSearchedKind)
{
    centre = openOrderCentre();
    search(kindRow("2"), "8001", game, JSON::object({ { "id", 1 }, { "name", "游戏币" } }));
    EXPECT_EQ(titleOfCentre(), "点卡订单");
    ASSERT_TRUE(centre->isShowing(centre->card));
    const auto& card = *centre->card->viewModel;
    EXPECT_EQ(card.filter.commodityNo, "8001");
    EXPECT_EQ(card.filter.gameName, game);
    EXPECT_EQ(card.filter.gameArea, area);
    EXPECT_EQ(card.filter.gameService, server1);
    EXPECT_TRUE(card.filter.gameType.isNull());
    EXPECT_EQ(card.filter.isH, 1);
    const auto loads = pageRequests(List::card, "-1");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1].formValue("sequence"), "8001");
    EXPECT_EQ(loads[1].formValue("gameId"), "12");
    EXPECT_EQ(loads[1].formValue("startTime"), "2018-01-05");
    EXPECT_EQ(loads[1].formValue("endTime"), "2018-02-05");
    EXPECT_EQ(loads[1].formValue("isHistory"), "1");

    chooseKind("购买的订单");
    EXPECT_TRUE(centre->buy->viewModel->filter.commodityNo.empty());
    EXPECT_EQ(pageRequests(List::bought, "-1").size(), 1u);
    ASSERT_TRUE(driver->tap(*centre->searchButton));
    pump();
    auto next = std::dynamic_pointer_cast<MMOrderSearchViewController>(topScreen());
    ASSERT_TRUE(next);
    EXPECT_EQ(next->orderType["id"].stringValue(), "2");
    EXPECT_EQ(next->isType, 0);
}

// Tests that a search reloads the tab on show at once, whichever it is, and the others when they
// are next shown; the same search again reloads again. A phone search hands over no game.
TEST_F(OrderCentreTests, SearchReloadsTheTabOnShow)
{
    centre = openOrderCentre();
    tapMenu(*centre->buy->headerView, 3);
    search(kindRow("0"), "A1", game);
    auto onShow = pageRequests(List::bought, "11");
    ASSERT_EQ(onShow.size(), 2u);
    EXPECT_EQ(onShow[1].formValue("orderNo"), "A1");
    EXPECT_EQ(onShow[1].formValue("gameId"), "12");
    EXPECT_EQ(pageRequests(List::bought, "-1").size(), 1u);
    tapMenu(*centre->buy->headerView, 0);
    EXPECT_EQ(pageRequests(List::bought, "-1").size(), 2u);
    EXPECT_EQ(pageRequests(List::bought, "-1")[1].formValue("orderNo"), "A1");

    search(kindRow("0"), "A1", game);
    EXPECT_EQ(pageRequests(List::bought, "-1").size(), 3u);

    search(kindRow("1"), "P9", game);
    EXPECT_EQ(titleOfCentre(), "话费订单");
    EXPECT_TRUE(centre->mobile->viewModel->filter.gameName.isNull());
    const auto phone = pageRequests(List::phone, "-1");
    ASSERT_EQ(phone.size(), 2u);
    EXPECT_EQ(phone[1].formValue("orderNo"), "P9");
    EXPECT_EQ(phone[1].formValue("type"), "1");
    EXPECT_EQ(phone[1].formValue("pageSize"), "10");
    EXPECT_EQ(phone[1].formValue("startTime"), "2018-01-05");
    EXPECT_FALSE(phone[1].formValue("gameId"));
}

} // namespace
