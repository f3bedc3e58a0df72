// Controller /api/NewMessage: the categories of a user's messages with their unread counts, the
// pages of one category, and marking read. (The order lookup of message links is the goods order's
// record, OrderDetailHandlers.cpp.)
#include "service/handlers/Handlers.h"

#include <set>

#include "service/HandlerTable.h"

namespace {

// The status of a page after the last one.
constexpr int noMorePages = -1;
// The same upper bound on page size as the Me tab's favourites.
constexpr int largestPageSize = 50;

// Pairs a sample row with its read state for this run.
struct Message {
    JSON row;
    bool read = false;
};

// The user's messages, newest first as the sample lists them, with their read state in this run.
std::vector<Message> messagesOf(const std::string& userId, ServiceContext& context)
{
    std::vector<Message> messages;
    // Messages keep the order in which the file stores them under the user id.
    for (const auto& row : context.data.file("messages")["messages"][userId].arrayValue()) {
        const int id = static_cast<int>(row["id"].intValue());
        // A message is read if the sample marks it so or the session recorded it; nothing here
        // turns a read message back to unread.
        messages.push_back({ row, row["read"].boolValue() || context.sessions.userCenter().wasRead(userId, id) });
    }
    return messages;
}

ServiceReply categories(const ApiRequest& request, ServiceContext& context)
{
    // Built once, then scanned again for each category.
    const auto messages = messagesOf(*request.userId, context);
    JSON rows = JSON::array();
    // Every category yields a row, even one with no messages, in which case num is 0 and
    // firstTitle is empty.
    for (const auto& category : context.data.file("messages")["categories"].arrayValue()) {
        const std::string type = category["msgType"].stringValue();
        int unread = 0;
        std::string preview;
        for (const auto& message : messages) {
            if (message.row["msgType"].stringValue() != type)
                continue;
            // The first matching title becomes the preview; if that title is empty, the next
            // non-empty one is taken.
            if (preview.empty())
                preview = message.row["title"].stringValue();
            unread += message.read ? 0 : 1;
        }
        rows.append(JSON::object({ { "msgType", type }, { "typeInfo", category["typeInfo"] }, { "firstTitle", preview },
            { "num", unread } }));
    }
    return ServiceReply::success(rows);
}

ServiceReply markRead(const ApiRequest& request, ServiceContext& context)
{
    // msgType must be present but may be empty; an empty type marks every message of the user.
    if (!request.hasParameter("msgType"))
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: msgType");
    const std::string type = request.parameter("msgType");
    for (const auto& message : messagesOf(*request.userId, context))
        if (type.empty() || message.row["msgType"].stringValue() == type)
            context.sessions.userCenter().markRead(*request.userId, static_cast<int>(message.row["id"].intValue()));
    return ServiceReply::success(JSON::null(), "操作成功");
}

ServiceReply messagePage(const ApiRequest& request, ServiceContext& context)
{
    const auto index = request.integerParameter("pageIndex");
    const auto size = request.integerParameter("pageSize");
    // startTime and endTime must be present, alongside msgType and a valid page.
    if (!request.hasParameter("msgType") || !index || !size || *index < 1 || *size < 1 || *size > largestPageSize
        || !request.hasParameter("startTime") || !request.hasParameter("endTime"))
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: msgType/startTime/endTime/pageIndex/pageSize");
    const std::string type = request.parameter("msgType");
    std::vector<JSON> rows;
    for (const auto& message : messagesOf(*request.userId, context)) {
        // An empty type lists messages of all categories.
        if (!type.empty() && message.row["msgType"].stringValue() != type)
            continue;
        JSON row = message.row;
        // The stored read flag is replaced by isRead, which also reflects marks made in this run.
        row.remove("read");
        row.set("isRead", message.read);
        rows.push_back(row);
    }
    const std::size_t first = static_cast<std::size_t>(*index - 1) * static_cast<std::size_t>(*size);
    // With 12 rows at size 10, page 2 starts at 10 and returns two rows, while page 3 starts at 20
    // and fails with noMorePages; page 1 with no rows returns an empty list instead.
    if (*index > 1 && first >= rows.size())
        return ServiceReply::failure(noMorePages, "没有更多消息了");
    JSON page = JSON::array();
    for (std::size_t at = first; at < rows.size() && at < first + static_cast<std::size_t>(*size); ++at)
        page.append(rows[at]);
    return ServiceReply::success(JSON::object({ { "list", page } }));
}

ServiceReply latestMessage(const ApiRequest& request, ServiceContext& context)
{
    // Returns true on the first unread message, and false when all are read or there are none.
    for (const auto& message : messagesOf(*request.userId, context))
        if (!message.read)
            return ServiceReply::success(true);
    return ServiceReply::success(false);
}

} // namespace

// Every message route requires a signed-in user.
void addMessageHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/NewMessage/GetNewMsgTypeNumber", Access::user, categories);
    table.add("/api/NewMessage/ToSetReadedAll", Access::user, markRead);
    table.add("/api/NewMessage/GetNewMsgList", Access::user, messagePage);
    table.add("/api/NewMessage/GetLastestMsg", Access::user, latestMessage);
}
