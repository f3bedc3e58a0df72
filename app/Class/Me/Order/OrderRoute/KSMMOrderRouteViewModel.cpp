/*
 * Drives the order route screen through three variables. Each order number loads the log and is
 * shown in the header, each title is shown in the header, and each log value is passed on to the
 * table's datas. The link to the controller is weak and every callback captures the model weakly,
 * so neither side is kept alive by a subscription or a pending request.
 */
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteViewModel.h"

#include <algorithm>

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteTableHeaderView.h"
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteTableView.h"
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "platform/ui/UILabel.h"

namespace {

// label is a pointer to member naming which of the header's two outlets to write. Nothing happens
// if the controller, its header or that label is gone.
void showInHeader(const std::weak_ptr<KSMMOrderRouteViewController>& screen,
    std::weak_ptr<UILabel> KSMMOrderRouteTableHeaderView::*label, const std::string& text)
{
    auto shown = screen.lock();
    if (!shown || !shown->headerView)
        return;
    if (auto target = ((*shown->headerView).*label).lock())
        target->setText(text);
}

} // namespace

void KSMMOrderRouteViewModel::setup()
{
    const std::weak_ptr<KSMMOrderRouteViewModel> weakSelf = weak_from_this();
    bag_.insert(orderNo.subscribe([weakSelf](const std::string& number) {
        auto self = weakSelf.lock();
        if (!self)
            return;
        // Every new number starts a new request; the number is shown in the header without waiting
        // for it.
        self->loadOrderLog();
        showInHeader(self->vc, &KSMMOrderRouteTableHeaderView::OrderNoLabel, number);
    }));
    bag_.insert(orderTitle.subscribe([weakSelf](const std::string& title) {
        if (auto self = weakSelf.lock())
            showInHeader(self->vc, &KSMMOrderRouteTableHeaderView::titleLabel, title);
    }));
    // The table reloads through its own subscription to its datas.
    bag_.insert(datas.subscribe([weakSelf](const JSON& entries) {
        auto self = weakSelf.lock();
        auto screen = self ? self->vc.lock() : nullptr;
        if (screen && screen->tableView)
            screen->tableView->datas.setValue(entries);
    }));
}

void KSMMOrderRouteViewModel::loadOrderLog()
{
    auto screen = vc.lock();
    const std::weak_ptr<KSMMOrderRouteViewModel> weakSelf = weak_from_this();
    // Progress is shown over the controller's view, or with no view when the controller is gone.
    // The callback runs only if this model still exists.
    postShowingProgress(screen ? screen->view() : nullptr, apiOrderOrderLogList(), { { "orderNo", orderNo.value() } },
        [weakSelf](const JSON& data) {
            if (auto self = weakSelf.lock())
                self->orderLogDidLoad(data);
        });
}

void KSMMOrderRouteViewModel::orderLogDidLoad(const JSON& data)
{
    std::vector<JSON> entries = data.arrayValue();
    // Reversing makes row 0 the newest entry: a log [placed, paid, shipped] becomes [shipped,
    // paid, placed], and the table marks row 0 as latest.
    std::reverse(entries.begin(), entries.end());
    datas.setValue(JSON::array(entries));
}
