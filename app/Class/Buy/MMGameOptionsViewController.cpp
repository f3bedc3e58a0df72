#include "app/Class/Buy/MMGameOptionsViewController.h"

#include "app/Class/Buy/MMGameOptionsTableView.h"
#include "app/Class/Buy/MMGameOptionsViewModel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMGameOptionsViewController::MMGameOptionsViewController()
    : viewModel(std::make_shared<MMGameOptionsViewModel>())
{
}

void MMGameOptionsViewController::setupUI()
{
    tableView = UIView::make<MMGameOptionsTableView>(CGRectZero, UITableViewStyle::Plain);
    view()->addSubview(tableView);
    makeConstraints(tableView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
}

void MMGameOptionsViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    viewModel->vc = std::static_pointer_cast<MMGameOptionsViewController>(sharedController());
    viewModel->setup();
}
