#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMAppleStartSecurViewController;
class MMApplySecurittyResultViewController;
class MMZMSecurityViewModel;

// "实名认证": asks the server for the certification state on every appearance and shows, inside
// itself, the start page (the ID photos, leading on to the credit certification) or the result
// page (checking, passed or refused). Made with the plain initialiser; openers may give the user's
// identity data to `viewModel->bindInfo` first, else the screen loads it.
class MMZMSecurityViewController : public MMBaseViewController {
public:
    MMZMSecurityViewController();

    std::shared_ptr<MMZMSecurityViewModel> viewModel;
    // The two pages, made on first use and kept while the screen lives. Their views are added to
    // this screen's view; they are not child controllers, so they act through their `vc`.
    std::shared_ptr<MMAppleStartSecurViewController> start;
    std::shared_ptr<MMApplySecurittyResultViewController> result;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void showStartPage();
    void showResultPage();

private:
    // Puts the page's view in front, filling the screen.
    void bringToFront(UIView& page);
};
