#pragma once

#include <memory>
#include <string>

#include "app/Class/Buy/GameChoiceViewController.h"

class MMBuyOptionsViewModel;

// The buy tab's first screen, tab 1 ("我要买"): four pages in a paged container — the game, the
// goods type, the area and the server — and a "历史记录" button in the navigation bar. The pages
// change only through the title bar (which refuses a step whose earlier choice is missing) or the
// view model; swiping is off. Made by the tab bar by class name with the plain initialiser.
class MMBuyOptionsViewController : public GameChoiceViewController {
public:
    MMBuyOptionsViewController();

    const std::shared_ptr<MMBuyOptionsViewModel> viewModel;
    // Set by the jump router: while true, choosing a game goes straight on to the area page with
    // the goods type already held. A tap on the goods-type title sets it back to false.
    bool isSelectType = false;

    virtual void setupGameNamePage();
    virtual void setupGameAreaPage();
    virtual void setupGameServicePage();
    virtual void setupGameTypePage();
    virtual void setupRightButton();
    virtual void setupPageControl();

    void setupUI() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    bool titleShouldWillSelectedAt(MMPageControlStackTitleButton& button, MMPageControlStackTitleButton& last,
        int index) override;
};
