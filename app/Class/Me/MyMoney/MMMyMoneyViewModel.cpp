/*
 * Carries the wallet's behaviour. Taps from the table arrive in handleMenuRow, which opens a page
 * or a deposit alert. The session's four figures stream into the header labels through
 * subscriptions kept in bag_. Network callbacks capture only a weak reference, so a reply arriving
 * after the model is gone does nothing. The alert callbacks hold a strong one. Deposit figures are
 * fetched on first need and then reused by both deposit rows.
 */
#include "app/Class/Me/MyMoney/MMMyMoneyViewModel.h"

#include "app/Class/Accound/MMTouchIdViewController.h"
#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/MyMoney/KSMMRechargeViewController.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoViewController.h"
#include "app/Class/Me/MyMoney/KSMMWithDrawalViewController.h"
#include "app/Class/Me/MyMoney/MMMyMoneyHeaderView.h"
#include "app/Class/Me/MyMoney/MMMyMoneyTableView.h"
#include "app/Class/Me/MyMoney/MMMyMoneyViewController.h"
#include "app/Class/Me/MyMoney/MoneyList/Controller/MMMoneyListViewController.h"
#include "app/Class/Me/Order/MMSellOrderViewController.h"
#include "app/Class/Me/Release/MMReleaseViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MoneyText.h"
#include "platform/ui/UILabel.h"

namespace {

// The values 0 to 7 match the table's row order, with fingerprint at 7, the table's
// fingerprintRow.
enum MenuRow { recharge, withdrawal, fundRecords, deposits, delayedTransfers, bankCard, alipay, fingerprint };

// The tab of the sold orders whose payout is delayed.
constexpr int delayedOrdersTab = 5;

Decimal sumOf(const JSON& data, const char* first, const char* second)
{
    // Both fields are read as decimals and added. When the sum has no value, a default-constructed
    // Decimal is used instead.
    return decimalValue(data[first]).adding(decimalValue(data[second])).value_or(Decimal());
}

template <class Value, class Format>
void bindLabel(rx::DisposeBag& bag, const rx::Variable<Value>& value, const std::weak_ptr<UILabel>& label, Format format)
{
    // The label is captured weakly; once it is gone, each new value is dropped.
    bag.insert(value.subscribe([label, format](const Value& shown) {
        if (auto target = label.lock())
            target->setText(format(shown));
    }));
}

} // namespace

std::string MMMyMoneyViewModel::depositMessage(const JSON& deposits)
{
    return "您当前你的商品押金为" + sumOf(deposits, "交易中商品押金", "未交易商品押金").formatted(2) + "元";
}

std::string MMMyMoneyViewModel::delayMessage(const JSON& deposits)
{
    std::string amount = sumOf(deposits, "延时转款订单金额", "延时提现订单金额").description();
    // Forces at least one decimal: a description of "3" becomes "3.0", while "12.5" stays as it
    // is.
    if (amount.find('.') == std::string::npos)
        amount += ".0";
    return "您当前延时转款金额为" + amount + "元";
}

void MMMyMoneyViewModel::bindView()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    if (screen->tableView) {
        // Every published row index is routed to handleMenuRow on this model.
        bag_.insert(screen->tableView->selectIndex.subscribeWeak(weak_from_this(),
            [](MMMyMoneyViewModel& model, int index) { model.handleMenuRow(index); }));
    }
    // Without a header only the taps are bound, and the four figures are never shown.
    if (!screen->headerView)
        return;
    // All three money figures show a yuan sign and two decimals, for example 12.5 as "¥12.50"; the
    // points are shown as a plain integer.
    const auto yuan = [](const Decimal& amount) { return "¥" + amount.formatted(2); };
    auto& session = KSMMApp::shared();
    bindLabel(bag_, session.totalMoney, screen->headerView->moneyNumberLabel, yuan);
    bindLabel(bag_, session.money, screen->headerView->balanceLabel, yuan);
    bindLabel(bag_, session.KZuan, screen->headerView->KZuanLabel,
        [](std::int64_t points) { return std::to_string(points); });
    bindLabel(bag_, session.deposit, screen->headerView->depositMoneyLabel, yuan);
}

void MMMyMoneyViewModel::loadBindInfo()
{
    const std::weak_ptr<MMMyMoneyViewModel> weakSelf = weak_from_this();
    getWithSession(apiUserCenterGetMobileWeChat(), {},
        [weakSelf](const JSON& data, const std::string&) {
            if (auto self = weakSelf.lock())
                self->bindInfo = data;
        },
        [](const Error&, const std::string&) {});
}

void MMMyMoneyViewModel::loadFingerprintState()
{
    const std::weak_ptr<MMMyMoneyViewModel> weakSelf = weak_from_this();
    // Each question gets a new number, and a reply counts only if it carries the latest one. If
    // appearances ask questions 1 and 2 and reply 1 arrives last, it is dropped.
    const auto question = ++fingerprintQuestion_;
    postWithSession(apiUserCenterIsFingerprintValidate(), {},
        [weakSelf, question](const JSON& data, const std::string&) {
            auto self = weakSelf.lock();
            if (!self || question != self->fingerprintQuestion_)
                return;
            self->isTouchId = data.boolValue();
            if (auto screen = self->vc.lock(); screen && screen->tableView) {
                screen->tableView->isOpenTouchId = self->isTouchId;
                // A reload is needed because the table reads isOpenTouchId only when it fills
                // cells.
                screen->tableView->reloadData();
            }
        },
        [](const Error&, const std::string&) {});
}

