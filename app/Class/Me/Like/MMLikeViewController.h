#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMLikeTableView;
class MMLikeViewModel;
class UIButton;

// The favourites "我的收藏". For a logged-in user it pages through the server's favourites with
// pull-to-refresh and load-more; for a guest it shows the favourites kept on the device. A row
// opens its goods, a swipe removes it, "清空" removes all after a confirmation. The mode is chosen
// once, when the screen loads. Made with the plain initialiser, which loads the interface file of
// the class's name; no inputs.
class MMLikeViewController : public MMBaseViewController {
public:
    static constexpr const char* interfaceName = "MMLikeViewController";

    MMLikeViewController();
    static void registerInterface();

    // "清空" in the navigation bar.
    std::shared_ptr<UIButton> rightButton;
    std::weak_ptr<MMLikeTableView> tableView;
    const std::shared_ptr<MMLikeViewModel> viewModel;

    virtual void setupNavigationItem();
    void setupUI() override;
    void viewDidLoad() override;
};
