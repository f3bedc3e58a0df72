/*
 * Sets up the message centre screen. The constructor makes the model, setupUI lays a grouped
 * message table over the whole view and puts the "标记已读" button in the bar, and viewDidLoad hands
 * this screen to the model before setup wires them. Every appearance asks for the categories
 * again.
 */
#include "app/Class/Me/Message/CateList/Controller/MMMessageViewController.h"

#include "app/Class/Me/Message/CateList/Controller/MMMessageViewModel.h"
#include "app/Class/Me/Message/CateList/View/MMMessageTableView.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMMessageViewController::MMMessageViewController()
    : viewModel(std::make_shared<MMMessageViewModel>())
{
}

void MMMessageViewController::setupUI()
{
    tableView = UIView::make<MMMessageTableView>(CGRectZero, UITableViewStyle::Grouped);
    view()->addSubview(tableView);
    makeConstraints(tableView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    // The model's setup wires nothing while rightButton or tableView is null, so both are made
    // here.
    setupRightButton();
}

void MMMessageViewController::setupRightButton()
{
    rightButton = UIButton::create(CGRect { 0, 0, 80, 44 });
    rightButton->setTitle("标记已读", UIControlState::Normal);
    rightButton->setTitleColor(UIColor::white(), UIControlState::Normal);
    rightButton->titleLabel()->setFont(UIFont::systemFont(14));
    navigationItem()->setRightBarButtonItem(UIBarButtonItem::createWithCustomView(rightButton));
}

void MMMessageViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("站内信");
    viewModel->vc = std::static_pointer_cast<MMMessageViewController>(sharedController());
    viewModel->setup();
}

void MMMessageViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    // Runs on every appearance, including the return from a category's list.
    viewModel->loadCategories();
}
