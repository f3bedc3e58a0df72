/*
 * Sets up the message-list screen: registration ties its interface to an MMMessageListTableView
 * and adds the card interface, and viewDidLoad titles the screen and hands the work to its view
 * model.
 */
#include "app/Class/Me/Message/MMMessageListViewController.h"

#include "app/Class/Me/Message/MMMessageListTableView.h"
#include "app/Class/Me/Message/MMMessageListTableViewCell.h"
#include "app/Class/Me/Message/MMMessageListViewModel.h"
#include "app/Expand/PlainScreenInterface.h"

MMMessageListViewController::MMMessageListViewController()
    : MMBaseViewController(std::string(interfaceName))
    , viewModel(std::make_shared<MMMessageListViewModel>())
{
}

void MMMessageListViewController::registerInterface()
{
    registerTableScreenInterface<MMMessageListViewController, MMMessageListTableView>(interfaceName);
    MMMessageListTableViewCell::registerInterface();
}

void MMMessageListViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("站内信");
    // vc must be set before setup, which returns early when it cannot reach the screen's table.
    viewModel->vc = std::static_pointer_cast<MMMessageListViewController>(sharedController());
    viewModel->setup();
}
