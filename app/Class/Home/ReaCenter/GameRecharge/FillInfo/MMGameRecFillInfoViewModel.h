#pragma once

#include <memory>
#include <string>

#include "app/Class/Home/ReaCenter/RechargeOrderRoad.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Variable.h"

class MMGameRecFillInfoContectView;
class MMGameRecFillInfoInfoWindow;
class MMGameRecFillInfoViewController;
class MMProductListAreaAlertWindow;

// The game-card order form's state and work: the game and its price rows, the chosen area and
// server (the area rows asked for once per game), the account with its history, the quantity, the
// total, and the order road to the cashier.
class MMGameRecFillInfoViewModel : public std::enable_shared_from_this<MMGameRecFillInfoViewModel> {
public:
    // The chosen game ("id", "name").
    rx::BehaviorRelay<JSON> gameModel { JSON::null() };
    // The chosen area and server rows ("id", "name"); null: none chosen.
    rx::Variable<JSON> gameArea { JSON::null() };
    rx::Variable<JSON> gameService { JSON::null() };
    // The game's area rows once loaded, until the game changes.
    JSON areaDatas = JSON::null();
    // The server rows of the last accepted area and server choice.
    JSON serrviceData = JSON::null();
    // The chosen price row ("price", "marketPrice", "point", "isAreaAndServer").
    rx::BehaviorRelay<JSON> selectPrice { JSON::null() };
    // The account window last opened.
    std::shared_ptr<MMGameRecFillInfoInfoWindow> alert;
    rx::BehaviorRelay<int> cardNumber { 1 };
    // The accounts recharged before (rows with "phoneNo").
    rx::BehaviorRelay<JSON> record { JSON::null() };
    rx::BehaviorRelay<std::string> account { std::string() };
    // The area and server picker while it is open.
    std::shared_ptr<MMProductListAreaAlertWindow> areaAlert;
    std::weak_ptr<MMGameRecFillInfoViewController> vc;

    virtual ~MMGameRecFillInfoViewModel() = default;

    virtual void bindViews();
    virtual void refreshAreaButton(const JSON& area);
    virtual void refreshServerButton(const JSON& server);
    virtual void showAccountWindow();
    virtual void showAreaPicker(const JSON& areaRows, bool startOnServers);
    virtual void changeGame();
    virtual void loadAreaList();
    virtual void loadPriceList();
    virtual void loadRechargeHistory();
    virtual void createCardOrder();

    // The picker's answer.
    void applyAreaChoice(const JSON& area, const JSON& server, const JSON& serverRows);
    // A game chosen on the game list pushed by changeGame.
    void applyGame(const JSON& game);
    // The account window's answer.
    void applyAccount(const std::string& text);

    // The order's parameters, or the message refusing it.
    struct OrderCheck {
        std::string refusal;
        RequestParameters parameters;
    };
    OrderCheck checkOrder() const;

private:
    std::shared_ptr<MMGameRecFillInfoContectView> form() const;

    rx::DisposeBag disposeBag_;
    RechargeOrderRoad orderRoad_;
    // Counts the price-list requests, so a reply for a game left since is dropped.
    unsigned priceListGeneration_ = 0;
};
