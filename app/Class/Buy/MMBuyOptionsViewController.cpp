#include "app/Class/Buy/MMBuyOptionsViewController.h"

#include "app/Class/Buy/MMBuyOptionsViewModel.h"
#include "app/Class/Buy/MMGameNameTableView.h"
#include "app/Class/Buy/MMGameNameViewController.h"
#include "app/Class/Buy/MMGameOptionsTableView.h"
#include "app/Class/Buy/MMGameOptionsViewController.h"
#include "app/Class/Buy/MMGameOptionsViewModel.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMPageControlContentView.h"
#include "app/Expand/MMPageControlView.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/layout/ConstraintBuilder.h"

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

void MMBuyOptionsViewController::setupGameNamePage()
{
    gameNameVC = std::make_shared<MMGameNameViewController>();
    addChildViewController(gameNameVC);
    gameNameVC->loadViewIfNeeded();
    if (gameNameVC->tableView)
        gameNameVC->tableView->identifier = "KS630_Buy_Game_Name";
}

std::shared_ptr<MMGameOptionsViewController> MMBuyOptionsViewController::makeOptionsPage(const std::string& eventId)
{
    auto page = std::make_shared<MMGameOptionsViewController>();
    addChildViewController(page);
    page->loadViewIfNeeded();
    if (page->tableView)
        page->tableView->identifier = eventId;
    return page;
}

void MMBuyOptionsViewController::setupGameAreaPage() { gameAreaVC = makeOptionsPage("KS630_Buy_Game_Area_Name"); }

void MMBuyOptionsViewController::setupGameServicePage()
{
    gameServiceVC = makeOptionsPage("KS630_Buy_Game_Service_Name");
}

void MMBuyOptionsViewController::setupGameTypePage() { gameTyoeVC = makeOptionsPage("KS630_Buy_Game_Type_Name"); }

void MMBuyOptionsViewController::setupRightButton()
{
    rightButton = UIButton::create(CGRect { 0, 0, 68, 44 });
    rightButton->setTitle(std::string("历史记录"), UIControlState::Normal);
    rightButton->setTitleColor(UIColor::white(), UIControlState::Normal);
    rightButton->titleLabel()->setFont(UIFont::systemFont(16));
    navigationItem()->setRightBarButtonItem(UIBarButtonItem::createWithCustomView(rightButton));
}

void MMBuyOptionsViewController::setupPageControl()
{
    pageControl = MMPageControlView::create();
    pageControl->style = MMPageControlViewTitleStyle::noscroll;
    view()->addSubview(pageControl);
    makeConstraints(pageControl, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    pageControl->setDelegate(std::shared_ptr<MMPageControlViewDelegate>(sharedController(), this));
    pageControl->setScrollEnabled(false);
}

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

int MMBuyOptionsViewController::numberForPageControlView() { return pageCount; }

std::string MMBuyOptionsViewController::titleForTitleViewIndexWithIndex(int index)
{
    switch (index) {
    case MMBuyOptionsViewModel::gamePage:
        return MMBuyOptionsViewModel::gameTitle;
    case MMBuyOptionsViewModel::typePage:
        return MMBuyOptionsViewModel::typeTitle;
    case MMBuyOptionsViewModel::areaPage:
        return MMBuyOptionsViewModel::areaTitle;
    case MMBuyOptionsViewModel::serverPage:
        return MMBuyOptionsViewModel::serverTitle;
    default:
        return {};
    }
}

std::shared_ptr<UIView> MMBuyOptionsViewController::viewForCollectionViewIndexWithIndex(int index)
{
    switch (index) {
    case MMBuyOptionsViewModel::typePage:
        return gameTyoeVC ? gameTyoeVC->view() : nullptr;
    case MMBuyOptionsViewModel::areaPage:
        return gameAreaVC ? gameAreaVC->view() : nullptr;
    case MMBuyOptionsViewModel::serverPage:
        return gameServiceVC ? gameServiceVC->view() : nullptr;
    default:
        return gameNameVC ? gameNameVC->view() : nullptr;
    }
}

bool MMBuyOptionsViewController::titleShouldWillSelectedAt(MMPageControlStackTitleButton&,
    MMPageControlStackTitleButton&, int index)
{
    const auto refuse = [this](const char* message) {
        showMessage(*view(), message);
        return false;
    };
    const bool hasGame = !viewModel->gameName.value().isNull();
    switch (index) {
    case MMBuyOptionsViewModel::typePage:
        if (!hasGame)
            return refuse("请先选择游戏");
        if (gameTyoeVC && gameTyoeVC->viewModel->datas.value().isNull())
            gameTyoeVC->viewModel->loadCommodityTypeList(viewModel->gameName.value());
        isSelectType = false;
        return true;
    case MMBuyOptionsViewModel::areaPage:
        if (!hasGame)
            return refuse("请先选择游戏");
        if (viewModel->gameType.value().isNull())
            return refuse("请先选择物品类型");
        return true;
    case MMBuyOptionsViewModel::serverPage:
        if (viewModel->gameArea.value().isNull())
            return refuse("请先选择游戏大区");
        return true;
    default:
        return true;
    }
}
