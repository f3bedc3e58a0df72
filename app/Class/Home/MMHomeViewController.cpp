#include "app/Class/Home/MMHomeViewController.h"

#include "app/Class/Home/MMHomeCollectionView.h"
#include "app/Class/Home/MMHomeViewModel.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/VersionCheck.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMHomeViewController::MMHomeViewController()
    : viewModel(MMHomeViewModel::create())
{
}

void MMHomeViewController::setupUI()
{
    auto layout = UICollectionViewFlowLayout::create();
    layout->setScrollDirection(UICollectionViewScrollDirection::Vertical);
    layout->setSectionInset({ 15, 0, 15, 0 });
    layout->setMinimumLineSpacing(10);
    layout->setMinimumInteritemSpacing(0);
    layout->setItemSize({ kScreenWidth() / gamesPerRow, gameItemHeight });
    collectionView = UIView::make<MMHomeCollectionView>(CGRectZero, layout);
    view()->addSubview(collectionView);
    makeConstraints(collectionView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
}

void MMHomeViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    navigationItem()->setLeftBarButtonItem(nullptr);
    viewModel->vc = std::static_pointer_cast<MMHomeViewController>(sharedController());
    viewModel->setup();
    viewModel->loadHotGames();
    setAutomaticallyAdjustsScrollViewInsets(false);
    setExtendedLayoutIncludesOpaqueBars(false);
    collectionView->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::Never);
    startVersionCheck();
}

void MMHomeViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    viewModel->loadBanners();
    viewModel->loadIconAds();
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(true, false);
}

void MMHomeViewController::viewWillDisappear(bool animated)
{
    MMBaseViewController::viewWillDisappear(animated);
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(false, true);
}
