#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMGameNameTableView;
class MMGameNameViewModel;
class UIButton;

// The game page of the game choice: a "查找游戏" button in a white bar over the grouped list of
// every game (hot games first). The host listens to the view model's gameName and searchCallBack.
class MMGameNameViewController : public MMBaseViewController {
public:
    static constexpr CGFloat searchBarHeight = 45;

    MMGameNameViewController();

    const std::shared_ptr<MMGameNameViewModel> viewModel;
    std::shared_ptr<UIButton> searchButton;
    std::shared_ptr<MMGameNameTableView> tableView;

    void setupUI() override;
    void viewDidLoad() override;
    virtual void setupSearchBar();
};
