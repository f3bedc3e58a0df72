#include "app/Class/Buy/MMProductListImageViewController.h"

#include "app/Class/Buy/MMProductListImageTableView.h"
#include "app/Class/Buy/MMProductListImageTableViewCell.h"
#include "app/Class/Buy/MMProductListImageViewModel.h"
#include "app/Class/Alert/MMProductImageListCollectionViewCell.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

InterfaceRegistry::Objects buildPage(const std::shared_ptr<MMProductListImageViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    auto table = UIView::make<MMProductListImageTableView>(root->bounds());
    root->addSubview(table);
    makeConstraints(table, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    if (owner) {
        owner->setView(root);
        owner->tableView = table;
    }
    return { root };
}

} // namespace

void MMProductListImageViewController::registerInterfaces()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMProductListImageViewController>(interfaceName, buildPage);
    MMProductListImageTableViewCell::registerInterface();
    MMProductImageListCollectionViewCell::registerInterface();
}

MMProductListImageViewController::MMProductListImageViewController()
    : MMBaseViewController(std::string(interfaceName))
    , viewModel(std::make_shared<MMProductListImageViewModel>())
{
}

void MMProductListImageViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setAutomaticallyAdjustsScrollViewInsets(false);
    setExtendedLayoutIncludesOpaqueBars(false);
    if (auto table = tableView.lock())
        table->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::Never);
    view()->setBackgroundColor(UIColor::white());
    viewModel->vc = std::static_pointer_cast<MMProductListImageViewController>(sharedController());
    viewModel->setup();
    setupLoadMoreFooter();
    setupCloseButton();
}

void MMProductListImageViewController::setupLoadMoreFooter()
{
    auto table = tableView.lock();
    if (!table)
        return;
    std::weak_ptr<MMProductListImageViewController> weakSelf
        = std::static_pointer_cast<MMProductListImageViewController>(sharedController());
    table->setRefreshFooter(RefreshFooter::createAutomatic([weakSelf] {
        auto self = weakSelf.lock();
        if (self && self->lCallBack)
            self->lCallBack();
    }));
}

void MMProductListImageViewController::setupCloseButton()
{
    closeButton = UIButton::create();
    closeButton->setImage(UIImage::named("white-x"), UIControlState::Normal);
    view()->addSubview(closeButton);
    makeConstraints(closeButton, [](ConstraintMaker& make) {
        make.size.equalTo(CGSize { 40, 40 });
        make.right.equalToSuperview().offset(-20);
        make.top.equalToSuperview().offset(30);
    });
}

void MMProductListImageViewController::endLoadingMore()
{
    auto table = tableView.lock();
    if (auto footer = table ? table->refreshFooter() : nullptr)
        footer->endRefreshing();
}

void MMProductListImageViewController::viewDidAppear(bool animated)
{
    MMBaseViewController::viewDidAppear(animated);
    // The host sets the start row right after the page is put on screen.
    std::weak_ptr<MMProductListImageViewController> weakSelf
        = std::static_pointer_cast<MMProductListImageViewController>(sharedController());
    DispatchQueue::main().async([weakSelf] {
        if (auto self = weakSelf.lock())
            self->scrollToStartRow();
    });
}

void MMProductListImageViewController::scrollToStartRow()
{
    auto table = tableView.lock();
    if (!table || index <= 0 || index >= table->numberOfRowsInSection(0))
        return;
    table->scrollToRowAtIndexPath(IndexPath::forRow(index, 0), UITableViewScrollPosition::Top, false);
}
