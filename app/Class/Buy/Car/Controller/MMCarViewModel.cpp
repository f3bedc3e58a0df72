/*
 * Runs the cart: it loads the cart from the server, mirrors the table's selection into the footer,
 * and removes or checks out entries. Every view is reached through the weak vc, so each method
 * first locks the screen and stops quietly when it or a needed view is gone. setup subscribes the
 * observers into bag_. Requests go through postShowingProgress with weak captures. A successful
 * load runs cartDidLoad and then afterCartLoad, a removal reloads the cart, and buying takes the
 * direct or the checkout path by the size of the selection.
 */
#include "app/Class/Buy/Car/Controller/MMCarViewModel.h"

#include "app/Class/Buy/Car/Controller/CartContents.h"
#include "app/Class/Buy/Car/Controller/MMCarViewController.h"
#include "app/Class/Buy/Car/View/MMCarFooterView.h"
#include "app/Class/Buy/Car/View/MMCarHeaderView.h"
#include "app/Class/Buy/Car/View/MMCarTableView.h"
#include "app/Class/Buy/ProductRowNavigation.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMNoDataView.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr const char* emptyCartText = "购物车暂无商品";
constexpr const char* loadFailedText = "请求失败,点击重试";

// The six footer controls, all reached through the delete bar's outlets.
MMCarFooterView* footerOf(const std::shared_ptr<MMCarViewController>& screen)
{
    // Null once the screen has been released.
    return screen ? screen->footerDView.get() : nullptr;
}

void setSelected(const std::weak_ptr<UIButton>& button, bool selected)
{
    if (auto shown = button.lock())
        shown->setSelected(selected);
}

} // namespace

std::shared_ptr<MMCarTableView> MMCarViewModel::table() const
{
    auto screen = vc.lock();
    return screen ? screen->tableView : nullptr;
}

std::shared_ptr<UIView> MMCarViewModel::screenView() const
{
    auto screen = vc.lock();
    return screen ? screen->viewIfLoaded() : nullptr;
}

JSON MMCarViewModel::buyableEntries() const
{
    auto list = table();
    // Null JSON when the table is gone.
    return list ? list->canbuydata.value() : JSON::null();
}

void MMCarViewModel::toast(const std::string& text) const
{
    if (auto view = screenView())
        showMessage(*view, text, 1.0);
}

void MMCarViewModel::setup()
{
    auto screen = vc.lock();
    auto list = table();
    auto* footer = footerOf(screen);
    // When the table or the delete bar is missing, nothing at all is wired, including the table's
    // clearCallBack.
    if (!list || !footer)
        return;
    const auto self = shared_from_this();
    // Every subscription goes into bag_ and is disposed with it.
    bag_.insert(selecetService.subscribeWeak(self, [](MMCarViewModel& model, const JSON&) { model.showServerTitle(); }));
    // The table's selectIndex is the source. selectData only mirrors it, so the footer updates
    // from a single place.
    bag_.insert(list->selectIndex.subscribeWeak(self,
        [](MMCarViewModel& model, const std::vector<std::string>& selection) { model.selectData.setValue(selection); }));
    // skip(1) drops the value the Variable replays on subscribe, so the footer is not written
    // before a selection exists.
    bag_.insert(selectData.skip(1).subscribeWeak(self,
        [](MMCarViewModel& model, const std::vector<std::string>&) { model.updateFooter(); }));
    if (auto button = footer->deleteButton.lock())
        bag_.insert(button->tap().subscribeWeak(self, [](MMCarViewModel& model, const rx::Unit&) { model.deleteSelected(); }));
    // The total also follows the buyable list, because a count change in a row alters a subtotal
    // without changing the selection.
    bag_.insert(list->canbuydata.subscribeWeak(self, [](MMCarViewModel& model, const JSON&) { model.updateTotal(); }));
    if (auto button = footer->buyButton.lock())
        bag_.insert(button->tap().subscribeWeak(self, [](MMCarViewModel& model, const rx::Unit&) { model.buySelected(); }));
    const std::weak_ptr<MMCarViewModel> weakSelf = self;
    list->clearCallBack = [weakSelf] {
        if (auto model = weakSelf.lock())
            model->clearUnbuyable();
    };
}

