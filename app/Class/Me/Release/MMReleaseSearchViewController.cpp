#include "app/Class/Me/Release/MMReleaseSearchViewController.h"

#include "app/Class/Root/Endpoints.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"

MMReleaseSearchViewController::MMReleaseSearchViewController()
    : CriteriaSearchScreen(interfaceName)
{
}

void MMReleaseSearchViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("搜索商品"));
    setupSearchForm();
    // A game handed in by the listings screen is a row of the seller's games ("gameName"); one
    // chosen here shows its "name".
    setText(gameNameLabel, gameName["gameName"].isString() ? gameName["gameName"].stringValue() : allText);
    setText(gameTypeLabel, nameOrAll(gameType));
    if (auto button = noProductButton.lock())
        button->setSelected(isNop);
    setText(areaLabel, gameArea.isMissingOrNull() || gameService.isMissingOrNull()
            ? std::string(allText)
            : gameArea["name"].stringValue() + "\\" + gameService["name"].stringValue());
}

void MMReleaseSearchViewController::timeClick() { chooseTime(); }

void MMReleaseSearchViewController::gameNameClick() { chooseGame(apiUserCenterGetSellHistoryGameListForSearch()); }

void MMReleaseSearchViewController::areaClick() { chooseArea(); }

void MMReleaseSearchViewController::typeClick() { chooseType(); }

void MMReleaseSearchViewController::productClick()
{
    if (auto button = noProductButton.lock())
        button->setSelected(!button->isSelected());
}

void MMReleaseSearchViewController::searchClick()
{
    const std::string text = keyword();
    auto button = noProductButton.lock();
    const bool indemnity = button && button->isSelected();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
    if (const auto callback = callBack)
        callback(text, gameName, gameType, gameArea, gameService, startTime, endTime, indemnity);
}
