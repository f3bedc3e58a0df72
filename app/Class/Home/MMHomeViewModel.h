#pragma once

#include <memory>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/rx/Variable.h"

class MMHomeViewController;

// The home screen's three lists — banners, icon adverts and hot games — as the server sends them.
// It fetches them, binds them to the screen's collection view, shows the empty and failure states
// of the hot games (a tap on the failure retries), fetches everything again when the network comes
// back, and turns taps into actions: adverts go to the jump router, a hot game opens the buy tab
// with that game chosen.
class MMHomeViewModel : public std::enable_shared_from_this<MMHomeViewModel> {
public:
    static constexpr const char* emptyTitle = "暂无数据";
    static constexpr const char* failureTitle = "获取失败,点击重试";
    // The delay of the hand-over of a hot game to the buy tab, once the tab is selected.
    static constexpr double buyTabHandOverDelay = 0.35;

    // Made with its reachability observation in place (the network monitor's first use).
    static std::shared_ptr<MMHomeViewModel> create();

    rx::Variable<JSON> images { JSON::null() };
    rx::Variable<JSON> datas { JSON::null() };
    rx::Variable<JSON> types { JSON::null() };
    std::weak_ptr<MMHomeViewController> vc;

    // Binds the lists and the taps to the screen's collection view and installs the empty state.
    void setup();
    // POST /api/Commodity/getHotGames with the HUD.
    void loadHotGames();
    // GET /api/Common/GetHomeIconAD, silent.
    void loadIconAds();
    // GET /api/Common/GetHomePageADList, silent.
    void loadBanners();

    void iconDidTap(const JSON& row);
    void hotGameDidTap(const JSON& row);
    void bannerDidTap(const JSON& row);
    void openBuyTabWithGame(const JSON& row);

    void hotGamesDidLoad(const JSON& data);
    void hotGamesDidFail(const std::string& message);

private:
    void observeReachability();
};
