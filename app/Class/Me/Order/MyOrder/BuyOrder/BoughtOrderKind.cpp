// The bought-goods list: the buyer's goods orders (consignment, guarantee and game-account trades)
// from /api/Order/orderList with type 0, under six status tabs.
#include "app/Class/Me/Chat/MMChatViewController.h"
#include "app/Class/Me/Order/MMAccountDetailCenterViewController.h"
#include "app/Class/Me/Order/MMOrderDetailViewController.h"
#include "app/Class/Me/Order/MMVideoOrderDetailViewController.h"
#include "app/Class/Me/Order/MyOrder/BuyOrder/MMBuyOrderTableViewCell.h"
#include "app/Class/Me/Order/OrderList/OrderListKind.h"
#include "app/Class/Root/Endpoints.h"

namespace {

// The game of video-membership orders, which have a detail of their own.
constexpr const char* videoGameId = "598";

RequestParameters pageParameters(const std::string& status, int page, const std::optional<OrderFilter>& filter)
{
    const OrderFilter none;
    const OrderFilter& used = filter ? *filter : none;
    return {
        { "status", status },
        { "type", 0 },
        { "pageIndex", page },
        { "pageSize", kOrderPageSize },
        { "orderNo", used.commodityNo },
        { "commodityNo", "" },
        { "gameId", filterId(used.gameName) },
        { "serverId", filterId(used.gameService) },
        { "areaId", filterId(used.gameArea) },
        { "commodityType", filterId(used.gameType) },
        { "businessType", -1 },
        { "startTime", dayStart(used.startTime) },
        { "endTime", dayEnd(used.endTime) },
        { "isHistory", used.isH },
    };
}

// A game account opens its trade's centre, a video membership its detail; other goods open the
// goods order detail or the order's chat page as "ifGotoDetail" says.
std::shared_ptr<UIViewController> screenForRow(const JSON& row)
{
    const std::string orderNo = row["orderNo"].stringValue();
    if (row["commodityType"].stringValue() == "-6") {
        auto centre = std::make_shared<MMAccountDetailCenterViewController>();
        centre->viewModel->orderNo.setValue(orderNo);
        return centre;
    }
    if (row["gameId"].stringValue() == videoGameId) {
        auto detail = std::make_shared<MMVideoOrderDetailViewController>();
        detail->isMobilie = false;
        detail->orderNo.accept(orderNo);
        return detail;
    }
    switch (row["ifGotoDetail"].intValue()) {
    case 0: {
        auto chat = std::make_shared<MMChatViewController>();
        chat->isBuy = true;
        if (row["orderNo"].isString())
            chat->orderNo = orderNo;
        return chat;
    }
    case 1: {
        auto detail = std::make_shared<MMOrderDetailViewController>();
        detail->viewModel->isBuy = true;
        detail->viewModel->orderNo.setValue(orderNo);
        return detail;
    }
    default:
        return nullptr;
    }
}

} // namespace

const OrderListKind& boughtOrderKind()
{
    static const OrderListKind kind {
        .tabs = {
            { "-1", "全部", true },
            { "0", "待付款", false },
            { "1", "待发货", true },
            { "11", "待确认", true },
            { "2", "已完成", false },
            { "-2", "已取消", false },
        },
        .menuInterface = "MMHeaderChooseMenuView",
        .cellInterface = MMBuyOrderTableViewCell::interfaceName,
        .endpoint = apiOrderOrderList,
        .pageParameters = pageParameters,
        .screenForRow = screenForRow,
        .actions = &boughtOrderRules(),
    };
    return kind;
}
