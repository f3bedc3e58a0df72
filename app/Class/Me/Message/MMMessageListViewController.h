#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMMessageListTableView;
class MMMessageListViewModel;

// The messages of one category ("站内信"), ten at a time with pull-to-refresh and load-more. A
// message's link button opens the order it is about, the game account it offers or the linked web
// page. Made with the plain initialiser, which loads the interface file of the class's name; the
// opener sets viewModel->msgType.
class MMMessageListViewController : public MMBaseViewController {
public:
    static constexpr const char* interfaceName = "MMMessageListViewController";

    MMMessageListViewController();
    static void registerInterface();

    const std::shared_ptr<MMMessageListViewModel> viewModel;
    std::weak_ptr<MMMessageListTableView> tableView;

    void viewDidLoad() override;
};
