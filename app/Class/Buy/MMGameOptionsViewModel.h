#pragma once

#include <memory>
#include <string>

#include "app/Class/Root/Request.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"

class MMGameOptionsViewController;

// The model of one option page (goods type, area or server). The host decides which loader runs;
// the rows arrive in `datas`, and the row the user taps (or the host hands in) in `selectedModel`.
// Only the latest load counts: a reply to an earlier one (the areas of a game the user has left)
// is dropped when it arrives late.
class MMGameOptionsViewModel : public std::enable_shared_from_this<MMGameOptionsViewModel> {
public:
    std::weak_ptr<MMGameOptionsViewController> vc;
    rx::BehaviorRelay<JSON> datas { JSON::null() };
    rx::BehaviorRelay<JSON> selectedModel { JSON::null() };

    // Binds `datas` to the page's table and the table's taps to `selectedModel`.
    void setup();

    // POST /api/Commodity/getCommodityTypeList {"gameId": the game's "id", "ispublish": 0}.
    void loadCommodityTypeList(const JSON& game);
    // POST /api/Commodity/getAreaList {"gameId", "isAllServer"}.
    void loadAreaList(const std::string& gameId, const std::string& isAllServer);
    // POST /api/Commodity/getServerList {"areaId", "isAllServer"}.
    void loadServerList(const std::string& areaId, const std::string& isAllServer);

private:
    void load(const std::string& url, const RequestParameters& parameters);

    // Counts the loads started; a reply belongs to the latest only if it carries the count.
    unsigned loadGeneration_ = 0;
};
