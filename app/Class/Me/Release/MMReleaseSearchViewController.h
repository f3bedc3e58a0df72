#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Expand/CriteriaSearchScreen.h"
#include "platform/foundation/JSON.h"

class UIButton;
class UILabel;

// The filter of the seller's listings, "搜索商品": a listing number, a range of days, a game from
// the games the seller has listed, an area and server, a goods type and the indemnity switch.
// Searching pops the screen and hands the whole filter to callBack; going back hands nothing.
// Made with the plain initialiser from its interface file; the listings screen presets the filter
// in force (searchText, the four rows, the days and isNop) and sets callBack.
class MMReleaseSearchViewController : public CriteriaSearchScreen {
public:
    static constexpr const char* interfaceName = "MMReleaseSearchViewController";
    static void registerInterface();

    // (listing number, game, goods type, area, server, start day, end day, indemnity).
    using CallBack = std::function<void(const std::string& searchText, const JSON& gameName, const JSON& gameType,
        const JSON& gameArea, const JSON& gameService, const std::string& startTime, const std::string& endTime,
        bool indemnity)>;

    MMReleaseSearchViewController();

    CallBack callBack;
    // The area and server row's value.
    std::weak_ptr<UILabel>& areaLabel = gameAreaLabel;
    // The indemnity switch: its selected state is the value.
    std::weak_ptr<UIButton> noProductButton;
    // The state the switch starts in.
    bool isNop = false;

    void viewDidLoad() override;

    void timeClick();
    void typeClick();
    void gameNameClick();
    void areaClick();
    void productClick();
    void searchClick() override;
};
