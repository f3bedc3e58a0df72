/*
 * Drives the order centre from one record. Setup makes the three pages and subscribes to their
 * requests and to orderNo. It starts a timer whose ticks hop to the main queue and call
 * loadOrderInfo. Each reply is stored in data, and then showPageForStatus unhides one page and
 * passes the record to it. latestLoad_ counts the loads, so a reply that an overlapping, newer
 * load has superseded is dropped.
 */
#include "app/Class/Me/Order/MMAccountDetailCenterViewModel.h"

#include "app/Class/Buy/ProductRowNavigation.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Order/MMAccountDetailCenterViewController.h"
#include "app/Class/Me/Order/MMAccountOrderGetViewController.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderFailViewController.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderPayedViewController.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderTradingViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/DispatchSourceTimer.h"

// A status outside every list, for example orderStatus 7 or orderStatus 1 with isSsjt 2, gives
// none, and the pages then stay as they were.
MMAccountDetailCenterViewModel::Page MMAccountDetailCenterViewModel::pageForRecord(const JSON& record)
{
    switch (record["orderStatus"].intValue()) {
    case 0:
    case 3:
    case 5:
    case 13:
        return Page::failed;
    case 2:
    case 8:
    case 10:
        return Page::trading;
    case 1:
        switch (record["isSsjt"].intValue()) {
        case 0:
            return Page::paid;
        case 1:
            return Page::trading;
        default:
            return Page::none;
        }
    default:
        return Page::none;
    }
}

void MMAccountDetailCenterViewModel::setup()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    // The timer's first tick fires at once but runs as an async block on the main queue, so it can
    // only load after setup has returned.
    startRefreshTimer();
    // The pages come first, so the waiting HUD of the first load shows above them.
    auto failed = screen->fail();
    bindGoodsDetail(screen->payed());
    bindGoodsDetail(failed);
    bindGoodsDetail(screen->orderTrading());
    // A payment made from the failed page shows at once.
    bag_.insert(failed->updateSignal.subscribeWeak(weak_from_this(),
        [](MMAccountDetailCenterViewModel& model, const rx::Unit&) { model.loadOrderInfo(); }));
    // The orderNo subscription also loads for the current value. Together with the timer's first
    // tick, this starts two loads, and only the second one's reply counts.
    bag_.insert(orderNo.subscribeWeak(weak_from_this(),
        [](MMAccountDetailCenterViewModel& model, const std::string&) { model.loadOrderInfo(); }));
}

template <class PageScreen>
void MMAccountDetailCenterViewModel::bindGoodsDetail(const std::shared_ptr<PageScreen>& page)
{
    // The int a page sends with its request is ignored; the goods number comes from the stored
    // record.
    bag_.insert(page->pushDetailSubject.subscribeWeak(weak_from_this(),
        [](MMAccountDetailCenterViewModel& model, const int&) { model.openGoodsDetail(); }));
}

void MMAccountDetailCenterViewModel::startRefreshTimer()
{
    // Stopping first means a second call replaces the running timer instead of leaving two timers
    // loading.
    stopRefreshTimer();
    timer = DispatchSourceTimer::create(DispatchQueue::global());
    // The first tick is due at once and the next ones every refreshInterval (60) seconds.
    timer->schedule(0, refreshInterval, 0);
    const std::weak_ptr<MMAccountDetailCenterViewModel> weakSelf = weak_from_this();
    timer->setEventHandler([weakSelf] {
        DispatchQueue::main().async([weakSelf] {
            // A tick already queued to the main queue when stopRefreshTimer runs still arrives.
            // Because timer is then null, the check drops it.
            if (auto self = weakSelf.lock(); self && self->timer)
                self->loadOrderInfo();
        });
    });
    timer->resume();
}

void MMAccountDetailCenterViewModel::stopRefreshTimer()
{
    if (timer) {
        timer->cancel();
        timer = nullptr;
    }
}

