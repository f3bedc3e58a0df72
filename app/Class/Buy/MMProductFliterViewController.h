#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMProductFliterCollectionView;
class MMProductFliterViewModel;
class UIButton;

// The filter screen ("筛选") of the goods list: the selection panel over a reset and a done
// button. Made from its interface file "MMProductFliterViewController".
class MMProductFliterViewController : public MMBaseViewController {
public:
    MMProductFliterViewController();
    static std::shared_ptr<MMProductFliterViewController> create();

    const std::shared_ptr<MMProductFliterViewModel> viewModel;
    std::weak_ptr<UIButton> doneButton;
    std::weak_ptr<UIButton> resetButton;
    std::weak_ptr<MMProductFliterCollectionView> collectionView;

    static constexpr const char* interfaceName = "MMProductFliterViewController";
    static void registerInterface();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};
