#include "app/Class/Sell/MMSearchViewController.h"

#include "app/Class/Sell/MMSearchTableView.h"
#include "app/Class/Sell/MMSearchViewModel.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/UISearchBar.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMSearchViewController::MMSearchViewController()
    : viewModel(std::make_shared<MMSearchViewModel>())
{
}

void MMSearchViewController::setupUI()
{
    setupRightButton();
    setupSearchBar();
    tableView = UIView::make<MMSearchTableView>(CGRectZero, UITableViewStyle::Plain);
    view()->addSubview(tableView);
    makeConstraints(tableView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
}

void MMSearchViewController::setupRightButton()
{
    rightButton = UIButton::create(CGRect { 0, 0, 40, 44 });
    rightButton->setTitle(std::string("取消"), UIControlState::Normal);
    rightButton->setTitleColor(UIColor::white(), UIControlState::Normal);
    rightButton->titleLabel()->setFont(UIFont::systemFont(15));
    navigationItem()->setRightBarButtonItem(UIBarButtonItem::createWithCustomView(rightButton));
}

void MMSearchViewController::setupSearchBar()
{
    auto container = UIView::create(CGRect { 0, 0, kScreenWidth() - 120, 34 });
    container->setBackgroundColor(UIColor::white());
    container->setClipsToBounds(true);
    container->layer().setCornerRadius(3);
    searchBar = UISearchBar::create();
    searchBar->setPlaceholder(placeholderText);
    searchBar->setBarTintColor(UIColor::white());
    searchBar->setDelegate(viewModel);
    if (auto field = searchBar->searchTextField()) {
        field->setTextColor(kTextDarkColor());
        field->setTintColor(kTextDarkColor());
        field->setFont(UIFont::systemFont(15));
    }
    container->addSubview(searchBar);
    makeConstraints(searchBar, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    navigationItem()->setTitleView(container);
}

void MMSearchViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    viewModel->vc = std::static_pointer_cast<MMSearchViewController>(sharedController());
    viewModel->bind();
    viewModel->loadGameList();
}

void MMSearchViewController::touchesBegan(const UITouchSet& touches, const UIEvent* event)
{
    if (searchBar)
        searchBar->resignFirstResponder();
    MMBaseViewController::touchesBegan(touches, event);
}