void MMAccountDetailCenterViewModel::loadOrderInfo()
{
    auto screen = vc.lock();
    if (screen)
        showLoading(*screen->view(), kWaitingText);
    // Example: load 1 is running when load 2 starts, so latestLoad_ becomes 2. Load 1's reply then
    // fails the check and is ignored, and the HUD stays up until load 2's reply hides it.
    const std::uint64_t load = ++latestLoad_;
    const std::weak_ptr<MMAccountDetailCenterViewModel> weakSelf = weak_from_this();
    // The number is copied at call time, so the request uses the orderNo the load was started for.
    const std::string number = orderNo.value();
    postWithSession(apiOrderOrderInfo(), { { "orderNo", number } },
        [weakSelf, load](const JSON& record, const std::string&) {
            auto self = weakSelf.lock();
            if (!self || load != self->latestLoad_)
                return;
            if (auto shown = self->vc.lock())
                hideLoading(*shown->view());
            // The record is stored first because showPageForStatus reads it back from data.
            self->data.accept(record);
            self->showPageForStatus();
        },
        [weakSelf, load](const Error&, const std::string& message) {
            auto self = weakSelf.lock();
            auto shown = self && load == self->latestLoad_ ? self->vc.lock() : nullptr;
            if (!shown)
                return;
            hideLoading(*shown->view());
            showMessage(*shown->view(), message);
        });
}

void MMAccountDetailCenterViewModel::showPageForStatus()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    const JSON record = data.value();
    const Page page = pageForRecord(record);
    if (page == Page::none)
        return;
    auto failed = screen->fail();
    auto paid = screen->payed();
    auto trading = screen->orderTrading();
    // Only the chosen page ends up visible. Example: for trading, the failed and paid pages are
    // hidden and the trading page is shown.
    failed->view()->setHidden(page != Page::failed);
    paid->view()->setHidden(page != Page::paid);
    trading->view()->setHidden(page != Page::trading);
    // The chosen page shows before it receives the record.
    switch (page) {
    case Page::failed:
        failed->data.accept(record);
        break;
    case Page::paid:
        paid->data.accept(record);
        break;
    case Page::trading:
        trading->data.accept(record);
        break;
    case Page::none:
        break;
    }
}

void MMAccountDetailCenterViewModel::confirmBuy()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    // Unlike loads, a confirmation is not counted, so each reply of a repeated confirm goes
    // through.
    showLoading(*screen->view(), kWaitingText);
    const std::weak_ptr<MMAccountDetailCenterViewModel> weakSelf = weak_from_this();
    const std::string number = orderNo.value();
    // The order number goes both in the query and in the body.
    postWithSession(
        appendingQuery(apiOrderConfirmBuy(), { { "orderNo", number } }), { { "orderNo", number } },
        [weakSelf](const JSON&, const std::string&) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            if (auto shown = self->vc.lock())
                hideLoading(*shown->view());
            // Reloading lets the status that follows the confirmation pick the page.
            self->loadOrderInfo();
        },
        [weakSelf](const Error&, const std::string&) {
            auto self = weakSelf.lock();
            auto shown = self ? self->vc.lock() : nullptr;
            if (!shown)
                return;
            hideLoading(*shown->view());
            showMessage(*shown->view(), confirmFailedText);
        });
}

void MMAccountDetailCenterViewModel::openAccountData()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    auto page = std::make_shared<MMAccountOrderGetViewController>();
    // The order number is set before the page is shown, so the page already has it when its view
    // binds.
    page->orderNo.accept(orderNo.value());
    screen->show(page, nullptr);
}

void MMAccountDetailCenterViewModel::openGoodsDetail()
{
    auto screen = vc.lock();
    // The goods detail is only opened when the screen sits in a navigation controller; otherwise
    // the request does nothing.
    if (!screen || !screen->navigationController())
        return;
    openProductDetail(screen, data.value()["commodityNo"].stringValue(), true);
}
