/*
 * Builds the cart screen and switches it between browse and edit mode. setupUI puts a header at
 * the top and two footer bars from one interface file at the bottom. The buy bar shows and the
 * delete bar starts hidden. The table sits between them, and an empty-state view is laid over the
 * table's area. viewDidLoad gives the view model this screen and calls its setup, which does
 * nothing unless the table and the delete bar already exist. Every appearance reloads the cart and
 * hides the navigation bar's hairline, which disappearing shows again. The edit button's selected
 * flag is the mode.
 */
#include "app/Class/Buy/Car/Controller/MMCarViewController.h"

#include "app/Class/Buy/Car/View/MMCarFooterView.h"
#include "app/Class/Buy/Car/View/MMCarHeaderView.h"
#include "app/Class/Buy/Car/View/MMCarTableView.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/MMNoDataView.h"
#include "app/Expand/NavigationBarHairline.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMCarViewController::MMCarViewController()
    : viewModel(std::make_shared<MMCarViewModel>())
{
}

void MMCarViewController::setupUI()
{
    // Order matters here. The table and the empty view are pinned to the header and the buy bar,
    // so those must exist first; otherwise they fall back to a fixed top offset and the screen's
    // bottom.
    setupRightButton();
    setupHeaderView();
    setupFooterViews();
    setupTableView();
    setupNoDataView();
}

void MMCarViewController::bindViewModel()
{
    // The button's action holds the screen weakly, so it does not keep the screen alive, and a tap
    // after the screen is gone does nothing.
    const std::weak_ptr<MMCarViewController> weakSelf = std::static_pointer_cast<MMCarViewController>(sharedController());
    rightButton->addTarget(UIControlEvents::TouchUpInside, [weakSelf] {
        if (auto self = weakSelf.lock())
            self->buttonClick();
    });
}

void MMCarViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("购物车"));
    // vc is a weak_ptr, so the screen owns the model and the model never keeps the screen alive.
    viewModel->vc = std::static_pointer_cast<MMCarViewController>(sharedController());
    viewModel->setup();
}

void MMCarViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    // Each call starts a new load generation in the model, so after quick repeated appearances
    // only the newest reply is applied.
    viewModel->loadCart();
    // The hairline is looked up on each appearance and held weakly, so viewWillDisappear shows
    // again only the one hidden here, and skips it if it is gone.
    hairline_ = navigationBarHairline(*this);
    if (auto hairline = hairline_.lock())
        hairline->setHidden(true);
}

void MMCarViewController::viewWillDisappear(bool animated)
{
    MMBaseViewController::viewWillDisappear(animated);
    if (auto hairline = hairline_.lock())
        hairline->setHidden(false);
}

void MMCarViewController::buttonClick()
{
    // Example: the first tap selects the button, so the delete bar shows and the buy bar hides.
    // The second tap reverses both. No data changes.
    rightButton->setSelected(!rightButton->isSelected());
    const bool editing = rightButton->isSelected();
    // Either bar may be null when the interface file failed to give both.
    if (footerDView)
        footerDView->setHidden(!editing);
    if (footerBView)
        footerBView->setHidden(editing);
}

void MMCarViewController::setupRightButton()
{
    // The bar places its custom views by their frames.
    rightButton = UIButton::create(CGRect { 0, 0, 60, 44 });
    rightButton->setTitle(std::string("编辑"), UIControlState::Normal);
    rightButton->setTitle(std::string("完成"), UIControlState::Selected);
    // The Selected|Highlighted title keeps the edit-mode title while the button is pressed in edit
    // mode.
    rightButton->setTitle(std::string("完成"), UIControlState::Selected | UIControlState::Highlighted);
    rightButton->titleLabel()->setFont(UIFont::systemFont(15));
    navigationItem()->setRightBarButtonItem(UIBarButtonItem::createWithCustomView(rightButton));
}

void MMCarViewController::setupHeaderView()
{
    // The header is the last object of its interface file. When there is none, the table and the
    // empty view use an offset of MMCarHeaderView::height instead.
    headerView = InterfaceRegistry::shared().load(MMCarHeaderView::interfaceName).last<MMCarHeaderView>();
    if (!headerView)
        return;
    view()->addSubview(headerView);
    makeConstraints(headerView, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.height.equalTo(MMCarHeaderView::height);
    });
}

void MMCarViewController::setupFooterViews()
{
    // One interface file holds both bars: its last object is the buy bar, its first the delete
    // bar. If either is missing, neither is added.
    const auto bars = InterfaceRegistry::shared().load(MMCarFooterView::interfaceName);
    footerBView = bars.last<MMCarFooterView>();
    footerDView = bars.first<MMCarFooterView>();
    if (!footerBView || !footerDView)
        return;
    view()->addSubview(footerBView);
    // Screens taller than kHomeIndicatorScreenHeightThreshold get the taller buy bar. The delete
    // bar always uses barHeight.
    const CGFloat buyHeight = kScreenHeight() > kHomeIndicatorScreenHeightThreshold ? MMCarFooterView::tallBuyBarHeight
                                                                                    : MMCarFooterView::barHeight;
    makeConstraints(footerBView, [buyHeight](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.bottom.equalToSuperview();
        make.right.equalToSuperview();
        make.height.equalTo(buyHeight);
    });
    view()->addSubview(footerDView);
    // The bar is hidden because browse mode is the starting mode, which matches the unselected
    // edit button.
    footerDView->setHidden(true);
    makeConstraints(footerDView, [](ConstraintMaker& make) {
        make.height.equalTo(MMCarFooterView::barHeight);
        make.left.equalToSuperview();
        make.bottom.equalToSuperview();
        make.right.equalToSuperview();
    });
    const std::weak_ptr<MMCarViewModel> weakModel = viewModel;
    // Both select-all buttons are reached through the delete bar's outlets. Each one forwards to
    // the model, which is held weakly and toggles on a later main-queue turn.
    for (const auto& weakButton : { footerDView->all2button, footerDView->allButton }) {
        if (auto button = weakButton.lock())
            button->addTarget(UIControlEvents::TouchUpInside, [weakModel] {
                if (auto model = weakModel.lock())
                    model->allButtonClick();
            });
    }
}

void MMCarViewController::setupTableView()
{
    tableView = UIView::make<MMCarTableView>(CGRectZero, UITableViewStyle::Plain);
    // The table takes serviceId's current value once, when it is built.
    tableView->serviceId = viewModel->serviceId.value();
    view()->addSubview(tableView);
    makeConstraints(tableView, [this](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        if (headerView)
            make.top.equalTo(bottomOf(*headerView));
        else
            make.top.equalToSuperview().offset(MMCarHeaderView::height);
        if (footerBView)
            make.bottom.equalTo(topOf(*footerBView));
        else
            make.bottom.equalToSuperview();
    });
}

void MMCarViewController::setupNoDataView()
{
    // The view starts hidden with the empty-cart text. After a load the model shows it when both
    // lists are empty, or shows it with the failure text and a retry callBack.
    nodata = MMNoDataView::create(CGRectZero, UIImage::named("nodata"), "购物车暂无商品", {}, "点击重试", false, 0);
    view()->addSubview(nodata);
    // This view is added after the footers and pinned to the screen's bottom, so when shown it
    // also covers both bars.
    makeConstraints(nodata, [this](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        if (headerView)
            make.top.equalTo(bottomOf(*headerView));
        else
            make.top.equalToSuperview().offset(MMCarHeaderView::height);
    });
    nodata->setHidden(true);
}
