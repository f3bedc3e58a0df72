#include "app/Class/Sell/MMSellOptionsViewController.h"

#include "app/Class/Sell/MMSellOptionsViewModel.h"
#include "platform/ui/UINavigationItem.h"

MMSellOptionsViewController::MMSellOptionsViewController()
    : viewModel(std::make_shared<MMSellOptionsViewModel>())
{
}

void MMSellOptionsViewController::setupUI()
{
    setupGameNameVC();
    setupGameAreaVC();
    setupGameTypeVC();
    setupGameServiceVC();
    setupPageControl();
    setupRightButton();
}

void MMSellOptionsViewController::setupGameNameVC() { gameNameVC = makeGamePage("KS630_Sell_Game_Name"); }

void MMSellOptionsViewController::setupGameAreaVC() { gameAreaVC = makeOptionsPage("KS630_Sell_Game_Area_Name"); }

void MMSellOptionsViewController::setupGameTypeVC() { gameTyoeVC = makeOptionsPage(""); }

void MMSellOptionsViewController::setupGameServiceVC()
{
    gameServiceVC = makeOptionsPage("KS630_Sell_Game_Service_Name");
}

void MMSellOptionsViewController::setupPageControl() { makePageControl(); }

void MMSellOptionsViewController::setupRightButton() { makeHistoryButton(); }

void MMSellOptionsViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    // A tab's first screen has no back button.
    navigationItem()->setLeftBarButtonItem(nullptr);
    setTitle(std::string("我要卖"));
    viewModel->vc = std::static_pointer_cast<MMSellOptionsViewController>(sharedController());
    viewModel->bind();
}

bool MMSellOptionsViewController::titleShouldWillSelectedAt(MMPageControlStackTitleButton&,
    MMPageControlStackTitleButton&, int index)
{
    if (const auto missing = missingChoiceFor(index, viewModel->gameName.value(), viewModel->gameType.value(),
            viewModel->gameArea.value()))
        return refusePage(*missing);
    return true;
}
