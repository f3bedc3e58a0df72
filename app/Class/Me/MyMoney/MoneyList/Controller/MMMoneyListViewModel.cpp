/*
 * Drives the fund records screen. bindView asks for the summary, then connects the model, held
 * weakly, to the menu, the paging container, the filter button, withdrawal-row taps and the 全部
 * header's list button. The selected tab is kept in index: a menu tap scrolls the container and a
 * swipe moves the menu, and either one loads that tab's list the first time it is shown. A
 * confirmed range is copied to the model and the container, then reloadLists reloads the current
 * tab and the summary and marks the lists unloaded.
 */
#include "app/Class/Me/MyMoney/MoneyList/Controller/MMMoneyListViewModel.h"

#include "app/Class/Alert/MoneyList/MMMoneyListFilterWindow.h"
#include "app/Class/Alert/MoneyList/MMSummaryWindow.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/MyMoney/MMWDDetailViewController.h"
#include "app/Class/Me/MyMoney/MoneyList/Controller/MMMoneyListViewController.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListHeaderViewMenu.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListScrollView.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListSummaryView.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListTableView.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/MoneyText.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

void MMMoneyListViewModel::bindView()
{
    auto screen = vc.lock();
    if (!screen || !screen->headerView || !screen->scrollView)
        return;
    loadSummary();
    const std::weak_ptr<MMMoneyListViewModel> weakSelf = weak_from_this();
    // The subscriptions sit in the app-wide bag; because they hold the model weakly, they call
    // nothing once it is gone.
    auto& bag = rx::appSubscriptionBag();
    bag.insert(screen->headerView->selectedSignal.subscribeWeak(weakSelf,
        [](MMMoneyListViewModel& model, const int& tab) { model.menuDidSelect(tab); }));
    bag.insert(screen->scrollView->selectSignal.subscribeWeak(weakSelf,
        [](MMMoneyListViewModel& model, const int& page) { model.swipeDidEnd(page); }));
    if (screen->rightButton)
        bag.insert(screen->rightButton->tap().subscribeWeak(weakSelf,
            [](MMMoneyListViewModel& model, const rx::Unit&) { model.showFilterWindow(); }));
    bag.insert(screen->scrollView->pushSignal.subscribeWeak(weakSelf,
        [](MMMoneyListViewModel& model, const std::string& tradeNo) { model.showWithdrawDetail(tradeNo); }));
    const auto& summarys = screen->scrollView->summarys;
    // Only the first header's list button is connected; applySummary hides the others.
    if (auto listButton = summarys.empty() ? nullptr : summarys.front()->listButton.lock())
        bag.insert(listButton->tap().subscribeWeak(weakSelf,
            [](MMMoneyListViewModel& model, const rx::Unit&) { model.showSummaryWindow(); }));
}

void MMMoneyListViewModel::menuDidSelect(int tab)
{
    index = tab;
    if (auto screen = vc.lock(); screen && screen->scrollView)
        screen->scrollView->setContentOffset(CGPoint { tab * kScreenWidth(), 0 }, true);
    loadIfNeeded(tab);
}

void MMMoneyListViewModel::swipeDidEnd(int page)
{
    // Compared with the selected tab rather than with the previous swipe: after a menu tap the
    // same page may come back, and the menu must follow it.
    if (page == index)
        return;
    index = page;
    if (auto screen = vc.lock(); screen && screen->headerView)
        screen->headerView->selectButton(page);
    loadIfNeeded(page);
}

std::shared_ptr<MMMoneyListTableView> MMMoneyListViewModel::table(int tab) const
{
    auto screen = vc.lock();
    // Out-of-range tabs or missing views give null, so loadIfNeeded and reloadList do nothing.
    if (!screen || !screen->scrollView || tab < 0 || tab >= static_cast<int>(screen->scrollView->tables.size()))
        return nullptr;
    return screen->scrollView->tables[static_cast<std::size_t>(tab)];
}

void MMMoneyListViewModel::loadIfNeeded(int tab) const
{
    auto list = table(tab);
    if (!list || list->isload)
        return;
    list->beginReload();
    // Marked as soon as the load starts, so selecting the tab again while the load is in flight
    // starts no second load.
    list->isload = true;
}

void MMMoneyListViewModel::reloadList(int tab) const
{
    if (auto list = table(tab)) {
        // Forces a load even for a tab that had loaded, and leaves it marked loaded afterwards.
        list->isload = false;
        list->beginReload();
        list->isload = true;
    }
}

