/*
 * Builds the category strip across the top of the page and the product table below it, inset 15
 * points on each side. The view model is made in the constructor, which already sends the category
 * request. viewDidLoad then gives the model a weak link to this controller and lets it bind the
 * strip and table. If no rows are shown yet, it also starts the table's refresh.
 */
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoReachargeViewController.h"

#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoCategoryScrollView.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoReachargeViewModel.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoTableView.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMVideoReachargeViewController::MMVideoReachargeViewController()
    : viewModel(MMVideoReachargeViewModel::create())
{
}

void MMVideoReachargeViewController::setupUI()
{
    scrollView = UIView::make<MMVideoCategoryScrollView>(CGRectZero);
    view()->addSubview(scrollView);
    makeConstraints(scrollView, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.height.equalTo(MMVideoCategoryScrollView::stripHeight);
    });
    setupTableView();
}

void MMVideoReachargeViewController::setupTableView()
{
    tableView = UIView::make<MMVideoTableView>(CGRectZero, UITableViewStyle::Grouped);
    view()->addSubview(tableView);
    makeConstraints(tableView, [this](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(*scrollView));
        make.left.equalToSuperview().offset(15);
        make.right.equalToSuperview().offset(-15);
        make.bottom.equalToSuperview();
    });
}

void MMVideoReachargeViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("影视会员"));
    // vc must be set before setup, because setup and every request callback reach the views only
    // through it.
    viewModel->vc = std::static_pointer_cast<MMVideoReachargeViewController>(sharedController());
    viewModel->setup();
    // Rows may already be present if the category reply arrived and refreshed the table first;
    // only an empty table starts a refresh here.
    const JSON& rows = tableView->data.value();
    if (!rows.isArray() || rows.count() == 0)
        if (auto header = tableView->refreshHeader())
            header->beginRefreshing();
}
