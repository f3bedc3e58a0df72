/*
 * Keeps one order in flight per road. A shared flag is set before the request. It is cleared when
 * the request fails, when the page is gone at reply time, or when the completion given to
 * openCashierForOrder runs.
 */
#include "app/Class/Home/ReaCenter/RechargeOrderRoad.h"

#include "app/Class/Buy/Pay/OrderCashier.h"
#include "app/Class/Buy/SessionRequests.h"
#include "platform/ui/UIViewController.h"

void RechargeOrderRoad::submit(const std::shared_ptr<UIViewController>& page, const std::string& url,
    const RequestParameters& parameters, OrderNumber orderNumberOf, const std::string& orderType)
{
    // A null page returns without touching the flag.
    if (!page || *submitting_)
        return;
    *submitting_ = true;
    auto submitting = submitting_;
    // Weak, so a page closed during the request is not kept alive by the reply.
    std::weak_ptr<UIViewController> weakPage = page;
    postShowingProgress(
        page->view(), url, parameters,
        [submitting, weakPage, orderNumberOf = std::move(orderNumberOf), orderType](const JSON& data) {
            auto shown = weakPage.lock();
            if (!shown) {
                *submitting = false;
                return;
            }
            openCashierForOrder(shown, orderNumberOf(data), orderType, 0, {}, [submitting] { *submitting = false; });
        },
        {}, [submitting](const std::string&) { *submitting = false; });
}
