#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMSettingContentView;
class MMSettingViewModel;
class UIScrollView;

// The settings "设置": the online state, the trade choices kept on the server, the password
// change, the picture cache, the app's update and log-out, in one scrolling form. Opened through
// the login gate with the plain initialiser; no inputs.
class MMSettingViewController : public MMBaseViewController {
public:
    MMSettingViewController();

    const std::shared_ptr<MMSettingViewModel> viewModel;
    std::shared_ptr<UIScrollView> scrollView;
    // The form; none when its interface file gives something else.
    std::shared_ptr<MMSettingContentView> contentView;

    virtual void loadContentView();
    void setupUI() override;
    void viewDidLoad() override;
};