void MMMyMoneyViewModel::handleMenuRow(int index)
{
    auto screen = vc.lock();
    if (!screen)
        return;
    switch (index) {
    case recharge:
        screen->show(std::make_shared<KSMMRechargeViewController>(), nullptr);
        break;
    case withdrawal:
        screen->show(std::make_shared<KSMMWithDrawalViewController>(), nullptr);
        break;
    case fundRecords:
        screen->show(std::make_shared<MMMoneyListViewController>(), nullptr);
        break;
    case deposits:
        openDepositRow(true);
        break;
    case delayedTransfers:
        openDepositRow(false);
        break;
    case bankCard:
        openBankCardPage();
        break;
    case alipay:
        openAlipayPage();
        break;
    case fingerprint:
        openTouchIdPage();
        break;
    default:
        break;
    }
}

void MMMyMoneyViewModel::openDepositRow(bool isDeposit)
{
    // The first tap fetches and then shows the alert. Later taps reuse yaJData. After a failed
    // fetch, yaJData stays null, so the next tap fetches again.
    if (yaJData.isMissingOrNull())
        loadDeposits(isDeposit);
    else if (isDeposit)
        showDepositAlert();
    else
        showDelayAlert();
}

void MMMyMoneyViewModel::loadDeposits(bool isDeposit)
{
    auto screen = vc.lock();
    if (screen)
        showLoading(*screen->view(), kWaitingText);
    const std::weak_ptr<MMMyMoneyViewModel> weakSelf = weak_from_this();
    // The type of 1 is sent both in the query string and in the parameters.
    postWithSession(apiUserCenterUserYaJinList() + "?type=1", { { "type", "1" } },
        [weakSelf, isDeposit](const JSON& data, const std::string&) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            self->yaJData = data;
            // The loading indicator is hidden on the screen that is still alive, which may differ
            // from none only if the screen was left.
            if (auto shown = self->vc.lock())
                hideLoading(*shown->view());
            if (isDeposit)
                self->showDepositAlert();
            else
                self->showDelayAlert();
        },
        [weakSelf](const Error&, const std::string& message) {
            auto self = weakSelf.lock();
            auto shown = self ? self->vc.lock() : nullptr;
            if (!shown)
                return;
            hideLoading(*shown->view());
            // The server's message is shown on the screen for 1.0 after hiding the indicator.
            showMessage(*shown->view(), message, 1.0);
        });
}

void MMMyMoneyViewModel::showDepositAlert()
{
    // The window waits for the answer in a nested run; the screen may be left meanwhile.
    auto self = shared_from_this();
    // self is captured strongly so the model outlives the wait; the screen is still locked afresh
    // when the answer comes.
    MMLoginAlertWindow::show(depositMessage(yaJData),
        [self](bool done, MMLoginAlertWindow&) {
            auto screen = self->vc.lock();
            if (!done || !screen)
                return;
            auto listings = std::make_shared<MMReleaseViewController>();
            listings->isFilter = true;
            screen->show(listings, nullptr);
        },
        "查看商品", "取消", true, false);
}

void MMMyMoneyViewModel::showDelayAlert()
{
    auto self = shared_from_this();
    MMLoginAlertWindow::show(delayMessage(yaJData),
        [self](bool done, MMLoginAlertWindow&) {
            auto screen = self->vc.lock();
            if (!done || !screen)
                return;
            auto orders = std::make_shared<MMSellOrderViewController>();
            // The tab is chosen before the page is shown, so the page opens on the delayed-payout
            // orders.
            orders->viewModel->index.setValue(delayedOrdersTab);
            screen->show(orders, nullptr);
        },
        "查看订单", "取消", true, false);
}

void MMMyMoneyViewModel::openAccountPage(bool isCard)
{
    auto screen = vc.lock();
    if (!screen)
        return;
    auto page = std::make_shared<KSMMUserInfoViewController>();
    // bindInfo may still be null if the binding request failed or has not answered yet.
    page->bindInfo = bindInfo;
    // Only the Alipay page changes isCard; the card page keeps the page's own default.
    if (!isCard)
        page->isCard.setValue(false);
    screen->show(page, nullptr);
}

void MMMyMoneyViewModel::openBankCardPage() { openAccountPage(true); }

void MMMyMoneyViewModel::openAlipayPage() { openAccountPage(false); }

void MMMyMoneyViewModel::openTouchIdPage()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    auto page = std::make_shared<MMTouchIdViewController>();
    // The page gets the state from the last counted reply, or false before any reply has arrived.
    page->isOpen = isTouchId;
    page->bindInfo = bindInfo;
    screen->show(page, nullptr);
}
