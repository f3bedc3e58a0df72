// The sold-goods list: the seller's orders from /api/Order/orderList with type 1, under six status
// tabs; it has no filter, so the filter keys always carry their "none" values.
#include "app/Class/Me/Chat/MMChatViewController.h"
#include "app/Class/Me/Order/MMAccountDetailCenterViewController.h"
#include "app/Class/Me/Order/MMOrderDetailViewController.h"
#include "app/Class/Me/Order/OrderList/OrderListKind.h"
#include "app/Class/Me/Order/SellOrder/MMSellOrderTableViewCell.h"
#include "app/Class/Root/Endpoints.h"

namespace {

RequestParameters pageParameters(const std::string& status, int page, const std::optional<OrderFilter>&)
{
    return {
        { "status", status },
        { "type", 1 },
        { "pageIndex", page },
        { "pageSize", kOrderPageSize },
        { "commodityNo", "" },
        { "gameId", -1 },
        { "serverId", -1 },
        { "areaId", -1 },
        { "commodityType", -1 },
        { "businessType", -1 },
        { "startTime", "" },
        { "endTime", "" },
    };
}

// The seller's side of the same screens: a game account's centre, the goods order detail when
// "ifGotoDetail" holds, else the order's chat page.
std::shared_ptr<UIViewController> screenForRow(const JSON& row)
{
    const std::string orderNo = row["orderNo"].stringValue();
    if (row["commodityType"].stringValue() == "-6") {
        auto centre = std::make_shared<MMAccountDetailCenterViewController>();
        centre->viewModel->orderNo.setValue(orderNo);
        centre->viewModel->isSell = true;
        return centre;
    }
    if (row["ifGotoDetail"].boolValue()) {
        auto detail = std::make_shared<MMOrderDetailViewController>();
        detail->viewModel->isBuy = false;
        detail->viewModel->orderNo.setValue(orderNo);
        return detail;
    }
    auto chat = std::make_shared<MMChatViewController>();
    chat->isBuy = false;
    if (row["orderNo"].isString())
        chat->orderNo = orderNo;
    return chat;
}

} // namespace

const OrderListKind& soldOrderKind()
{
    static const OrderListKind kind {
        .title = "出售的订单",
        .tabs = {
            { "-1", "全部", true },
            { "1", "待发货", true },
            { "11", "已发货", true },
            { "2", "已完成", false },
            { "-2", "已取消", false },
            { "10", "延时转款", true },
        },
        .menuInterface = "MMSellHeaderViewMenu",
        .cellInterface = MMSellOrderTableViewCell::interfaceName,
        .endpoint = apiOrderOrderList,
        .pageParameters = pageParameters,
        .screenForRow = screenForRow,
        .actions = &soldOrderRules(),
        .backGoesToAnchor = false,
    };
    return kind;
}
