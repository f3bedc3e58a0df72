#include "app/Class/Buy/MMProductListViewController.h"

#include "app/Class/Buy/MMProductListFilterView.h"
#include "app/Class/Buy/MMProductListTableView.h"
#include "app/Class/Buy/MMProductListViewModel.h"
#include "app/Class/Root/JumpRouter.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMImageButton.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/MMNoDataView.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/UISearchBar.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

void setButtonTitle(const std::shared_ptr<MMImageButton>& button, const std::string& title)
{
    if (button && button->titleLabel)
        button->titleLabel->setText(title);
}

} // namespace

MMProductListViewController::MMProductListViewController()
    : viewModel(std::make_shared<MMProductListViewModel>())
{
}

void MMProductListViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    viewModel->vc = std::static_pointer_cast<MMProductListViewController>(sharedController());
    viewModel->bindScreen();
    if (tableView && tableView->refreshHeader())
        tableView->refreshHeader()->beginRefreshing();
    viewModel->loadAdvertisements();
}

void MMProductListViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    viewModel->loadRetailTop();
}

void MMProductListViewController::setupUI()
{
    setupRightButton();
    setupTitleView();
    setupSearchBar();
    setupFilterView();
    setupBannerView();
    setupTableView();
    setupFloatView();
    setupFloatImageView();
    setupCloseButton();
}

void MMProductListViewController::bindViewModel()
{
    std::weak_ptr<MMProductListViewModel> weakModel = viewModel;
    auto target = [weakModel](void (MMProductListViewModel::*action)()) {
        return [weakModel, action] {
            if (auto model = weakModel.lock())
                (model.get()->*action)();
        };
    };
    filterView->typeButton->addTarget(UIControlEvents::TouchUpInside, target(&MMProductListViewModel::showType));
    filterView->serviceButton->addTarget(UIControlEvents::TouchUpInside, target(&MMProductListViewModel::showArea));
    filterView->priceButton->addTarget(UIControlEvents::TouchUpInside, target(&MMProductListViewModel::showPrice));
    filterView->flitButton->addTarget(UIControlEvents::TouchUpInside, target(&MMProductListViewModel::showFliter));
    std::weak_ptr<MMProductListViewController> weakSelf
        = std::static_pointer_cast<MMProductListViewController>(sharedController());
    imageView->addGestureRecognizer(UITapGestureRecognizer::create([weakSelf](UIGestureRecognizer&) {
        if (auto screen = weakSelf.lock())
            screen->bigAdvClick();
    }));
    flexdImageView->addGestureRecognizer(UITapGestureRecognizer::create([weakSelf](UIGestureRecognizer&) {
        if (auto screen = weakSelf.lock())
            screen->smallAdvClick();
    }));
}

void MMProductListViewController::bigAdvClick()
{
    openAdvert("list");
}

void MMProductListViewController::smallAdvClick()
{
    openAdvert("listFloat");
}

void MMProductListViewController::openAdvert(const std::string& key)
{
    handleJump(viewModel->advs[key], sharedController());
}

void MMProductListViewController::setupRightButton()
{
    rightButton = UIButton::create(CGRect { 0, 0, 30, 44 });
    rightButton->setImage(UIImage::named("right_Menu"), UIControlState::Normal);
    rightButton->setImage(UIImage::named("right_Menu"), UIControlState::Highlighted);
    navigationItem()->setRightBarButtonItem(UIBarButtonItem::createWithCustomView(rightButton));
}

void MMProductListViewController::setupTitleView()
{
    titleView = UIView::create(CGRect { 0, 0, kScreenWidth() - 120, 34 });
    titleView->setBackgroundColor(UIColor::white());
    titleView->setClipsToBounds(true);
    titleView->layer().setCornerRadius(3);
}

void MMProductListViewController::setupSearchBar()
{
    searchBar = UISearchBar::create();
    searchBar->setBarTintColor(UIColor::white());
    titleView->addSubview(searchBar);
    navigationItem()->setTitleView(titleView);
    searchBar->setDelegate(viewModel);
    const auto& field = searchBar->searchTextField();
    field->setTextColor(kTextDarkColor());
    field->setTintColor(kTextDarkColor());
    field->setBackgroundColor(UIColor::white());
    field->setFont(UIFont::systemFont(15));
    const std::string gameTitle = viewModel->gameName.value()["name"].stringValue();
    searchBar->setPlaceholder(gameTitle.empty() ? searchPlaceholder : gameTitle);
    makeConstraints(searchBar, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
        make.width.equalToSuperview();
    });
}

void MMProductListViewController::setupFilterView()
{
    filterView = UIView::make<MMProductListFilterView>(CGRectZero);
    view()->addSubview(filterView);
    makeConstraints(filterView, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.height.equalTo(MMProductListFilterView::height);
    });
    setButtonTitle(filterView->typeButton, viewModel->gameType.value()["name"].stringValue());
    setButtonTitle(filterView->serviceButton, viewModel->gameService.value()["name"].stringValue());
}

void MMProductListViewController::setupBannerView()
{
    imageView = UIImageView::create(UIImage::named("placeholder_b"));
    imageView->setFrame(CGRect { 0, 0, kScreenWidth(), 60 });
    imageView->setUserInteractionEnabled(true);
}

void MMProductListViewController::setupTableView()
{
    tableView = UIView::make<MMProductListTableView>(CGRectZero, UITableViewStyle::Grouped);
    view()->addSubview(tableView);
    makeConstraints(tableView, [this](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(*filterView));
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
    });
    auto empty = MMNoDataView::create(CGRectZero, UIImage::named("nodata"), MMProductListViewModel::emptyTitle, {},
        "点击重试", false, 0);
    viewModel->nodataView = empty;
    view()->addSubview(empty);
    makeConstraints(empty, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.top.equalToSuperview().offset(MMProductListFilterView::height);
    });
}

void MMProductListViewController::setupFloatView()
{
    flexdBackView = UIView::create();
    flexdBackView->setHidden(true);
    view()->addSubview(flexdBackView);
    makeConstraints(flexdBackView, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.bottom.equalToSuperview().offset(-120);
        make.width.equalTo(65);
        make.height.equalTo(65);
    });
}

void MMProductListViewController::setupFloatImageView()
{
    flexdImageView = UIImageView::create(UIImage::named("placeholder"));
    flexdImageView->setUserInteractionEnabled(true);
    flexdBackView->addSubview(flexdImageView);
    makeConstraints(flexdImageView, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
    });
}

void MMProductListViewController::setupCloseButton()
{
    closeButton = UIButton::create();
    closeButton->setImage(UIImage::named("white-x"), UIControlState::Normal);
    closeButton->setBackgroundColor(UIColor(0, 0, 0, 0.2));
    flexdBackView->addSubview(closeButton);
    makeConstraints(closeButton, [](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.right.equalToSuperview();
        make.width.equalTo(20);
        make.height.equalTo(20);
    });
}
