#include "app/Class/Buy/MMBuyOptionsViewController.h"

#include "app/Class/Buy/MMBuyOptionsViewModel.h"
#include "app/Class/Buy/MMGameOptionsViewController.h"
#include "app/Class/Buy/MMGameOptionsViewModel.h"
#include "app/Class/Root/KSMMApp.h"
#include "platform/ui/UINavigationItem.h"

MMBuyOptionsViewController::MMBuyOptionsViewController()
    : viewModel(std::make_shared<MMBuyOptionsViewModel>())
{
}

void MMBuyOptionsViewController::setupUI()
{
    setupGameNamePage();
    setupGameAreaPage();
    setupGameTypePage();
    setupGameServicePage();
    setupPageControl();
    setupRightButton();
}

void MMBuyOptionsViewController::setupGameNamePage() { gameNameVC = makeGamePage("KS630_Buy_Game_Name"); }

void MMBuyOptionsViewController::setupGameAreaPage() { gameAreaVC = makeOptionsPage("KS630_Buy_Game_Area_Name"); }

void MMBuyOptionsViewController::setupGameServicePage()
{
    gameServiceVC = makeOptionsPage("KS630_Buy_Game_Service_Name");
}

void MMBuyOptionsViewController::setupGameTypePage() { gameTyoeVC = makeOptionsPage("KS630_Buy_Game_Type_Name"); }

void MMBuyOptionsViewController::setupRightButton() { makeHistoryButton(); }

void MMBuyOptionsViewController::setupPageControl() { makePageControl(); }

void MMBuyOptionsViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    navigationItem()->setLeftBarButtonItem(nullptr);
    viewModel->vc = std::static_pointer_cast<MMBuyOptionsViewController>(sharedController());
    viewModel->bind();
}

void MMBuyOptionsViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    if (viewModel->gameName.value().isNull() && KSMMApp::shared().isLogin.value())
        viewModel->loadHistory(false);
}

bool MMBuyOptionsViewController::titleShouldWillSelectedAt(MMPageControlStackTitleButton&,
    MMPageControlStackTitleButton&, int index)
{
    if (const auto missing = missingChoiceFor(index, viewModel->gameName.value(), viewModel->gameType.value(),
            viewModel->gameArea.value()))
        return refusePage(*missing);
    if (index == typePage) {
        if (gameTyoeVC && gameTyoeVC->viewModel->datas.value().isNull())
            gameTyoeVC->viewModel->loadCommodityTypeList(viewModel->gameName.value());
        isSelectType = false;
    }
    return true;
}
