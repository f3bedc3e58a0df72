// The game-card list: the user's top-up card orders from /api/Card/getCardOrderList under five
// status tabs; the keyword goes as "sequence", the days without a time of day, and there is no
// goods-type filter.
#include "app/Class/Me/Order/MMCardOrderDetailViewController.h"
#include "app/Class/Me/Order/MyOrder/BuyOrder/MMBuyOrderTableViewCell.h"
#include "app/Class/Me/Order/OrderList/OrderListKind.h"
#include "app/Class/Root/Endpoints.h"

namespace {

RequestParameters pageParameters(const std::string& status, int page, const std::optional<OrderFilter>& filter)
{
    const OrderFilter none;
    const OrderFilter& used = filter ? *filter : none;
    return {
        { "pageSize", kOrderPageSize },
        { "pageIndex", page },
        { "isHistory", used.isH },
        { "type", 1 },
        { "sequence", used.commodityNo },
        { "status", status },
        { "startTime", dashedDay(used.startTime) },
        { "endTime", dashedDay(used.endTime) },
        { "gameId", filterId(used.gameName) },
        { "serverId", filterId(used.gameService) },
        { "areaId", filterId(used.gameArea) },
    };
}

// Card orders are known by their "sequence".
std::shared_ptr<UIViewController> screenForRow(const JSON& row)
{
    auto detail = std::make_shared<MMCardOrderDetailViewController>();
    detail->orderNo.accept(row["sequence"].stringValue());
    return detail;
}

} // namespace

const OrderListKind& cardOrderKind()
{
    static const OrderListKind kind {
        .title = "点卡订单",
        .tabs = {
            { "-1", "全部" },
            { "2", "未付款" },
            { "0", "已付款" },
            { "1", "成功" },
            { "3", "失败" },
        },
        .menuInterface = "MMCardOrderHeaderMenuView",
        .cellInterface = MMBuyOrderTableViewCell::interfaceName,
        .endpoint = apiCardGetCardOrderList,
        .pageParameters = pageParameters,
        .screenForRow = screenForRow,
        .actions = &rechargeOrderRules(),
    };
    return kind;
}
