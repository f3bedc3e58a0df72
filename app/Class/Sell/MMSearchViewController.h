#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMSearchTableView;
class MMSearchViewModel;
class UIButton;
class UISearchBar;

// The game search: a search box in the navigation bar, "取消" on its right, and the matching games
// below. Openers make it with the plain initialiser, set viewModel->callBack (and may preset
// viewModel->datas) and push it; a chosen game pops the screen and goes to callBack.
class MMSearchViewController : public MMBaseViewController {
public:
    static constexpr const char* placeholderText = "请输入中文或拼音字母";

    MMSearchViewController();

    std::shared_ptr<UISearchBar> searchBar;
    std::shared_ptr<UIButton> rightButton;
    std::shared_ptr<MMSearchTableView> tableView;
    const std::shared_ptr<MMSearchViewModel> viewModel;

    void setupUI() override;
    void viewDidLoad() override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    virtual void setupRightButton();
    virtual void setupSearchBar();
};
