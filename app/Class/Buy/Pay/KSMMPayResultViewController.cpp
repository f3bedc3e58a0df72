#include "app/Class/Buy/Pay/KSMMPayResultViewController.h"

#include "app/Class/Alert/CustomerServiceOffer.h"
#include "app/Class/Buy/MMBuyOptionsViewController.h"
#include "app/Class/Buy/Car/Controller/MMCarViewController.h"
#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Buy/Pay/PaymentSteps.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Home/ReaCenter/Center/MMReaCenterViewController.h"
#include "app/Class/Me/Chat/MMChatViewController.h"
#include "app/Class/Me/Order/MMAccountDetailCenterViewController.h"
#include "app/Class/Me/Order/MMBuyOrderViewController.h"
#include "app/Class/Me/Order/MMCardOrderDetailViewController.h"
#include "app/Class/Me/Order/MMMyOrderViewController.h"
#include "app/Class/Me/Order/MMOrderDetailViewController.h"
#include "app/Class/Me/Order/MMVideoOrderDetailViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/AnchorNavigation.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/DispatchSourceTimer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

namespace {

constexpr int redirectToChat = -1;
constexpr int redirectToOrderCentre = 1;
constexpr int redirectToOrderDetail = 2;

} // namespace

KSMMPayResultViewController::KSMMPayResultViewController()
    : PaymentScreen(std::string(interfaceName))
{
}

KSMMPayResultViewController::~KSMMPayResultViewController()
{
    if (timer)
        timer->cancel();
}

std::shared_ptr<KSMMPayResultViewController> KSMMPayResultViewController::create()
{
    return std::make_shared<KSMMPayResultViewController>();
}

std::shared_ptr<KSMMPayResultViewController> KSMMPayResultViewController::sharedPage()
{
    return std::static_pointer_cast<KSMMPayResultViewController>(sharedController());
}

void KSMMPayResultViewController::viewDidLoad()
{
    PaymentScreen::viewDidLoad();
    if (auto button = backButton.lock()) {
        button->setClipsToBounds(true);
        button->layer().setCornerRadius(3);
    }
    if (auto picture = imageView.lock())
        picture->setImage(UIImage::named("zzzf"));
    if (auto button = backButton.lock())
        button->setHidden(true);
    setTitle("支付结果");
    requestOrderStatus();
}

void KSMMPayResultViewController::bindViewModel()
{
    // Held strongly: the polling starts 2 seconds after the view loaded, also when the page has
    // opened its follow-up screen or was left by then.
    const auto self = sharedPage();
    DispatchQueue::main().asyncAfter(pollingStartSeconds, [self] { self->startPolling(); });
}

void KSMMPayResultViewController::viewWillDisappear(bool animated)
{
    PaymentScreen::viewWillDisappear(animated);
    // The requests go on as scheduled; their answers open nothing any more.
    isPush = true;
}

void KSMMPayResultViewController::removeFromNavigationStack()
{
    PaymentSteps::removeFirstFromNavigationStack(navigationController(),
        [](const UIViewController& controller) { return dynamic_cast<const KSMMPayResultViewController*>(&controller) != nullptr; });
}

void KSMMPayResultViewController::startPolling()
{
    requestNumber = 0;
    stopPolling();
    timer = DispatchSourceTimer::create(DispatchQueue::main());
    timer->schedule(0, pollingIntervalSeconds);
    // The handler holds the page, so a page that was left polls to the end; cancelling the timer
    // (an answer, or the tick after the last request) lets it go.
    const auto self = sharedPage();
    timer->setEventHandler([self] { self->pollingTick(); });
    timer->resume();
}

void KSMMPayResultViewController::pollingTick()
{
    if (requestNumber >= pollingRequests) {
        stopPolling();
        return;
    }
    ++requestNumber;
    requestOrderStatus();
}

void KSMMPayResultViewController::stopPolling()
{
    if (timer)
        timer->cancel();
}

void KSMMPayResultViewController::requestOrderStatus()
{
    if (!orderNo)
        return;
    const std::string orderType = type.value_or("");
    // The order number is outside input: percent-encoded, it cannot change what the address asks.
    const std::string url = appendingQuery(apiOrderGetOrderStatus(), { { "orderType", orderType }, { "orderNo", *orderNo } });
    const std::weak_ptr<KSMMPayResultViewController> weakSelf = sharedPage();
    postWithSession(
        url, { { "orderNo", *orderNo }, { "orderType", orderType } },
        [weakSelf](const JSON& data, const std::string&) {
            if (auto self = weakSelf.lock())
                self->handleOrderStatus(data);
        },
        [weakSelf](const Error&, const std::string&) {
            if (auto self = weakSelf.lock())
                self->orderStatusDidFail();
        });
}

void KSMMPayResultViewController::handleOrderStatus(const JSON& data)
{
    // Any answer ends the polling, wherever the schedule stands.
    stopPolling();
    if (isPush)
        return;
    switch (data["redirectType"].intValue()) {
    case redirectToChat: {
        isPush = true;
        auto chat = std::make_shared<MMChatViewController>();
        chat->orderNo = orderNo;
        show(chat, nullptr);
        return;
    }
    case redirectToOrderDetail:
        isPush = true;
        openOrderDetailByType(orderKind(), data["gameId"].stringValue(), data["businessType"].stringValue());
        return;
    case redirectToOrderCentre:
        isPush = true;
        openOrderCentre(orderKind());
        return;
    default:
        return;
    }
}

void KSMMPayResultViewController::openOrderDetailByType(const std::string& orderType, const std::string& gameId,
    const std::string& businessType)
{
    const std::string number = orderNo.value_or("");
    if (orderType == "3") {
        auto detail = std::make_shared<MMCardOrderDetailViewController>();
        detail->orderNo.accept(number);
        show(detail, nullptr);
    } else if (orderType == "4") {
        auto detail = std::make_shared<MMVideoOrderDetailViewController>();
        detail->isMobilie = true;
        detail->orderNo.accept(number);
        show(detail, nullptr);
    } else if (businessType == "5") {
        auto detail = std::make_shared<MMAccountDetailCenterViewController>();
        detail->viewModel->orderNo.setValue(number);
        show(detail, nullptr);
    } else if (gameId == "598") {
        auto detail = std::make_shared<MMVideoOrderDetailViewController>();
        detail->isMobilie = false;
        detail->orderNo.accept(number);
        show(detail, nullptr);
    } else {
        auto detail = std::make_shared<MMOrderDetailViewController>();
        detail->viewModel->isBuy = true;
        detail->viewModel->orderNo.setValue(number);
        show(detail, nullptr);
    }
}

void KSMMPayResultViewController::openOrderCentre(const std::string& orderType)
{
    auto centre = std::make_shared<MMMyOrderViewController>();
    show(centre, nullptr);
    if (orderType == "3")
        centre->viewModel->switchOrderKind("点卡订单");
    else if (orderType == "4")
        centre->viewModel->switchOrderKind("话费订单");
}

void KSMMPayResultViewController::orderStatusDidFail()
{
    if (requestNumber != pollingRequests || isPush || isT)
        return;
    isT = true;
    offerCustomerService("订单支付异常,请联系客服处理", navigationController());
}

void KSMMPayResultViewController::popBack()
{
    popToNearestAnchor(*this, isInstanceOfAny<MMReaCenterViewController, MMBuyOrderViewController,
                                  MMProductListViewController, MMProductDetailViewController, MMBuyOptionsViewController,
                                  MMOrderDetailViewController, MMCarViewController>);
}
