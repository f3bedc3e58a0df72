// The Me tab's endpoints of /api/UserCenter, /api/Common and /api/AppMyFavorite: the order
// counters, the page's advertisements, the favourites lists, the trade choices, the online state
// and the feedback, checked as the marketplace checks them.
#include "service/handlers/Handlers.h"

#include <algorithm>

#include "platform/foundation/Text.h"
#include "service/HandlerTable.h"
#include "service/OrderBook.h"
#include "service/handlers/GoodsCatalog.h"

namespace {

// Together with lastChoice this bounds the closed range 31 to 37: userChoices walks each type in
// it and changeChoice refuses any type outside it.
constexpr int firstChoice = 31;
constexpr int lastChoice = 37;
// A PageSize above this is refused rather than clamped.
constexpr int largestPageSize = 50;
// Measured with Text::characterCount, not with the std::string size.
constexpr std::size_t longestFeedback = 150;

// Dereferences request.userId without a check, so it is only called from handlers registered with
// Access::user.
JSON userRecords(const ApiRequest& request, const ServiceContext& context)
{
    return context.data.file("usercenter")["users"][*request.userId];
}

// The counters come from OrderBook over the session state, so orders changed during this run are
// counted.
ServiceReply orderCount(const ApiRequest& request, ServiceContext& context)
{
    return ServiceReply::success(OrderBook::counters(context.sessions, *request.userId));
}

// Registered for guests, so the request is ignored and the stored adverts block is returned as it
// is.
ServiceReply personalAdverts(const ApiRequest&, ServiceContext& context)
{
    return ServiceReply::success(context.data.file("usercenter")["adverts"]);
}

// A favourite as the lists show it; goods no longer listed stay as a greyed row.
JSON favoriteRow(const GoodsCatalog& catalog, const std::string& number)
{
    // With no listing, the row keeps the same keys but has a zero price and nShowStatus 0, so the
    // app can render both kinds of row alike.
    const auto listing = catalog.listing(number);
    if (!listing)
        return JSON::object({ { "commodityNo", number }, { "commodityType", "" }, { "title", "该商品已下架" },
            { "areaName", "" }, { "serverName", "" }, { "price", "0.00" }, { "cStatusName", "已下架" },
            { "nShowStatus", 0 }, { "images", "" } });
    return JSON::object({ { "commodityNo", number }, { "commodityType", listing->type["id"].stringValue() },
        { "title", listing->row["title"] }, { "areaName", listing->place.area["name"] },
        { "serverName", listing->place.server["name"] }, { "price", listing->row["price"] }, { "cStatusName", "出售中" },
        { "nShowStatus", 1 }, { "images", listing->row["images"] } });
}

// A fresh catalog is built from the games and goods files on each call; the list handlers build
// one per request and reuse it for every row.
GoodsCatalog goodsCatalog(const ServiceContext& context)
{
    return GoodsCatalog(context.data.file("games"), context.data.file("goods"));
}

ServiceReply favoritePage(const ApiRequest& request, ServiceContext& context)
{
    const auto index = request.integerParameter("PageIndex");
    const auto size = request.integerParameter("PageSize");
    // PageIndex counts from 1; PageSize must be between 1 and largestPageSize.
    if (!index || !size || *index < 1 || *size < 1 || *size > largestPageSize)
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: PageIndex/PageSize");
    // Rows follow the order in which the favourites store lists the numbers.
    const auto numbers = context.sessions.favorites().list(*request.userId);
    const GoodsCatalog catalog = goodsCatalog(context);
    JSON rows = JSON::array();
    // With PageIndex 3 and PageSize 10, first is 20 and rows 20 to 29 are taken; an index past the
    // end gives an empty list, not a failure.
    const std::size_t first = static_cast<std::size_t>(*index - 1) * static_cast<std::size_t>(*size);
    for (std::size_t at = first; at < numbers.size() && at < first + static_cast<std::size_t>(*size); ++at)
        rows.append(favoriteRow(catalog, numbers[at]));
    // Ceiling division: 23 favourites at size 10 give (23 + 9) / 10 = 3 pages, and no favourites
    // gives 0.
    const int totalPage = static_cast<int>((numbers.size() + static_cast<std::size_t>(*size) - 1) / static_cast<std::size_t>(*size));
    return ServiceReply::success(JSON::object({ { "list", rows }, { "totalPage", totalPage } }));
}

// The rows of goods a guest keeps on the device, named by "commodityNo" joined with ";".
ServiceReply guestFavorites(const ApiRequest& request, ServiceContext& context)
{
    // Empty pieces from ";;" or a trailing ";" are skipped below, and a repeated number yields a
    // repeated row.
    const std::string joined = request.parameter("commodityNo");
    if (joined.empty())
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: commodityNo");
    const GoodsCatalog catalog = goodsCatalog(context);
    JSON rows = JSON::array();
    for (const auto& number : Text::components(joined, ";"))
        if (!number.empty())
            rows.append(favoriteRow(catalog, number));
    return ServiceReply::success(JSON::object({ { "list", rows } }));
}

ServiceReply userChoices(const ApiRequest& request, ServiceContext& context)
{
    // The sample's choices are keyed by the type written as a string.
    const JSON sample = userRecords(request, context)["choices"];
    JSON rows = JSON::array();
    for (int type = firstChoice; type <= lastChoice; ++type) {
        // A value changed in this run overrides the sample's value; a type found in neither is
        // left out, so fewer than seven rows may come back.
        const auto changed = context.sessions.userCenter().changedChoice(*request.userId, type);
        const JSON stored = sample[std::to_string(type)];
        if (!changed && !stored.exists())
            continue;
        rows.append(JSON::object({ { "type", type }, { "value", changed ? *changed : static_cast<int>(stored.intValue()) } }));
    }
    return ServiceReply::success(rows);
}

ServiceReply changeChoice(const ApiRequest& request, ServiceContext& context)
{
    const auto type = request.integerParameter("type");
    const auto value = request.integerParameter("value");
    // Only the values 0 and 1 are accepted, for any type in range.
    if (!type || !value || *type < firstChoice || *type > lastChoice || (*value != 0 && *value != 1))
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: type/value");
    // Kept in the session, where userChoices reads it back through changedChoice.
    context.sessions.userCenter().changeChoice(*request.userId, *type, *value);
    return ServiceReply::success(JSON::null(), "设置成功");
}

ServiceReply onlineState(const ApiRequest& request, ServiceContext& context)
{
    const auto state = request.integerParameter("state");
    if (!state || (*state != 0 && *state != 1))
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: state");
    // A state of 1 sets the user online and 0 sets it offline.
    context.sessions.user(*request.userId)->online = *state == 1;
    return ServiceReply::success(JSON::null(), "设置成功");
}

ServiceReply feedback(const ApiRequest& request, ServiceContext& context)
{
    const std::string content = request.parameter("content");
    const std::string phone = request.parameter("phone");
    const std::string qq = request.parameter("qq");
    const auto degree = request.integerParameter("degree");
    // The checks run in order and only the first failing one is reported; only space characters
    // are stripped when testing for blank content.
    if (Text::replacingOccurrences(content, " ", "").empty() || Text::characterCount(content) > longestFeedback)
        return ServiceReply::failure(ServiceStatus::missingParameter, "请输入您的宝贵意见");
    // The phone must have exactly 11 characters and start with '1'; the other characters are not
    // checked.
    if (Text::characterCount(phone) != 11 || !phone.starts_with('1'))
        return ServiceReply::failure(ServiceStatus::missingParameter, "请输入正确的手机号");
    // The QQ number must have at least 5 characters, and no upper bound is applied.
    if (Text::characterCount(qq) < 5)
        return ServiceReply::failure(ServiceStatus::missingParameter, "请输入有效的QQ号");
    // Satisfaction must be 1, 2 or 3.
    if (!degree || *degree < 1 || *degree > 3)
        return ServiceReply::failure(ServiceStatus::missingParameter, "请选择满意度");
    context.sessions.userCenter().addFeedback(JSON::object({ { "userId", *request.userId }, { "content", content },
        { "degree", *degree }, { "qq", qq }, { "phone", phone } }));
    return ServiceReply::success(JSON::null(), "感谢您的反馈");
}

} // namespace

// Only the adverts and the device-kept favourites are open to guests; every other route needs a
// signed-in user.
void addMeHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/UserCenter/OrderCount", Access::user, orderCount);
    table.add("/api/Common/GetPersonalCenterADList", Access::guest, personalAdverts);
    table.add("/api/AppMyFavorite/GetMyFavoriteList", Access::user, favoritePage);
    table.add("/api/AppMyFavorite/GetMyFavoriteListNoUserID", Access::guest, guestFavorites);
    table.add("/api/UserCenter/getUserChoose", Access::user, userChoices);
    table.add("/api/UserCenter/manageUserChoose", Access::user, changeChoice);
    table.add("/api/UserCenter/updateUserOnlineState", Access::user, onlineState);
    table.add("/api/UserCenter/feedBack", Access::user, feedback);
}
