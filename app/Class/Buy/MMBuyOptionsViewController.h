#pragma once

#include <memory>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "app/Expand/MMPageControlViewDelegate.h"

class MMBuyOptionsViewModel;
class MMGameNameViewController;
class MMGameOptionsViewController;
class MMPageControlView;
class UIButton;

// The buy tab's first screen, tab 1 ("我要买"): four pages in a paged container — the game, the
// goods type, the area and the server — and a "历史记录" button in the navigation bar. The pages
// change only through the title bar (which refuses a step whose earlier choice is missing) or the
// view model; swiping is off. Made by the tab bar by class name with the plain initialiser.
class MMBuyOptionsViewController : public MMBaseViewController, public MMPageControlViewDelegate {
public:
    static constexpr int pageCount = 4;

    MMBuyOptionsViewController();

    const std::shared_ptr<MMBuyOptionsViewModel> viewModel;
    std::shared_ptr<UIButton> rightButton;
    std::shared_ptr<MMPageControlView> pageControl;
    std::shared_ptr<MMGameNameViewController> gameNameVC;
    std::shared_ptr<MMGameOptionsViewController> gameAreaVC;
    std::shared_ptr<MMGameOptionsViewController> gameServiceVC;
    // The goods-type page.
    std::shared_ptr<MMGameOptionsViewController> gameTyoeVC;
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

    int numberForPageControlView() override;
    std::string titleForTitleViewIndexWithIndex(int index) override;
    std::shared_ptr<UIView> viewForCollectionViewIndexWithIndex(int index) override;
    bool titleShouldWillSelectedAt(MMPageControlStackTitleButton& button, MMPageControlStackTitleButton& last,
        int index) override;

private:
    std::shared_ptr<MMGameOptionsViewController> makeOptionsPage(const std::string& eventId);
};
