#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Expand/CriteriaSearchScreen.h"
#include "platform/foundation/JSON.h"

class NSLayoutConstraint;
class UIButton;
class UILabel;

// The order search "搜索订单": a keyword (an order number) and the criteria of the kind searched:
// the kind itself, a range of days, the game, the area and server, and the goods type. The game,
// area and goods-type lists come from the server the first time their picker opens. A search pops
// the screen and hands every criterion, unchecked, to callBack; going back hands nothing. The rows
// a kind does not use are covered by a mask (45 points for card orders, 136 for phone orders).
// Made with the plain initialiser from its interface file; the opener presets the criteria,
// `isType` (1 card list, 2 phone list, else 0) and callBack.
class MMOrderSearchViewController : public CriteriaSearchScreen {
public:
    static constexpr const char* interfaceName = "MMOrderSearchViewController";
    static void registerInterface();

    using CallBack = std::function<void(const std::string& commodityNo, const JSON& gameName, const JSON& gameType,
        const JSON& gameArea, const JSON& gameService, const std::string& startTime, const std::string& endTime,
        const JSON& orderType, int isH)>;

    MMOrderSearchViewController();

    int isType = 0;
    CallBack callBack;
    JSON orderType = JSON::null();
    int isH = 0;

    std::weak_ptr<UILabel> orderTypeLabel;
    std::weak_ptr<UIButton> typeButton;
    std::weak_ptr<NSLayoutConstraint> maskViewHeight;

    // The order kinds of the kind picker, with the mask height each calls for.
    static JSON orderKinds();
    static CGFloat maskHeight(int kind);

    void setupUI() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void orderTypeClick();
    void gameNameTypeClick();
    void areaTypeClick();
    void gameTypeClick();
    void timeTypeClick();
    void searchClick() override;

    void applyListChoice(bool chosen, const JSON& row, bool isGameList, bool isKindList);
    void applyTimeRange(const std::string& start, const std::string& end, int isHistory) override;

private:
    void applyKindChoice(const JSON& row);
    void setMaskHeight(CGFloat height);
};
