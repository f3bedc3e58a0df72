/*
 * Turns the Me table's signals into screens and keeps the Me tab's red dot in step with the
 * session's counters. The constructor sends the counter requests and subscribes to five session
 * values. Once vc and its table exist, setup binds the advertisement relay to the table and routes
 * each table signal to an open method through subscribeWeak. Replies from loadCounters go to
 * static apply functions that write into the shared KSMMApp session, and the badge subscription
 * reads those values.
 */
#include "app/Class/Me/Me/MMMeViewModel.h"

#include "app/Class/Accound/LoginGate.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/FeedBack/KSMMFeedBackViewController.h"
#include "app/Class/Me/Like/MMLikeViewController.h"
#include "app/Class/Me/Me/MMMeTableView.h"
#include "app/Class/Me/Me/MMMeViewController.h"
#include "app/Class/Me/Apply/Apply/MMApplyViewController.h"
#include "app/Class/Me/Message/CateList/Controller/MMMessageViewController.h"
#include "app/Class/Me/MyMoney/KSMMRechargeViewController.h"
#include "app/Class/Me/MyMoney/MMMyMoneyViewController.h"
#include "app/Class/Me/Order/MMMyOrderViewController.h"
#include "app/Class/Me/Order/MMSellOrderViewController.h"
#include "app/Class/Me/Release/MMReleaseViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "app/Expand/BadgeHelpers.h"
#include "app/Expand/CustomerServiceHelpers.h"
#include "platform/rx/CombineLatest.h"
#include "platform/ui/UINavigationController.h"

namespace {

// The enumerators are the menu row indices 0 to 6 in order, because openMenuItem matches
// pushSignal's index against them. Reordering them changes which screen a row opens.
enum MenuRow { releaseList, recharge, myMoney, favorites, applications, feedback, customerService };

JSON indexAttribute(int index)
{
    // The index is sent as a string, so 2 becomes "2".
    return JSON::object({ { "index", std::to_string(index) } });
}

} // namespace

MMMeViewModel::MMMeViewModel()
{
    loadCounters();
    KSMMApp& app = KSMMApp::shared();
    // The dot shows when there is an unread message or any of the four counters is above zero. For
    // example, unread false with counters 0, 0, 1, 0 gives true.
    const auto needsAttention = [](bool unread, std::int64_t buyDfh, std::int64_t buyDqr, std::int64_t sellDfh,
                                    std::int64_t sellYfh) {
        return unread || buyDfh > 0 || buyDqr > 0 || sellDfh > 0 || sellYfh > 0;
    };
    // The subscription lives in bag_, so it lasts as long as the model and recomputes when any of
    // the five values changes.
    bag_.insert(rx::combineLatest(app.messageCount, app.buyDfhMesNum, app.buyDqrMesNum, app.sellDfhMesNum,
        app.sellYfhMesNum, needsAttention)
                    .subscribe([](bool shown) {
                        if (shown)
                            showTabBadge();
                        else
                            hideTabBadge();
                    }));
}

void MMMeViewModel::setup()
{
    auto screen = vc.lock();
    auto table = screen ? screen->tableView : nullptr;
    if (!table)
        return;
    auto self = shared_from_this();
    // Each value accepted into advs is passed on to the table's own relay.
    bag_.insert(advs.bind(table->advs));
    bag_.insert(table->loginSignal.subscribeWeak(self, [](MMMeViewModel& model, const rx::Unit&) { model.openLogin(); }));
    bag_.insert(table->setSingal.subscribeWeak(self, [](MMMeViewModel& model, const rx::Unit&) { model.openSettings(); }));
    bag_.insert(
        table->messageSingal.subscribeWeak(self, [](MMMeViewModel& model, const rx::Unit&) { model.openMessages(); }));
    bag_.insert(table->advertSingal.subscribeWeak(
        self, [](MMMeViewModel& model, const JSON& advertisement) { model.openAdvertisement(advertisement); }));
    bag_.insert(table->buySignal.subscribeWeak(self, [](MMMeViewModel& model, int index) { model.openBoughtOrders(index); }));
    bag_.insert(table->sellSignal.subscribeWeak(self, [](MMMeViewModel& model, int index) { model.openSoldOrders(index); }));
    bag_.insert(table->pushSignal.subscribeWeak(self, [](MMMeViewModel& model, int index) { model.openMenuItem(index); }));
}

void MMMeViewModel::loadAds()
{
    // The reply holds the model weakly, so a reply that arrives after the model is gone is
    // dropped.
    std::weak_ptr<MMMeViewModel> weakSelf = weak_from_this();
    getWithSession(apiCommonGetPersonalCenterADList(), {},
        [weakSelf](const JSON& data, const std::string&) {
            if (auto model = weakSelf.lock())
                model->advs.accept(data);
        },
        nullptr);
}

void MMMeViewModel::loadCounters()
{
    // Both requests go out together and their replies may come in either order. Each reply writes
    // only its own session values.
    postWithSession(apiUserCenterOrderCount(), {}, [](const JSON& data, const std::string&) { applyOrderCount(data); },
        nullptr);
    postWithSession(apiNewMessageGetLastestMsg(), {},
        [](const JSON& data, const std::string&) { applyLatestMessage(data); }, nullptr);
}

