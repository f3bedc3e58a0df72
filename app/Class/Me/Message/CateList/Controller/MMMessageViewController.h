#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMMessageTableView;
class MMMessageViewModel;
class UIButton;

// The message centre "站内信": one card per message category with its unread count. A card opens
// the category's messages, a swipe marks one category read, and "标记已读" marks every category
// read after a confirmation. The categories are asked for each time the screen comes on screen.
// Made with the plain initialiser; no inputs.
class MMMessageViewController : public MMBaseViewController {
public:
    MMMessageViewController();

    const std::shared_ptr<MMMessageViewModel> viewModel;
    std::shared_ptr<MMMessageTableView> tableView;
    // "标记已读" in the navigation bar.
    std::shared_ptr<UIButton> rightButton;

    void setupUI() override;
    virtual void setupRightButton();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};
