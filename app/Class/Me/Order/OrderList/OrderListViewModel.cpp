#include "app/Class/Me/Order/OrderList/OrderListViewModel.h"

#include "app/Class/Me/Order/OrderList/OrderListKind.h"
#include "app/Class/Me/Order/OrderList/OrderListScrollView.h"
#include "app/Class/Me/Order/OrderList/OrderListTableView.h"
#include "app/Class/Me/Order/OrderList/OrderListViewController.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/StatusMenuView.h"
#include "platform/dispatch/DispatchQueue.h"

OrderListViewModel::OrderListViewModel(const OrderListKind& listKind)
    : kind(listKind)
{
}

void OrderListViewModel::setup()
{
    auto screen = vc.lock();
    if (!screen || !screen->scrollView)
        return;
    actions_ = std::make_unique<OrderActionDispatcher>(*kind.actions, weak_from_this());
    const std::weak_ptr<OrderListViewModel> weakSelf = weak_from_this();
    auto& pager = *screen->scrollView;
    pager.sendParams = [weakSelf]() -> std::optional<OrderFilter> {
        auto self = weakSelf.lock();
        if (!self)
            return std::nullopt;
        return self->filter;
    };
    pager.callBack = [weakSelf](const JSON& row) {
        if (auto self = weakSelf.lock())
            self->openOrder(row);
    };
    pager.clickCallBack = [weakSelf](int rowIndex, int code, const JSON& row) {
        if (auto self = weakSelf.lock())
            self->handleOrderAction(rowIndex, code, row);
    };
    bag_.insert(index.asObservable().distinctUntilChanged().subscribeWeak(weakSelf,
        [](OrderListViewModel& model, const int& tab) { model.showTab(tab); }));
    if (screen->headerView)
        bag_.insert(screen->headerView->selectedSignal.subscribeWeak(weakSelf,
            [](OrderListViewModel& model, const int& tab) { model.scrollToTab(tab); }));
    bag_.insert(pager.selectSignal.subscribeWeak(weakSelf,
        [](OrderListViewModel& model, const int& page) { model.swipeDidEnd(page); }));
}

bool OrderListViewModel::isTab(int tab) const
{
    return tab >= 0 && tab < static_cast<int>(kind.tabs.size());
}

std::shared_ptr<OrderListTableView> OrderListViewModel::table(int tab) const
{
    auto screen = vc.lock();
    if (!screen || !screen->scrollView || !isTab(tab) || tab >= static_cast<int>(screen->scrollView->tables.size()))
        return nullptr;
    return screen->scrollView->tables[static_cast<std::size_t>(tab)];
}

void OrderListViewModel::showTab(int tab)
{
    if (!isTab(tab))
        return;
    if (auto screen = vc.lock(); screen && screen->headerView)
        screen->headerView->selectButton(tab);
    showIndex = tab;
    loadIfNeeded(tab);
}

void OrderListViewModel::scrollToTab(int tab)
{
    if (!isTab(tab))
        return;
    if (auto screen = vc.lock(); screen && screen->scrollView)
        screen->scrollView->setContentOffset(CGPoint { tab * kScreenWidth(), 0 }, true);
    showIndex = tab;
    loadIfNeeded(tab);
}

void OrderListViewModel::swipeDidEnd(int page)
{
    // Compared with the tab on show rather than with the previous swipe: after a menu tap the
    // same page may come back, and the menu and showIndex must follow it.
    if (page != showIndex)
        showTab(page);
}

void OrderListViewModel::loadIfNeeded(int tab) const
{
    auto list = table(tab);
    if (!list || list->isload)
        return;
    list->beginReload();
    list->isload = true;
}

void OrderListViewModel::reloadForFilter()
{
    for (int tab = 0; tab < static_cast<int>(kind.tabs.size()); ++tab)
        if (auto list = table(tab))
            list->isload = false;
    // The rows on show were found with the previous filter: they are replaced at once.
    loadIfNeeded(showIndex);
}

void OrderListViewModel::openOrder(const JSON& row)
{
    auto screen = vc.lock();
    auto next = kind.screenForRow ? kind.screenForRow(row) : nullptr;
    if (screen && next)
        screen->show(next, nullptr);
}

void OrderListViewModel::handleOrderAction(int, int code, const JSON& row)
{
    if (actions_)
        actions_->handle(code, row);
}

void OrderListViewModel::clearRowFlag(const JSON& row, const std::string& key)
{
    const int shown = showIndex;
    if (auto list = table(shown))
        list->clearFlag(row, key);
    // The other tabs follow on a later turn of the main queue, after the tab on show has answered.
    const std::weak_ptr<OrderListViewModel> weakSelf = weak_from_this();
    DispatchQueue::main().async([weakSelf, shown, row, key] {
        auto self = weakSelf.lock();
        if (!self)
            return;
        for (int tab = 0; tab < static_cast<int>(self->kind.tabs.size()); ++tab)
            if (auto list = self->table(tab); list && tab != shown)
                list->clearFlag(row, key);
    });
}

std::shared_ptr<UIViewController> OrderListViewModel::orderActionScreen() const
{
    return std::static_pointer_cast<UIViewController>(vc.lock());
}

void OrderListViewModel::orderActionDidClearFlag(const JSON& order, const std::string& flag)
{
    clearRowFlag(order, flag);
}
