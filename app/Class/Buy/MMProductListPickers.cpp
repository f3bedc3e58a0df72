#include "app/Class/Buy/MMProductListPickers.h"

#include "app/Class/Accound/LoginGate.h"
#include "app/Class/Alert/MMProductListAlertWindow.h"
#include "app/Class/Alert/MMProductListAreaAlertWindow.h"
#include "app/Class/Buy/Car/Controller/MMCarViewController.h"
#include "app/Class/Buy/MMProductListFilterView.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Buy/MMProductListViewModel.h"
#include "app/Class/Buy/ProductRightMenu.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "app/Expand/MMImageButton.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UISearchBar.h"

MMProductListPickers::MMProductListPickers(const std::shared_ptr<MMProductListViewModel>& viewModel)
    : viewModel_(viewModel)
{
}

std::shared_ptr<MMProductListViewController> MMProductListPickers::screen() const
{
    auto model = viewModel_.lock();
    return model ? model->vc.lock() : nullptr;
}

void MMProductListPickers::showType()
{
    if (auto list = screen(); list && list->searchBar)
        list->searchBar->resignFirstResponder();
    if (auto model = viewModel_.lock())
        loadGoodsTypes(model->gameName.value());
}

void MMProductListPickers::loadGoodsTypes(const JSON& game)
{
    auto list = screen();
    std::weak_ptr<MMProductListPickers> weakSelf = weak_from_this();
    postShowingProgress(list ? list->view() : nullptr, apiCommodityGetCommodityTypeList(),
        { { "gameId", game["id"].stringValue() }, { "ispublish", 0 } }, [weakSelf](const JSON& rows) {
            if (auto self = weakSelf.lock())
                self->showTypePicker(rows);
        });
}

void MMProductListPickers::showTypePicker(const JSON& rows)
{
    auto model = viewModel_.lock();
    auto list = screen();
    if (!model || !list)
        return;
    if (list->filterView && list->filterView->typeButton)
        list->filterView->typeButton->setSelected(true);
    std::weak_ptr<MMProductListPickers> weakSelf = weak_from_this();
    model->alert = MMProductListAlertWindow::show(
        [weakSelf](bool done, const JSON& row) {
            if (auto self = weakSelf.lock())
                self->typeDidChoose(done, row);
        },
        rows, model->gameType.value(), false);
}

void MMProductListPickers::typeDidChoose(bool done, const JSON& row)
{
    auto model = viewModel_.lock();
    if (!model)
        return;
    model->alert.reset();
    if (auto list = screen(); list && list->filterView && list->filterView->typeButton)
        list->filterView->typeButton->setSelected(false);
    if (!done)
        return;
    model->gameType.setValue(row);
    // A new goods type has other option groups: their choices go, the rest of the filter stays.
    model->sxData.reset();
    model->reloadForChangedChoice();
    model->loadRetailTop();
    trackEventWithAttributes("KS630_Product_Game_Type_Update", JSON::object({ { "type", row["name"].stringValue() } }));
}

void MMProductListPickers::showArea()
{
    if (auto list = screen(); list && list->searchBar)
        list->searchBar->resignFirstResponder();
    loadAreaList();
}

void MMProductListPickers::loadAreaList()
{
    auto model = viewModel_.lock();
    if (!model)
        return;
    auto list = screen();
    std::weak_ptr<MMProductListPickers> weakSelf = weak_from_this();
    postShowingProgress(list ? list->view() : nullptr, apiCommodityGetAreaList(),
        {
            { "gameId", model->gameName.value()["id"].stringValue() },
            { "isAllServer", model->gameType.value()["isAllServer"].stringValue() },
        },
        [weakSelf](const JSON& rows) {
            if (auto self = weakSelf.lock())
                self->showAreaPicker(rows);
        });
}

void MMProductListPickers::showAreaPicker(const JSON& rows)
{
    auto model = viewModel_.lock();
    auto list = screen();
    if (!model || !list)
        return;
    if (list->filterView && list->filterView->serviceButton)
        list->filterView->serviceButton->setSelected(true);
    std::weak_ptr<MMProductListPickers> weakSelf = weak_from_this();
    model->areaAlert = MMProductListAreaAlertWindow::show(
        [weakSelf](bool, const JSON& area, const JSON& server, const JSON&) {
            if (auto self = weakSelf.lock())
                self->areaDidChoose(area, server);
        },
        model->gameType.value()["isAllServer"].stringValue(), rows, JSON::null(), model->gameArea.value(),
        model->gameService.value(), false, false);
}

void MMProductListPickers::areaDidChoose(const JSON& area, const JSON& server)
{
    auto model = viewModel_.lock();
    if (!model)
        return;
    model->areaAlert.reset();
    if (auto list = screen(); list && list->filterView && list->filterView->serviceButton)
        list->filterView->serviceButton->setSelected(false);
    if (area.isMissingOrNull() || server.isMissingOrNull())
        return;
    if (area == model->gameArea.value() && server == model->gameService.value())
        return;
    // A new area empties the server first (the list's wiring), which reloads the retail rows.
    if (area != model->gameArea.value())
        model->gameArea.setValue(area);
    model->gameService.setValue(server);
    model->reloadForChangedChoice();
    trackEventWithAttributes("KS630_Product_Game_Area_Service_Update",
        JSON::object({ { "area", area["name"].stringValue() }, { "service", server["name"].stringValue() } }));
}

void MMProductListPickers::showRightMenu()
{
    showProductRightMenu(screen(), rightMenuActions());
}

void MMProductListPickers::handleRightMenu(int index)
{
    handleProductRightMenuChoice(screen(), index, rightMenuActions());
}

ProductRightMenuActions MMProductListPickers::rightMenuActions()
{
    return ProductRightMenuActions::of(shared_from_this(), &MMProductListPickers::openCart,
        &MMProductListPickers::backToBuying);
}

void MMProductListPickers::backToBuying()
{
    auto list = screen();
    if (auto navigation = list ? list->navigationController() : nullptr)
        navigation->popViewControllerAnimated(true);
}

void MMProductListPickers::openCart()
{
    auto list = screen();
    std::weak_ptr<MMProductListPickers> weakSelf = weak_from_this();
    const auto showCart = [weakSelf] {
        auto self = weakSelf.lock();
        auto model = self ? self->viewModel_.lock() : nullptr;
        auto shown = self ? self->screen() : nullptr;
        if (!model || !shown)
            return;
        auto cart = std::make_shared<MMCarViewController>();
        cart->viewModel->serviceId.setValue(model->gameService.value()["id"].stringValue());
        shown->show(cart, nullptr);
    };
    runAfterLogin(list, showCart);
}
