#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoViewModel.h"

#include "app/Class/Alert/MMProductListAreaAlertWindow.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFiillInfoCollectionView.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoContectView.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoInfoWindow.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoScrollView.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoViewController.h"
#include "app/Class/Home/ReaCenter/GameRecharge/GameList/MMGameRechargeViewController.h"
#include "app/Class/Home/ReaCenter/GameRecharge/GameList/MMGameRechargeViewModel.h"
#include "app/Class/Home/ReaCenter/RechargeAmounts.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MoneyText.h"
#include "app/Expand/TwoWayBinding.h"
#include "platform/foundation/Text.h"
#include "platform/rx/CombineLatest.h"
#include "platform/sdk/KeyboardManager.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"

namespace {

bool isBlank(const std::string& text) { return Text::replacingOccurrences(text, " ", "").empty(); }

// "请选择" in grey without a row, else the row's name in the dark text colour.
void showChoice(UIButton& button, const JSON& row)
{
    if (row.isMissingOrNull()) {
        button.setTitle(std::string("请选择"), UIControlState::Normal);
        button.setTitleColor(kTextMediumColor(), UIControlState::Normal);
        return;
    }
    button.setTitle(row["name"].stringValue(), UIControlState::Normal);
    button.setTitleColor(kTextDarkColor(), UIControlState::Normal);
}

// A chosen row's "id", or "-1" when nothing (or a row without an id) is chosen.
std::string idOrNone(const JSON& row)
{
    std::string id = row["id"].stringValue();
    return id.empty() ? "-1" : id;
}

} // namespace

std::shared_ptr<MMGameRecFillInfoContectView> MMGameRecFillInfoViewModel::form() const
{
    auto page = vc.lock();
    return page && page->scrollView ? page->scrollView->contentView : nullptr;
}

void MMGameRecFillInfoViewModel::bindViews()
{
    auto content = form();
    if (!content)
        return;
    auto self = weak_from_this();
    const auto showText = [](UILabel& label, const std::string& text) { label.setText(text); };
    if (auto field = content->accountTextField.lock())
        bindTwoWay(field, account);
    disposeBag_.insert(gameModel.subscribeWeak(self, [](MMGameRecFillInfoViewModel& model, const JSON& game) {
        model.loadPriceList();
        if (auto shown = model.form())
            if (auto name = shown->nameLabel.lock())
                name->setTitle(game["name"].stringValue(), UIControlState::Normal);
    }));
    const auto onTap = [this, &self](const std::weak_ptr<UIButton>& weakButton, void (*action)(MMGameRecFillInfoViewModel&)) {
        if (auto button = weakButton.lock())
            disposeBag_.insert(button->tap().subscribeWeak(self,
                [action](MMGameRecFillInfoViewModel& model, const rx::Unit&) { action(model); }));
    };
    onTap(content->nameLabel, [](MMGameRecFillInfoViewModel& model) { model.changeGame(); });
    onTap(content->areaButton, [](MMGameRecFillInfoViewModel& model) { model.loadAreaList(); });
    onTap(content->serviceButton, [](MMGameRecFillInfoViewModel& model) {
        if (model.areaDatas.isMissingOrNull())
            model.loadAreaList();
        else
            model.showAreaPicker(model.areaDatas, true);
    });
    disposeBag_.insert(gameArea.subscribeWeak(self,
        [](MMGameRecFillInfoViewModel& model, const JSON& area) { model.refreshAreaButton(area); }));
    disposeBag_.insert(gameService.subscribeWeak(self,
        [](MMGameRecFillInfoViewModel& model, const JSON& server) { model.refreshServerButton(server); }));
    if (auto label = content->rechargeNumberLabel.lock())
        disposeBag_.insert(cardNumber.map([](int count) { return std::to_string(count); }).subscribeWeak(label, showText));
    onTap(content->submitButton, [](MMGameRecFillInfoViewModel& model) { model.createCardOrder(); });
    onTap(content->addButton, [](MMGameRecFillInfoViewModel& model) { model.cardNumber.accept(model.cardNumber.value() + 1); });
    onTap(content->reductButton, [](MMGameRecFillInfoViewModel& model) {
        if (model.cardNumber.value() >= 2)
            model.cardNumber.accept(model.cardNumber.value() - 1);
    });
    disposeBag_.insert(content->inputSignal.subscribeWeak(self,
        [](MMGameRecFillInfoViewModel& model, const rx::Unit&) { model.showAccountWindow(); }));
    if (auto grid = content->collectionView.lock())
        disposeBag_.insert(grid->selectPrice.bind(selectPrice));
    disposeBag_.insert(selectPrice.subscribeWeak(self, [](MMGameRecFillInfoViewModel& model, const JSON& row) {
        if (auto shown = model.form())
            shown->showAreaRows(row);
    }));
    if (auto label = content->moneyLabel.lock())
        disposeBag_.insert(rx::combineLatest(selectPrice, cardNumber,
            [](const JSON& row, int count) { return totalText(priceTimes(decimalValue(row["price"]), count)); })
                .subscribeWeak(label, showText));
    disposeBag_.insert(record.bind(content->record));
}

void MMGameRecFillInfoViewModel::refreshAreaButton(const JSON& area)
{
    if (auto content = form())
        if (auto button = content->areaButton.lock())
            showChoice(*button, area);
}

void MMGameRecFillInfoViewModel::refreshServerButton(const JSON& server)
{
    if (auto content = form())
        if (auto button = content->serviceButton.lock())
            showChoice(*button, server);
}