void MMMoneyListViewModel::loadSummary()
{
    // If a range change starts request 2 while request 1 is in flight, request 1's reply or error
    // finds generation 2 and is ignored.
    const unsigned generation = ++summaryGeneration_;
    // The range goes in the address as well as in the body; the address always says history 0
    // and the body 1, as the service expects.
    const std::string url = appendingQuery(apiUserCenterGetUserAccounts(),
        { { "startTime", startTime }, { "endTime", endTime }, { "isHistory", "0" } });
    const RequestParameters parameters {
        { "startTime", startTime },
        { "endTime", endTime },
        { "isHistory", 1 },
    };
    const std::weak_ptr<MMMoneyListViewModel> weakSelf = weak_from_this();
    postWithSession(url, parameters,
        [weakSelf, generation](const JSON& data, const std::string&) {
            auto self = weakSelf.lock();
            if (self && generation == self->summaryGeneration_)
                self->applySummary(data);
        },
        [weakSelf, generation](const Error&, const std::string& message) {
            auto self = weakSelf.lock();
            if (!self || generation != self->summaryGeneration_)
                return;
            auto screen = self->vc.lock();
            // The message appears only on a view that is already loaded; it never forces the view
            // to load.
            if (auto view = screen ? screen->viewIfLoaded() : nullptr)
                showMessage(*view, message, 1.0);
        });
}

void MMMoneyListViewModel::applySummary(const JSON& data)
{
    // Stored even when the screen is gone, so showSummaryWindow can still use it.
    summerC = data;
    auto screen = vc.lock();
    if (!screen || !screen->scrollView)
        return;
    const std::string income = "总收入:" + moneyText(data["sumIncome"]) + "元";
    const std::string expense = "总支出:" + moneyText(data["sumPay"]) + "元";
    const auto& summarys = screen->scrollView->summarys;
    for (std::size_t tab = 0; tab < summarys.size(); ++tab) {
        const auto& header = *summarys[tab];
        if (auto label = header.timeTLabel.lock())
            label->setText(timeT);
        // Only tab 0 keeps its list button and its expense line visible.
        if (auto button = header.listButton.lock())
            button->setHidden(tab != 0);
        auto input = header.inputLabel.lock();
        auto output = header.outputLabel.lock();
        if (output) {
            output->setHidden(tab != 0);
            output->setText(expense);
        }
        // 全部 shows both totals, 充值 and 出售 the income, 提现 and 购买 the expense.
        if (input)
            input->setText(tab == 2 || tab == 3 ? expense : income);
    }
}

void MMMoneyListViewModel::showFilterWindow()
{
    const std::weak_ptr<MMMoneyListViewModel> weakSelf = weak_from_this();
    // The window covers the whole screen. picker keeps it alive until hidCall or applyRange clears
    // it.
    auto window = UIView::make<MMMoneyListFilterWindow>(UIScreen::main().bounds());
    window->hidCall = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->picker = nullptr;
    };
    window->callBack = [weakSelf](const std::string& start, const std::string& end, const std::string& dayCount,
                           int history) {
        if (auto self = weakSelf.lock())
            self->applyRange(start, end, dayCount, history);
    };
    picker = window;
}

void MMMoneyListViewModel::applyRange(const std::string& start, const std::string& end, const std::string& dayCount,
    int history)
{
    isH = history;
    startTime = start;
    endTime = end;
    timeT = dayCount;
    // The range also goes to the container, together with the history flag.
    if (auto screen = vc.lock(); screen && screen->scrollView) {
        screen->scrollView->startTime = start;
        screen->scrollView->endTime = end;
        screen->scrollView->isH = history;
    }
    reloadLists();
    picker = nullptr;
}

void MMMoneyListViewModel::reloadLists()
{
    // The current tab reloads first. The loop then marks every list unloaded, including this one,
    // so each tab loads again the next time it is selected, and 全部 also reloads when the screen
    // appears.
    reloadList(index);
    loadSummary();
    for (int tab = 0; tab < MMMoneyListScrollView::pageCount; ++tab)
        if (auto list = table(tab))
            list->isload = false;
}

void MMMoneyListViewModel::showSummaryWindow()
{
    const JSON rows = summerC["list"];
    // With no summary yet, or an empty list, no window opens.
    if (!rows.isArray() || rows.count() == 0)
        return;
    const std::weak_ptr<MMMoneyListViewModel> weakSelf = weak_from_this();
    summerWindow = MMSummaryWindow::show(rows, [weakSelf] {
        if (auto self = weakSelf.lock())
            self->summerWindow = nullptr;
    });
}

void MMMoneyListViewModel::showWithdrawDetail(const std::string& tradeNo)
{
    auto screen = vc.lock();
    if (!screen)
        return;
    auto detail = std::make_shared<MMWDDetailViewController>();
    // The trade number is set before the detail screen is shown.
    detail->viewModel->tradeNo.accept(tradeNo);
    screen->show(detail, nullptr);
    const std::weak_ptr<MMMoneyListViewModel> weakSelf = weak_from_this();
    // The reload uses the tab that is selected when the callback runs, not necessarily the one the
    // row came from.
    detail->viewModel->reloadCallBack = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->reloadList(self->index);
    };
}
