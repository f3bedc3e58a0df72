/*
 * Loads the goods order's record and status log each time orderNo changes, and pushes each new
 * record to the table and footer. Replies come back through weak captures, and late ones are
 * dropped. An orderInfo reply counts only if no later request has been made, and a log reply only
 * if the order number is still the one it asked for. Footer buttons go through a dispatcher made
 * on first use with the detail's rules. It calls back through orderActionScreen and
 * orderActionDidClearFlag.
 */
#include "app/Class/Me/Order/MMOrderDetailViewModel.h"

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Order/MMOrderDetailViewController.h"
#include "app/Class/Me/Order/OrderActions/OrderActionRules.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderDetailTableView.h"
#include "app/Class/Me/Order/OrderList/OrderRow.h"
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteViewController.h"
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteViewModel.h"
#include "app/Class/Root/Endpoints.h"
#include "platform/ui/UIButton.h"

void MMOrderDetailViewModel::setup()
{
    const std::weak_ptr<MMOrderDetailViewModel> weakSelf = weak_from_this();
    // Each new number starts both requests independently, so the record and the log can arrive in
    // either order.
    bag_.insert(orderNo.subscribe([weakSelf](const std::string&) {
        if (auto self = weakSelf.lock()) {
            self->loadOrderInfo();
            self->loadOrderLog();
        }
    }));
    bag_.insert(productDetail.subscribe([weakSelf](const JSON& record) {
        auto self = weakSelf.lock();
        // The initial null record is skipped, so nothing reaches the table before a reply.
        if (self && !record.isNull())
            self->productDetailDidChange();
    }));
    // The table's route row opens the full log; nothing is bound if the table is not made yet.
    if (auto screen = vc.lock(); screen && screen->tableView)
        screen->tableView->callBack = [weakSelf] {
            if (auto self = weakSelf.lock())
                self->openRoute();
        };
}

void MMOrderDetailViewModel::loadOrderInfo()
{
    auto screen = vc.lock();
    // Requests are numbered before sending, and the last closure checks the number at reply time.
    // A reply to request 3 that arrives after request 4 was sent is dropped.
    const int request = ++infoRequest_;
    const std::weak_ptr<MMOrderDetailViewModel> weakSelf = weak_from_this();
    postShowingProgress(
        screen ? screen->view() : nullptr, apiOrderOrderInfo(), { { "orderNo", orderNo.value() } },
        [weakSelf](const JSON& data) {
            if (auto self = weakSelf.lock())
                self->orderInfoDidLoad(data);
        },
        [weakSelf, request] {
            auto self = weakSelf.lock();
            return self && self->infoRequest_ == request;
        });
}

void MMOrderDetailViewModel::loadOrderLog()
{
    const std::weak_ptr<MMOrderDetailViewModel> weakSelf = weak_from_this();
    // The number is captured to compare at reply time. Failures are ignored, leaving the last
    // route shown.
    const std::string number = orderNo.value();
    postWithSession(
        apiOrderOrderLogList(), { { "orderNo", number } },
        [weakSelf, number](const JSON& data, const std::string&) {
            auto self = weakSelf.lock();
            if (self && self->orderNo.value() == number)
                self->orderLogDidLoad(data);
        },
        [](const Error&, const std::string&) {});
}

void MMOrderDetailViewModel::orderInfoDidLoad(const JSON& data)
{
    productDetail.setValue(data);
    // Setting the record has already rebuilt the footer through productDetailDidChange. Since
    // updateFooter removes the old footers first, this second rebuild still leaves one.
    if (auto screen = vc.lock())
        screen->updateFooter();
}

void MMOrderDetailViewModel::orderLogDidLoad(const JSON& data)
{
    const auto& entries = data.arrayValue();
    if (auto screen = vc.lock(); screen && screen->tableView)
        screen->tableView->route.setValue(data.isArray() && !entries.empty() ? entries.back() : JSON::null());
    routeData = data;
}

void MMOrderDetailViewModel::productDetailDidChange()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    if (screen->tableView)
        screen->tableView->productDetail.setValue(productDetail.value());
    screen->updateFooter();
}

OrderActionDispatcher& MMOrderDetailViewModel::actions()
{
    // Made on first use because it needs weak_from_this, which is empty while the model is being
    // constructed.
    if (!actions_)
        actions_ = std::make_unique<OrderActionDispatcher>(orderDetailRules(), weak_from_this());
    return *actions_;
}

void MMOrderDetailViewModel::buttonClickWithButton(const UIButton& button)
{
    JSON order = productDetail.value();
    // The payment is for the order this screen was opened with.
    if (button.tag() == payTag)
        order.set("orderNo", orderNo.value());
    actions().handle(button.tag(), order);
}

void MMOrderDetailViewModel::zuanClick()
{
    actions().run(OrderAction::praise, productDetail.value());
}

void MMOrderDetailViewModel::noHappy()
{
    actions().run(OrderAction::complain, productDetail.value());
}

void MMOrderDetailViewModel::openRoute()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    auto route = std::make_shared<KSMMOrderRouteViewController>();
    // The route screen takes the same number and the record's title.
    route->viewModel->orderNo.setValue(orderNo.value());
    route->viewModel->orderTitle.setValue(productDetail.value()["title"].stringValue());
    screen->show(route, nullptr);
}

void MMOrderDetailViewModel::clearZanFlag()
{
    JSON record = productDetail.value();
    // Nothing changes before a record has loaded.
    if (!record.isObject())
        return;
    record.set(kRowFlagZan, false);
    // Setting the record runs productDetailDidChange, whose footer rebuild now leaves out the
    // praise footer.
    productDetail.setValue(record);
}

std::shared_ptr<UIViewController> MMOrderDetailViewModel::orderActionScreen() const
{
    return std::static_pointer_cast<UIViewController>(vc.lock());
}

void MMOrderDetailViewModel::orderActionDidClearFlag(const JSON&, const std::string& flag)
{
    // Flags other than these two are ignored.
    if (flag == kRowFlagZan)
        clearZanFlag();
    else if (flag == kRowFlagRePay)
        // The cashier reported the order paid: its status and footer follow the new record.
        loadOrderInfo();
}
