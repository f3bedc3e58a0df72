#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"

class MMGameRechargeViewController;

// The game-card page's model: loads the card games into the list (hot games apart, the rest by
// letter), opens the game search, and acts on every chosen game (`gameName`): back through
// callBack when the order form asked for a game, else into a new order form.
class MMGameRechargeViewModel : public std::enable_shared_from_this<MMGameRechargeViewModel> {
public:
    // Set only by the order form: receives the chosen game row.
    std::function<void(const JSON& game)> callBack;
    std::weak_ptr<MMGameRechargeViewController> vc;
    // The last chosen game row (the whole row).
    rx::BehaviorRelay<JSON> gameName { JSON::null() };

    virtual ~MMGameRechargeViewModel() = default;

    // Wires the search button, the list's choice and its retry, and the choice of a game.
    virtual void bindView();
    // Pushes the game search with the list's games; a game picked there counts as chosen here.
    virtual void openSearch();
    // Acts on the current `gameName`.
    virtual void gameChosen();

    // POST /api/Card/getHotGame without parameters and without a HUD.
    void getHotGame();
    // Splits the games into the hot row and the letter sections of the list.
    void applyHotGames(const JSON& data);

private:
    rx::DisposeBag disposeBag_;
};
