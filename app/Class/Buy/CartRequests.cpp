/*
 * Posts one cart count change through postWithSession and maps its two outcomes onto the caller's
 * callbacks. It also derives the cart badge text from a cart count.
 */
#include "app/Class/Buy/CartRequests.h"

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"

void updateCommNumber(const CartChange& change, CartChanged changed, CartChangeFailed failed)
{
    postWithSession(apiOrderUpdateCommNumber(),
        {
            { "serverid", change.serverId },
            { "commodityno", change.commodityNo },
            { "commoditynumber", change.number },
        },
        [changed = std::move(changed)](const JSON& data, const std::string& message) {
            // Either callback may be empty, and an empty one drops that outcome.
            if (changed)
                changed(data, message);
        },
        [failed = std::move(failed)](const Error& error, const std::string& message) {
            if (!failed)
                return;
            const JSON reply = error.userInfo();
            // The status comes from serverStatus(error). refusedData is copied only for a -200006
            // refusal whose reply holds "data"; otherwise it stays missing.
            CartChangeFailure failure { message, serverStatus(error) };
            if (failure.status == kCartChangeRefusedStatus && reply.contains("data"))
                failure.refusedData = reply["data"];
            failed(failure);
        });
}

std::optional<std::string> cartBadgeText(const JSON& data)
{
    // A cartCount of 3 gives "3"; a count of 0 or a negative one gives no text.
    if (data["cartCount"].intValue() < 1)
        return std::nullopt;
    return data["cartCount"].stringValue();
}
