// Controller /api/UserCenter: what the logged-in user's session reads.
#include "service/handlers/Handlers.h"

#include "service/HandlerTable.h"

namespace {

ServiceReply userInformation(const ApiRequest& request, ServiceContext& context)
{
    const DemoUser* user = request.userId ? context.sessions.user(*request.userId) : nullptr;
    if (!user)
        return ServiceReply::failure(ServiceStatus::loginRequired, "请先登录");
    return ServiceReply::success(context.sessions.userInformation(*user));
}

} // namespace

void addUserCenterHandlers(HandlerTable& table)
{
    table.add("/api/UserCenter/getUserInfo", HandlerTable::Access::user, userInformation);
}
