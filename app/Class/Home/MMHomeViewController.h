#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMHomeCollectionView;
class MMHomeViewModel;

// The home screen, tab 0 ("首页"): the adverts and the hot games in one collection view, without
// a navigation bar. The view model does the work; the screen loads the hot games once, the adverts
// at every appearance, and starts the version check one second after it has loaded. Made by the
// tab bar by class name with the plain initialiser.
class MMHomeViewController : public MMBaseViewController {
public:
    static constexpr int gamesPerRow = 4;
    static constexpr CGFloat gameItemHeight = 95;

    MMHomeViewController();

    const std::shared_ptr<MMHomeViewModel> viewModel;
    std::shared_ptr<MMHomeCollectionView> collectionView;

    void setupUI() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
};