void MMMeViewModel::applyOrderCount(const JSON& data)
{
    KSMMApp& app = KSMMApp::shared();
    // Each reply key goes to one session counter, and the counter in turn feeds the tab dot
    // through the constructor's subscription.
    app.buyDfhMesNum.setValue(data["buyNumber2"].intValue());
    app.buyDqrMesNum.setValue(data["buyNumber3"].intValue());
    app.sellDfhMesNum.setValue(data["sellNumber1"].intValue());
    app.sellYfhMesNum.setValue(data["sellNumber2"].intValue());
}

void MMMeViewModel::applyLatestMessage(const JSON& data)
{
    // The whole reply is read as one flag.
    KSMMApp::shared().messageCount.setValue(data.boolValue());
}

void MMMeViewModel::openLogin()
{
    showLoginScreen(vc.lock(), nullptr);
}

void MMMeViewModel::openGatedScreen(const std::string& eventId, ScreenFactory makeScreen)
{
    // The event is logged before the gate, so it counts even if the user declines to log in.
    trackEvent(eventId);
    showControllerRequiringLogin(vc.lock(), std::move(makeScreen));
}

void MMMeViewModel::openSettings()
{
    // Unlike in openGatedScreen, the event here is logged after the screen is asked for.
    openSettingsRequiringLogin(vc.lock());
    trackEvent("KS630_Me_Setting");
}

void MMMeViewModel::openAdvertisement(const JSON& advertisement)
{
    handleJump(advertisement, vc.lock());
}

void MMMeViewModel::openBoughtOrders(int index)
{
    trackEventWithAttributes("KS630_Me_Buy_Order", indexAttribute(index));
    showIndexedControllerRequiringLogin(vc.lock(), index, indexedScreen<MMMyOrderViewController>());
}

void MMMeViewModel::openSoldOrders(int index)
{
    trackEventWithAttributes("KS630_Me_Sell_Order", indexAttribute(index));
    // The tab index is written into the sold-orders screen's model before the screen is shown.
    showIndexedControllerRequiringLogin(vc.lock(), index, [](int tab) {
        auto screen = std::make_shared<MMSellOrderViewController>();
        screen->viewModel->index.setValue(tab);
        return screen;
    });
}

void MMMeViewModel::openReleaseList()
{
    openGatedScreen("KS630_Me_Release_List", plainScreen<MMReleaseViewController>());
}

void MMMeViewModel::openRecharge()
{
    // Recharge logs its own event with a location attribute, then goes through the same login
    // gate.
    trackEventWithAttributes("KS630_Me_Recharge_List", JSON::object({ { "location", "个人中心" } }));
    showControllerRequiringLogin(vc.lock(), plainScreen<KSMMRechargeViewController>());
}

void MMMeViewModel::openMyMoney()
{
    openGatedScreen("KS630_Me_My_Money", plainScreen<MMMyMoneyViewController>());
}

void MMMeViewModel::openFavorites()
{
    // Favourites open directly with no login gate, and do nothing when the screen is gone.
    auto screen = vc.lock();
    if (!screen)
        return;
    screen->show(std::make_shared<MMLikeViewController>(), nullptr);
    trackEvent("KS630_Me_My_Like");
}

void MMMeViewModel::openApplications()
{
    openGatedScreen("KS630_Me_My_Apply", plainScreen<MMApplyViewController>());
}

void MMMeViewModel::openFeedback()
{
    openGatedScreen("KS630_Me_Fack_Back", plainScreen<KSMMFeedBackViewController>());
}

void MMMeViewModel::openCustomerService()
{
    auto screen = vc.lock();
    // When the screen is gone, a null navigation controller is passed on.
    openCustomerServiceChat(screen ? screen->navigationController() : nullptr);
    trackEvent("KS630_Me_Customer");
}

void MMMeViewModel::openMessages()
{
    trackEvent("KS630_ME_MESSAGE");
    auto screen = vc.lock();
    // The completion holds the screen weakly, so a login that finishes after the screen closes
    // pushes nothing.
    std::weak_ptr<MMMeViewController> weakScreen = screen;
    runAfterLogin(screen, [weakScreen] {
        auto shown = weakScreen.lock();
        if (auto navigation = shown ? shown->navigationController() : nullptr)
            navigation->pushViewController(std::make_shared<MMMessageViewController>(), true);
    });
}

void MMMeViewModel::openMenuItem(int index)
{
    switch (index) {
    case releaseList:
        openReleaseList();
        break;
    case recharge:
        openRecharge();
        break;
    case myMoney:
        openMyMoney();
        break;
    case favorites:
        openFavorites();
        break;
    case applications:
        openApplications();
        break;
    case feedback:
        openFeedback();
        break;
    case customerService:
        openCustomerService();
        break;
    // Any index outside 0 to 6 does nothing.
    default:
        break;
    }
}
