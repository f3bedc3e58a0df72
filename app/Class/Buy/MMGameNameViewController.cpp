#include "app/Class/Buy/MMGameNameViewController.h"

#include "app/Class/Buy/GameSearchBar.h"
#include "app/Class/Buy/MMGameNameTableView.h"
#include "app/Class/Buy/MMGameNameViewModel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMGameNameViewController::MMGameNameViewController()
    : viewModel(std::make_shared<MMGameNameViewModel>())
{
}

void MMGameNameViewController::setupUI()
{
    setupSearchBar();
    tableView = UIView::make<MMGameNameTableView>(CGRectZero, UITableViewStyle::Grouped);
    view()->addSubview(tableView);
    makeConstraints(tableView, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.top.equalToSuperview().offset(searchBarHeight);
    });
}

void MMGameNameViewController::setupSearchBar() { searchButton = addGameSearchBar(*view(), searchBarHeight); }

void MMGameNameViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    viewModel->vc = std::static_pointer_cast<MMGameNameViewController>(sharedController());
    viewModel->setup();
}
