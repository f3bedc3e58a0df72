#include "service/RequestRouter.h"

#include <string_view>

namespace {

constexpr std::string_view picturePrefix = "/images/";
constexpr std::size_t longestPathInMessage = 200;

ServiceReply unknownPath(const std::string& path)
{
    std::string shown = path.size() > longestPathInMessage ? path.substr(0, longestPathInMessage) + "…" : path;
    return ServiceReply::failure(ServiceStatus::unknownPath, "未知接口: " + shown, 404);
}

} // namespace

RequestRouter::RequestRouter(HandlerTable table, std::map<std::string, std::string, std::less<>> pictures)
    : table_(std::move(table))
    , pictures_(std::move(pictures))
{
}

ServiceReply RequestRouter::refusal(const HandlerTable::Route& route, int status, const std::string& message,
    const ServiceContext& context) const
{
    if (route.kind == HandlerTable::Kind::api)
        return ServiceReply::failure(status, message);
    // A page sends the app's web view to "/login", which the app answers with its login screen.
    if (status == ServiceStatus::loginRequired) {
        if (auto page = context.pages.render("login-required", {}))
            return ServiceReply::html(std::move(*page));
    }
    auto page = context.pages.render("notice", { { "title", "出错了" }, { "message", message } });
    return ServiceReply::html(page.value_or(message), 403);
}

ServiceReply RequestRouter::reply(ApiRequest request, ServiceContext& context) const
{
    if (std::string_view(request.path).starts_with(picturePrefix)) {
        auto picture = pictures_.find(std::string_view(request.path).substr(picturePrefix.size()));
        if (picture == pictures_.end())
            return ServiceReply::failure(ServiceStatus::notFound, "图片不存在", 404);
        return ServiceReply::png(picture->second);
    }

    const HandlerTable::Route* route = table_.find(request.path);
    if (!route)
        return unknownPath(request.path);
    if (route->access != HandlerTable::Access::open) {
        if (!context.config.acceptsSignature(request.parameter("appId"), request.parameter("signature"), request.token()))
            return refusal(*route, ServiceStatus::badSignature, "签名错误", context);
        request.userId = context.sessions.userForToken(request.token());
        if (route->access == HandlerTable::Access::user && !request.userId)
            return refusal(*route, ServiceStatus::loginRequired, "请先登录", context);
    }
    return route->handler(request, context);
}
