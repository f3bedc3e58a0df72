#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMGameOptionsTableView;
class MMGameOptionsViewModel;

// One option page of the game choice (goods type, area or server): a plain list filling the
// page. The host fills it through the view model's loaders and listens to its selectedModel.
class MMGameOptionsViewController : public MMBaseViewController {
public:
    MMGameOptionsViewController();

    const std::shared_ptr<MMGameOptionsViewModel> viewModel;
    std::shared_ptr<MMGameOptionsTableView> tableView;

    void setupUI() override;
    void viewDidLoad() override;
};
