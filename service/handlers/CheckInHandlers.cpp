// The daily check-in page behind the Me page's "签到有礼" advert, and its check-in: once a day per
// user, kept for the run.
#include "service/handlers/Handlers.h"

#include "platform/foundation/Date.h"
#include "service/HandlerTable.h"
#include "service/handlers/PageReply.h"

namespace {

std::string today()
{
    return Date::now().format("yyyy-MM-dd");
}

ServiceReply checkInPage(const ApiRequest& request, ServiceContext& context)
{
    const auto& records = context.sessions.userCenter();
    const bool checkedIn = records.checkedIn(*request.userId, today());
    return pageReply(context, "check-in",
        { { "days", std::to_string(records.checkInDays(*request.userId)) }, { "checkedIn", checkedIn ? "1" : "0" },
            { "buttonTitle", checkedIn ? "今日已签到" : "立即签到" } });
}

ServiceReply checkIn(const ApiRequest& request, ServiceContext& context)
{
    auto& records = context.sessions.userCenter();
    if (!records.checkIn(*request.userId, today()))
        return ServiceReply::failure(ServiceStatus::orderStateChanged, "今天已经签到过了，明天再来吧");
    return ServiceReply::success(JSON::object({ { "days", static_cast<std::int64_t>(records.checkInDays(*request.userId)) } }),
        "签到成功");
}

} // namespace

void addCheckInHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.addPage("/app/checkIn.aspx", Access::user, checkInPage);
    table.add("/app/checkIn", Access::user, checkIn);
}