void MMCarViewModel::showServerTitle()
{
    auto screen = vc.lock();
    auto button = screen && screen->headerView ? screen->headerView->button.lock() : nullptr;
    if (button)
        button->setTitle(selecetService.value()["title"].stringValue(), UIControlState::Normal);
}

void MMCarViewModel::updateTotal()
{
    auto* footer = footerOf(vc.lock());
    auto label = footer ? footer->totalMoneyLabel.lock() : nullptr;
    if (label)
        label->setText(selectedTotal(buyableEntries(), selectData.value()).formatted(2) + "元");
}

void MMCarViewModel::updateFooter()
{
    updateTotal();
    auto* footer = footerOf(vc.lock());
    if (!footer)
        return;
    const auto count = selectData.value().size();
    // Example: with 3 selected, both the delete text and the buy title end in "(3)". With none,
    // the buy title has no count, while the delete text still shows "(0)".
    const std::string counted = '(' + std::to_string(count) + ')';
    if (auto label = footer->deleteNumberLabel.lock())
        label->setText("删除选中" + counted);
    // Example: 4 selectable with 4 selected turns both marks on. With 0 selectable and 0 selected
    // both stay off.
    const bool everySelected = count > 0 && static_cast<std::size_t>(canSelectNumber) == count;
    setSelected(footer->allButton, everySelected);
    setSelected(footer->all2button, everySelected);
    if (auto button = footer->buyButton.lock())
        button->setTitle(count > 0 ? "结算" + counted : std::string("结算"), UIControlState::Normal);
}

void MMCarViewModel::allButtonClick()
{
    const std::weak_ptr<MMCarViewModel> weakSelf = weak_from_this();
    // The toggle runs on a later main-queue turn and reads allButton's selected state at that
    // time.
    DispatchQueue::main().async([weakSelf] {
        if (auto model = weakSelf.lock())
            model->toggleSelectAll();
    });
}

void MMCarViewModel::toggleSelectAll()
{
    auto list = table();
    auto* footer = footerOf(vc.lock());
    if (!list || !footer)
        return;
    auto allButton = footer->allButton.lock();
    // The select-all mark picks the direction: on clears the selection, off selects every
    // selectable entry. reloadData makes the rows redraw their marks.
    if (allButton && allButton->isSelected()) {
        list->selectIndex.setValue({});
        list->reloadData();
        return;
    }
    const CartSelection numbers = selectableNumbers(list->canbuydata.value());
    // When no entry is selectable, only a toast shows and the selection is left as it was.
    if (numbers.empty()) {
        toast("没有可选商品");
        return;
    }
    list->selectIndex.setValue(numbers);
    list->reloadData();
}

void MMCarViewModel::loadCart()
{
    // Each call bumps the generation. The check below is true only while no newer load has
    // started, so after two quick loads only the second reply counts.
    const unsigned generation = ++loadGeneration_;
    const std::weak_ptr<MMCarViewModel> weakSelf = weak_from_this();
    postShowingProgress(screenView(), apiOrderGetUserCartInfo(), { { "serverid", serviceId.value() } },
        [weakSelf](const JSON& data) {
            if (auto model = weakSelf.lock())
                model->cartDidLoad(data);
        },
        [weakSelf, generation] {
            auto model = weakSelf.lock();
            return model && model->loadGeneration_ == generation;
        },
        [weakSelf](const std::string& message) {
            if (auto model = weakSelf.lock())
                model->cartDidFail(message);
        });
}

void MMCarViewModel::cartDidLoad(const JSON& data)
{
    auto screen = vc.lock();
    auto list = table();
    if (!screen || !list)
        return;
    const JSON servers = data["serverlist"];
    // The first server, or null when the list is empty. Setting it runs showServerTitle through
    // the subscription.
    selecetService.setValue(entryCount(servers) > 0 ? servers[0] : JSON::null());
    list->notbuydata = data["notbuydata"];
    // notbuydata is a plain field and is set first. canbuydata is observed, so updateTotal runs on
    // this line.
    list->canbuydata.setValue(data["canbuydata"]);
    if (auto& empty = screen->nodata) {
        // A load that worked ends any retry offer a failed one left.
        empty->titleLabel->setText(emptyCartText);
        empty->callBack = nullptr;
        // Example: 0 buyable and 2 unbuyable entries keep the view hidden. It shows only when both
        // lists are empty.
        empty->setHidden(entryCount(data["canbuydata"]) + entryCount(data["notbuydata"]) > 0);
    }
    afterCartLoad();
}

