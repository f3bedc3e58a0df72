// The phone-recharge list: the user's phone-credit orders from /api/Card/getPhoneOrderList under
// five status tabs; its filter is the keyword, the days (without a time of day) and the history flag.
#include "app/Class/Me/Order/MMVideoOrderDetailViewController.h"
#include "app/Class/Me/Order/MyOrder/BuyOrder/MMBuyOrderTableViewCell.h"
#include "app/Class/Me/Order/OrderList/OrderListKind.h"
#include "app/Class/Root/Endpoints.h"

namespace {

// With no filter, a default OrderFilter is used, so the request still carries every key. The type
// is always 1, the keyword is sent as "orderNo" and the days are formatted by dashedDay. No game,
// area or goods-type keys are sent.
RequestParameters pageParameters(const std::string& status, int page, const std::optional<OrderFilter>& filter)
{
    const OrderFilter none;
    const OrderFilter& used = filter ? *filter : none;
    return {
        { "pageSize", kOrderPageSize },
        { "pageIndex", page },
        { "type", 1 },
        { "orderNo", used.commodityNo },
        { "status", status },
        { "isHistory", used.isH },
        { "startTime", dashedDay(used.startTime) },
        { "endTime", dashedDay(used.endTime) },
    };
}

std::shared_ptr<UIViewController> screenForRow(const JSON& row)
{
    auto detail = std::make_shared<MMVideoOrderDetailViewController>();
    // `isMobilie` decides the endpoint, the captions and the cashier kind, so it must be true
    // before loadOrder runs for the given number.
    detail->isMobilie = true;
    detail->orderNo.accept(row["orderNo"].stringValue());
    return detail;
}

} // namespace

const OrderListKind& phoneOrderKind()
{
    // Built once on the first call, and the same object is returned after that. The tab codes are
    // this list's own: here "0" is 未付款, where the card list uses "2".
    static const OrderListKind kind {
        .title = "话费订单",
        .tabs = {
            { "-1", "全部" },
            { "0", "未付款" },
            { "1", "已付款" },
            { "3", "成功" },
            { "4", "已取消" },
        },
        .menuInterface = "MMMobileHeaderMenuView",
        .cellInterface = MMBuyOrderTableViewCell::interfaceName,
        .endpoint = apiCardGetPhoneOrderList,
        .pageParameters = pageParameters,
        .screenForRow = screenForRow,
        .actions = &rechargeOrderRules(),
    };
    return kind;
}