void MMGameRecFillInfoViewModel::loadPriceList()
{
    auto page = vc.lock();
    if (!page)
        return;
    const std::string gameId = gameModel.value()["id"].stringValue();
    const unsigned generation = ++priceListGeneration_;
    std::weak_ptr<MMGameRecFillInfoViewModel> self = weak_from_this();
    postShowingProgress(
        page->view(), appendingQuery(apiCardGetCardPriceList(), { { "gameId", gameId } }), { { "gameId", gameId } },
        [self](const JSON& rows) {
            if (auto model = self.lock())
                if (auto content = model->form())
                    content->setPriceList(rows);
        },
        [self, generation] {
            auto model = self.lock();
            return model && model->priceListGeneration_ == generation;
        });
}

void MMGameRecFillInfoViewModel::loadAreaList()
{
    if (!areaDatas.isMissingOrNull()) {
        showAreaPicker(areaDatas, false);
        return;
    }
    auto page = vc.lock();
    if (!page)
        return;
    std::weak_ptr<MMGameRecFillInfoViewModel> self = weak_from_this();
    postShowingProgress(page->view(), apiCommodityGetAreaList(),
        { { "gameId", gameModel.value()["id"].stringValue() }, { "isAllServer", "0" } }, [self](const JSON& rows) {
            if (auto model = self.lock()) {
                model->areaDatas = rows;
                model->showAreaPicker(rows, false);
            }
        });
}

void MMGameRecFillInfoViewModel::showAreaPicker(const JSON& areaRows, bool startOnServers)
{
    std::weak_ptr<MMGameRecFillInfoViewModel> self = weak_from_this();
    areaAlert = MMProductListAreaAlertWindow::show(
        [self](bool, const JSON& area, const JSON& server, const JSON& serverRows) {
            if (auto model = self.lock())
                model->applyAreaChoice(area, server, serverRows);
        },
        "0", areaRows, JSON::null(), gameArea.value(), gameService.value(), true, startOnServers);
}

void MMGameRecFillInfoViewModel::applyAreaChoice(const JSON& area, const JSON& server, const JSON& serverRows)
{
    areaAlert = nullptr;
    if (area.isMissingOrNull() || server.isMissingOrNull())
        return;
    if (area == gameArea.value() && server == gameService.value())
        return;
    serrviceData = serverRows;
    if (area != gameArea.value())
        gameArea.setValue(area);
    gameService.setValue(server);
}

void MMGameRecFillInfoViewModel::changeGame()
{
    auto page = vc.lock();
    if (!page)
        return;
    auto games = std::make_shared<MMGameRechargeViewController>();
    std::weak_ptr<MMGameRecFillInfoViewModel> self = weak_from_this();
    games->viewModel->callBack = [self](const JSON& game) {
        if (auto model = self.lock())
            model->applyGame(game);
    };
    page->show(games, nullptr);
}

void MMGameRecFillInfoViewModel::applyGame(const JSON& game)
{
    gameService.setValue(JSON::null());
    gameArea.setValue(JSON::null());
    areaDatas = JSON::null();
    serrviceData = JSON::null();
    gameModel.accept(game);
}

void MMGameRecFillInfoViewModel::showAccountWindow()
{
    std::weak_ptr<MMGameRecFillInfoViewModel> self = weak_from_this();
    auto window = MMGameRecFillInfoInfoWindow::show(account.value(), record.value(), [self](const std::string& text) {
        if (auto model = self.lock())
            model->applyAccount(text);
    });
    window->deleteCallBack = [self](const JSON& rows) {
        if (auto model = self.lock())
            model->record.accept(rows);
    };
    alert = window;
}

void MMGameRecFillInfoViewModel::applyAccount(const std::string& text)
{
    if (alert) {
        alert->setHidden(true);
        KeyboardManager::shared().enableAutoToolbar = true;
    }
    if (text.empty() || isBlank(text))
        return;
    account.accept(text);
}

void MMGameRecFillInfoViewModel::loadRechargeHistory()
{
    std::weak_ptr<MMGameRecFillInfoViewModel> self = weak_from_this();
    postWithSession(
        apiCardGetCardCZList(), {},
        [self](const JSON& rows, const std::string&) {
            if (auto model = self.lock())
                model->record.accept(rows);
        },
        [](const Error&, const std::string&) {});
}

MMGameRecFillInfoViewModel::OrderCheck MMGameRecFillInfoViewModel::checkOrder() const
{
    if (isBlank(account.value()))
        return { "请输入要充值的账号", {} };
    const JSON row = selectPrice.value();
    // Only the number 1 asks for the area and server; other values send "-1" for what is missing.
    const JSON needsArea = row["isAreaAndServer"];
    if (needsArea.isNumber() && needsArea.doubleValue() == 1) {
        if (gameArea.value().isMissingOrNull())
            return { "请选择游戏大区", {} };
        if (gameService.value().isMissingOrNull())
            return { "请选择游戏服务器", {} };
    }
    return { {},
        {
            { "account", account.value() },
            { "gameId", gameModel.value()["id"].stringValue() },
            { "point", row["point"].stringValue() },
            { "buyCount", cardNumber.value() },
            { "areaId", idOrNone(gameArea.value()) },
            { "serverId", idOrNone(gameService.value()) },
            { "accountType", "" },
            { "accountTypeName", "" },
        } };
}

void MMGameRecFillInfoViewModel::createCardOrder()
{
    auto page = vc.lock();
    if (!page || orderRoad_.isSubmitting())
        return;
    const OrderCheck check = checkOrder();
    if (!check.refusal.empty()) {
        showMessage(*page->view(), check.refusal);
        return;
    }
    orderRoad_.submit(
        page, apiCardCreateCardOrder(), check.parameters, [](const JSON& data) { return data["orderNo"].stringValue(); },
        kCardOrderType);
}