void MMCarViewModel::cartDidFail(const std::string&)
{
    auto screen = vc.lock();
    // The server's message is not shown. The view gets the fixed failure text, and a tap reloads
    // through callBack.
    if (!screen || !screen->nodata)
        return;
    auto& empty = *screen->nodata;
    empty.setHidden(false);
    empty.titleLabel->setText(loadFailedText);
    const std::weak_ptr<MMCarViewModel> weakSelf = weak_from_this();
    empty.callBack = [weakSelf] {
        if (auto model = weakSelf.lock())
            model->loadCart();
    };
}

void MMCarViewModel::countSelectable()
{
    // Counted from the buyable entries only. updateFooter compares the selection size to this
    // count.
    canSelectNumber = static_cast<int>(selectableNumbers(buyableEntries()).size());
}

void MMCarViewModel::afterCartLoad()
{
    countSelectable();
    // On the first successful load, toggleSelectAll selects everything unless the select-all mark
    // is already on. Every later load only trims the selection.
    if (!isLoad) {
        isLoad = true;
        toggleSelectAll();
        return;
    }
    // Goods the cart no longer holds (or can no longer sell) leave the selection, so they are
    // neither counted nor sent.
    auto list = table();
    // Example: a selection {A, B} where B is no longer buyable becomes {A}. selectIndex is reset
    // only when something was dropped, and the mirror then refreshes the footer.
    const CartSelection kept = presentSelection(selectData.value(), buyableEntries());
    if (list && kept != selectData.value()) {
        list->selectIndex.setValue(kept);
        list->reloadData();
    }
}

void MMCarViewModel::deleteSelected()
{
    const std::string numbers = joinedNumbers(selectData.value());
    // An empty selection shows a toast and sends no request.
    if (numbers.empty()) {
        toast("请选择商品");
        return;
    }
    removeItems(numbers, true);
}

void MMCarViewModel::clearUnbuyable()
{
    auto list = table();
    // Takes the numbers of the unbuyable entries. The selection stays as it is, and the next
    // load's afterCartLoad trims it.
    removeItems(terminatedNumbers(list ? list->notbuydata : JSON::null()), false);
}

void MMCarViewModel::removeItems(const std::string& numbers, bool emptySelection)
{
    const std::weak_ptr<MMCarViewModel> weakSelf = weak_from_this();
    postShowingProgress(screenView(), apiOrderRemoveCartItems(),
        { { "serverid", serviceId.value() }, { "commoditiesnos", numbers } }, [weakSelf, emptySelection](const JSON&) {
            if (auto model = weakSelf.lock())
                model->itemsDidRemove(emptySelection);
        });
}

void MMCarViewModel::itemsDidRemove(bool emptySelection)
{
    auto list = table();
    // The selection is cleared before the reload, so after deleting the selected goods nothing
    // stays selected.
    if (emptySelection && list)
        list->selectIndex.setValue({});
    loadCart();
}

void MMCarViewModel::buySelected()
{
    const auto count = selectData.value().size();
    // One entry opens the order form directly. Several go to ToCheckOut first and open the form
    // only on a reply. Zero does nothing.
    if (count == 1)
        openOrderForm();
    else if (count > 1)
        checkOut();
}

void MMCarViewModel::checkOut()
{
    const std::string numbers = joinedNumbers(selectData.value());
    if (numbers.empty())
        return;
    const std::weak_ptr<MMCarViewModel> weakSelf = weak_from_this();
    postShowingProgress(screenView(), apiOrderToCheckOut(),
        { { "serverid", serviceId.value() }, { "commoditiesnos", numbers } }, [weakSelf](const JSON&) {
            if (auto model = weakSelf.lock())
                model->openOrderForm();
        });
}

// The path is built from the selection and the buyable entries at call time. After checkOut, that
// means the selection when the reply arrives.
void MMCarViewModel::openOrderForm()
{
    ::openOrderForm(vc.lock(), cartOrderFormPath(selectData.value(), buyableEntries(), serviceId.value()));
}
