/*
 * Posts an order number to an endpoint through postShowingProgress, putting the number both in the
 * query and in the form. The reply's data is passed to `loaded` only while the screen still
 * exists.
 */
#include "app/Class/Me/Order/OrderDetail/OrderRecordRequest.h"

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/URLHelpers.h"
#include "platform/ui/UIViewController.h"

void loadOrderRecord(const std::shared_ptr<UIViewController>& screen, const std::string& endpoint,
    const std::string& orderNo, std::function<void(const JSON& data)> loaded)
{
    // With no screen, nothing is sent and `loaded` never runs.
    if (!screen)
        return;
    const std::weak_ptr<UIViewController> weakScreen = screen;
    postShowingProgress(screen->view(), appendingQuery(endpoint, { { "orderNo", orderNo } }), { { "orderNo", orderNo } },
        [weakScreen, loaded = std::move(loaded)](const JSON& data) {
            // The screen is checked when the reply arrives. An empty `loaded` is skipped.
            if (weakScreen.lock() && loaded)
                loaded(data);
        });
}
