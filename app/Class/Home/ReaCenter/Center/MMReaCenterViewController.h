#pragma once

#include <memory>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "app/Expand/MMPageControlViewDelegate.h"

class MMGameRechargeViewController;
class MMMobileRechargeViewController;
class MMPageControlView;
class MMReaCenterViewModel;
class MMVideoReachargeViewController;

// The recharge centre, "充值中心": a title bar of three titles over three paged child screens —
// game cards, video memberships and phone credit — made once when the view loads and kept while
// the centre lives, so each page keeps its data, scroll position and typed text. The opener sets
// `index` (the page shown first) before showing it; changing pages ends text editing. Orders
// started on a page are pushed onto the centre's navigation stack.
class MMReaCenterViewController : public MMBaseViewController, public MMPageControlViewDelegate {
public:
    static constexpr int gamePage = 0;
    static constexpr int videoPage = 1;
    static constexpr int mobilePage = 2;
    static constexpr int pageCount = 3;

    MMReaCenterViewController();

    const std::shared_ptr<MMReaCenterViewModel> viewModel;
    std::shared_ptr<MMPageControlView> pageControl;
    std::shared_ptr<MMMobileRechargeViewController> mobileVC;
    std::shared_ptr<MMVideoReachargeViewController> videoVC;
    std::shared_ptr<MMGameRechargeViewController> gameVC;
    // The page selected when the screen first lays out: 0 game cards, 1 video memberships, 2 phone
    // credit. Read once, when the view loads.
    int index = 0;

    void setupUI() override;
    void viewDidLoad() override;
    virtual void setupPageControl();
    virtual void addChildPages();

    int numberForPageControlView() override;
    std::string titleForTitleViewIndexWithIndex(int index) override;
    std::shared_ptr<UIView> viewForCollectionViewIndexWithIndex(int index) override;
    bool titleShouldWillSelectedAt(MMPageControlStackTitleButton& button, MMPageControlStackTitleButton& last,
        int index) override;
};
