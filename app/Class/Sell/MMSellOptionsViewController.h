#pragma once

#include <memory>

#include "app/Class/Buy/GameChoiceViewController.h"

class MMSellOptionsViewModel;

// The sell tab, tab 2 ("我要卖"), where sellers start publishing: the game, the goods type, the
// area and the server are chosen on four pages, and choosing the server opens the web publish
// page for that combination (behind the login gate). "历史记录" lists the combinations the user
// sold before; the game page's search button opens the game search. Made by the tab bar by class
// name with the plain initialiser; it takes no inputs.
class MMSellOptionsViewController : public GameChoiceViewController {
public:
    MMSellOptionsViewController();

    const std::shared_ptr<MMSellOptionsViewModel> viewModel;

    virtual void setupGameNameVC();
    virtual void setupGameAreaVC();
    virtual void setupGameServiceVC();
    virtual void setupGameTypeVC();
    virtual void setupRightButton();
    virtual void setupPageControl();

    void setupUI() override;
    void viewDidLoad() override;

    // The guard of a title tap: a page needs the choices before it.
    bool titleShouldWillSelectedAt(MMPageControlStackTitleButton& button, MMPageControlStackTitleButton& last,
        int index) override;
};
