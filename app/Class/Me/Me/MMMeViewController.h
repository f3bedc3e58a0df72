#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMMeTableView;
class MMMeViewModel;
class UIButton;
class UIView;

// The Me tab ("我的KS"): one grouped table of the user row (balances, settings, messages, small
// advertisement), the bought-orders and sold-orders rows with their status shortcuts, an optional
// big advertisement above the bought orders, and a menu of seven rows. Made by the tab bar by class
// name with the plain initialiser; no inputs. Its navigation bar is hidden while it is on screen,
// and each appearance of a logged-in user reloads the balances and counters.
class MMMeViewController : public MMBaseViewController {
public:
    MMMeViewController();

    // Declared for the page's layout; the page never makes them.
    std::shared_ptr<UIButton> settingButton;
    std::shared_ptr<UIButton> messageButton;
    std::shared_ptr<UIView> messageDabgeView;
    const std::shared_ptr<MMMeViewModel> viewModel;
    std::shared_ptr<MMMeTableView> tableView;

    void setupUI() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
};
