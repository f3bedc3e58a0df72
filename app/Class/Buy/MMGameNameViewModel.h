#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/PublishSubject.h"
#include "platform/rx/Unit.h"

class MMGameNameViewController;

// The model of the game page: loads every game and the hot games into the page's table, hands the
// chosen game row to `gameName` (hosts may also give it a row, which counts as a pick) and reports
// taps of the search button on searchCallBack.
class MMGameNameViewModel : public std::enable_shared_from_this<MMGameNameViewModel> {
public:
    std::weak_ptr<MMGameNameViewController> vc;
    rx::BehaviorRelay<JSON> gameName { JSON::null() };
    rx::PublishSubject<rx::Unit> searchCallBack;

    // Wires the table and the search button, then loads both lists (once per page).
    virtual void setup();
    // POST /api/Commodity/getHotGames, without a HUD; a failure is ignored.
    virtual void loadHotGames();
    // POST /api/Commodity/getGameList with the HUD; the games are grouped by first letter.
    virtual void loadGameList();

    virtual ~MMGameNameViewModel() = default;
};
