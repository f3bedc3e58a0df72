#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/Class/Me/Order/MMMyOrderViewController.h"
#include "app/Class/Me/Order/MMSellOrderViewController.h"
#include "app/Class/Me/Order/OrderList/OrderListScrollView.h"
#include "app/Class/Me/Order/OrderList/OrderListTableView.h"
#include "app/Class/Me/Order/OrderList/OrderRowCell.h"
#include "app/Expand/MMMenuButton.h"
#include "app/Expand/MMNoDataView.h"
#include "app/Expand/StatusMenuView.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "tests/app/MoneyListTestCase.h"
#include "tests/support/CanonicalReplies.h"

// The order lists against a stub service that keeps rows per list and status: the bought and sold
// lists (/api/Order/orderList with type 0 and 1), the phone and the card lists. Pages are ten rows;
// single pages can be made to fail with a server status, and the message counts can be set. The
// clock stands on a known day and the confirm windows' answers are queued as steps.
class OrderListTestCase : public MoneyListTestCase {
protected:
    static constexpr const char* orderListPath = "/api/Order/orderList";
    static constexpr const char* phoneListPath = "/api/Card/getPhoneOrderList";
    static constexpr const char* cardListPath = "/api/Card/getCardOrderList";
    static constexpr const char* messagesPath = "/api/Order/GetMsgNum";

    // The lists, as the stub tells them apart.
    enum class List { bought, sold, phone, card };

    void SetUp() override
    {
        MoneyListTestCase::SetUp();
        for (const char* path : { orderListPath, phoneListPath, cardListPath })
            server.route(path, [this](const RecordedRequest& request) { return pageReply(request); });
        server.route(messagesPath, [this](const RecordedRequest&) { return StubReply::json(CanonicalReplies::okEnvelope(unread)); });
    }

    // An order row: a guarantee trade of goods type 1 with a number, a title and an amount; `extra`
    // keys are written over these.
    static JSON orderRow(const std::string& orderNo, std::initializer_list<std::pair<std::string, JSON>> extra = {})
    {
        JSON row = JSON::object({
            { "orderNo", orderNo },
            { "title", "商品" + orderNo },
            { "totalPrice", 12.5 },
            { "statusName", "待发货" },
            { "businessTypeName", "担保交易" },
            { "commodityType", "1" },
            { "commodityTypeName", "游戏币" },
            { "commodityNo", "G" + orderNo },
            { "gameId", "12" },
            { "ifGotoDetail", 1 },
        });
        for (const auto& [key, value] : extra)
            row.set(key, value);
        return row;
    }

    static List listOf(const RecordedRequest& request)
    {
        if (request.path == phoneListPath)
            return List::phone;
        if (request.path == cardListPath)
            return List::card;
        return request.formValue("type") == "1" ? List::sold : List::bought;
    }

    StubReply pageReply(const RecordedRequest& request)
    {
        const List list = listOf(request);
        const std::string status = request.formValue("status").value_or("");
        const int page = std::stoi(request.formValue("pageIndex").value_or("1"));
        if (auto found = failing.find({ list, status, page }); found != failing.end()) {
            if (!found->second)
                return StubReply::dropped();
            return StubReply::json(CanonicalReplies::failureEnvelope(*found->second, "服务繁忙"));
        }
        const auto& rows = tabs[{ list, status }];
        JSON pageRows = JSON::array();
        for (std::size_t index = static_cast<std::size_t>(page - 1) * 10; index < rows.size() && index < static_cast<std::size_t>(page) * 10; ++index)
            pageRows.append(rows[index]);
        const auto totalPage = static_cast<std::int64_t>((rows.size() + 9) / 10);
        return StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "totalPage", totalPage }, { "list", pageRows } })));
    }

    // The requests for pages of one status of one list.
    std::vector<RecordedRequest> pageRequests(List list, const std::string& status) const
    {
        std::vector<RecordedRequest> found;
        for (const auto& request : server.requests()) {
            if ((request.path == orderListPath || request.path == phoneListPath || request.path == cardListPath)
                && listOf(request) == list && request.formValue("status") == status)
                found.push_back(request);
        }
        return found;
    }

    // The order centre pushed over a first screen, at the bought-goods tab `index`.
    std::shared_ptr<MMMyOrderViewController> openOrderCentre(int index = 0)
    {
        auto origin = std::make_shared<UIViewController>();
        origin->setTitle("我的");
        showScreen(origin);
        auto centre = std::make_shared<MMMyOrderViewController>();
        centre->index = index;
        origin->show(centre, nullptr);
        pump();
        return centre;
    }

    std::shared_ptr<MMSellOrderViewController> openSoldOrders(int index = 0)
    {
        auto origin = std::make_shared<UIViewController>();
        origin->setTitle("我的");
        showScreen(origin);
        auto screen = std::make_shared<MMSellOrderViewController>();
        screen->viewModel->index.setValue(index);
        origin->show(screen, nullptr);
        pump();
        return screen;
    }

    static OrderListTableView& table(const OrderListViewController& list, int tab)
    {
        return *list.scrollView->tables.at(static_cast<std::size_t>(tab));
    }

    // The row cell of the order at `section`, laid out.
    std::shared_ptr<OrderRowCell> cell(OrderListTableView& list, int section)
    {
        driver->layout();
        list.scrollToRowAtIndexPath(IndexPath::forRow(0, section), UITableViewScrollPosition::Top, false);
        driver->layout();
        return std::dynamic_pointer_cast<OrderRowCell>(list.cellForRowAtIndexPath(IndexPath::forRow(0, section)));
    }

    // The titles of the row's buttons, from the right.
    static std::vector<std::string> buttonTitles(const OrderRowCell& row)
    {
        std::vector<std::string> titles;
        auto strip = row.backView.lock();
        for (const auto& view : strip->subviews())
            if (auto button = std::dynamic_pointer_cast<UIButton>(view))
                titles.push_back(button->currentTitle().value_or(""));
        return titles;
    }

    static std::shared_ptr<UIButton> rowButton(const OrderRowCell& row, int code)
    {
        auto strip = row.backView.lock();
        return strip ? std::dynamic_pointer_cast<UIButton>(strip->viewWithTag(code)) : nullptr;
    }

    // Taps a row's button.
    void tapRowButton(OrderListTableView& list, int section, int code)
    {
        auto row = cell(list, section);
        ASSERT_TRUE(row);
        auto button = rowButton(*row, code);
        ASSERT_TRUE(button) << "no button " << code;
        ASSERT_TRUE(driver->tap(*button));
        pump();
    }

    void tapMenu(const StatusMenuView& menu, int tab)
    {
        ASSERT_TRUE(driver->tap(*menu.buttons.at(static_cast<std::size_t>(tab)).lock()));
        pump();
    }

    void pullUp(OrderListTableView& list)
    {
        list.refreshFooter()->beginRefreshing();
        pump();
    }

    void pullDown(OrderListTableView& list)
    {
        list.refreshHeader()->beginRefreshing();
        pump();
    }

    std::map<std::pair<List, std::string>, std::vector<JSON>> tabs;
    // (list, status, page) → the server status of its failure, or none for a dropped connection.
    std::map<std::tuple<List, std::string, int>, std::optional<int>> failing;
    // The message-count reply's data.
    JSON unread = JSON::array();
};
