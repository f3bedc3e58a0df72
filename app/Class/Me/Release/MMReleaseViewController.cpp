#include "app/Class/Me/Release/MMReleaseViewController.h"

#include "app/Class/Me/Release/MMReleaseViewModel.h"
#include "app/Class/Me/Release/View/MMReleaseHeaderMenu.h"
#include "app/Class/Me/Release/View/MMReleaseScrollView.h"
#include "app/Class/Me/Release/View/MMReleaseTableView.h"
#include "app/Expand/AnchorNavigation.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMReleaseViewController::MMReleaseViewController()
    : viewModel(std::make_shared<MMReleaseViewModel>())
{
}

void MMReleaseViewController::setupUI()
{
    setupResultButton();
    setupHeaderView();
    setupScrollView();
    setupRightButton();
    setupSearchButton();
    navigationItem()->setRightBarButtonItems({ UIBarButtonItem::createWithCustomView(rightButton),
        UIBarButtonItem::createWithCustomView(searchButton) });
}

void MMReleaseViewController::setupResultButton()
{
    resultButton = UIButton::create();
    resultButton->setBackgroundColor(kExpenseOrangeColor().withAlphaComponent(0.3));
    resultButton->setTitle(std::string(resultBarTitle), UIControlState::Normal);
    resultButton->setTitleColor(kExpenseOrangeColor(), UIControlState::Normal);
    resultButton->titleLabel()->setFont(UIFont::systemFont(12));
    resultButton->setClipsToBounds(true);
    view()->addSubview(resultButton);
    makeConstraints(resultButton, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.height.equalTo(0);
    });
}

void MMReleaseViewController::setupHeaderView()
{
    headerView = InterfaceRegistry::shared().load(MMReleaseHeaderMenu::interfaceName).last<MMReleaseHeaderMenu>();
    if (!headerView)
        return;
    view()->addSubview(headerView);
    makeConstraints(headerView, [this](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalTo(bottomOf(*resultButton));
        make.height.equalTo(MMReleaseHeaderMenu::height);
    });
    headerView->selectIndex(0);
}

void MMReleaseViewController::setupScrollView()
{
    scrollView = UIView::make<MMReleaseScrollView>();
    scrollView->viewModel = viewModel;
    scrollView->setupContentView();
    scrollView->addPage(0);
    view()->addSubview(scrollView);
    makeConstraints(scrollView, [this](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        if (headerView)
            make.top.equalTo(bottomOf(*headerView));
        else
            make.top.equalTo(bottomOf(*resultButton));
    });
    // The other pages are built after the first has been shown.
    scrollView->addRemainingPages();
}

void MMReleaseViewController::setupSearchButton()
{
    searchButton = UIButton::create(CGRect { 0, 0, 30, 44 });
    searchButton->setImage(UIImage::named("order-search"), UIControlState::Normal);
}

void MMReleaseViewController::setupRightButton()
{
    rightButton = UIButton::create(CGRect { 0, 0, 50, 44 });
    rightButton->setTitle(std::string("编辑"), UIControlState::Normal);
    rightButton->setTitle(std::string("完成"), UIControlState::Selected);
    rightButton->setTitleColor(UIColor::white(), UIControlState::Normal);
    rightButton->titleLabel()->setFont(UIFont::systemFont(15));
}

void MMReleaseViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("我发布的商品"));
    viewModel->vc = std::static_pointer_cast<MMReleaseViewController>(sharedController());
    viewModel->bindView();
}

void MMReleaseViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    viewModel->applyOpenerFilter();
    if (!scrollView || scrollView->tables.empty())
        return;
    auto first = scrollView->tables.front();
    if (!first->isload) {
        first->beginReload();
        first->isload = true;
    }
}

void MMReleaseViewController::popBack()
{
    popToNearestAnchor(*this, [](const UIViewController& screen) {
        return dynamic_cast<const MMSellH5ViewController*>(&screen) == nullptr;
    });
}
