#include "app/Class/Home/ReaCenter/Center/MMReaCenterViewController.h"

#include "app/Class/Home/ReaCenter/Center/MMReaCenterViewModel.h"
#include "app/Class/Home/ReaCenter/GameRecharge/GameList/MMGameRechargeViewController.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeViewController.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoReachargeViewController.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMPageControlView.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMReaCenterViewController::MMReaCenterViewController()
    : viewModel(std::make_shared<MMReaCenterViewModel>())
{
}

void MMReaCenterViewController::setupUI()
{
    setupPageControl();
    addChildPages();
}

void MMReaCenterViewController::setupPageControl()
{
    pageControl = MMPageControlView::create();
    pageControl->style = MMPageControlViewTitleStyle::noscroll;
    view()->addSubview(pageControl);
    makeConstraints(pageControl, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    pageControl->setDelegate(std::shared_ptr<MMPageControlViewDelegate>(sharedController(), this));
}

void MMReaCenterViewController::addChildPages()
{
    gameVC = std::make_shared<MMGameRechargeViewController>();
    addChildViewController(gameVC);
    videoVC = std::make_shared<MMVideoReachargeViewController>();
    addChildViewController(videoVC);
    mobileVC = std::make_shared<MMMobileRechargeViewController>();
    addChildViewController(mobileVC);
}

void MMReaCenterViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("充值中心"));
    viewModel->vc = std::static_pointer_cast<MMReaCenterViewController>(sharedController());
    view()->setBackgroundColor(kSeparatorGrayColor());
    // Before the first layout this only makes it the page shown then: no scrolling from page 0.
    if (pageControl)
        pageControl->selectIndex(index);
}

int MMReaCenterViewController::numberForPageControlView() { return pageCount; }

std::string MMReaCenterViewController::titleForTitleViewIndexWithIndex(int page)
{
    switch (page) {
    case gamePage:
        return "游戏点卡";
    case videoPage:
        return "视频会员";
    case mobilePage:
        return "话费充值";
    default:
        return {};
    }
}

std::shared_ptr<UIView> MMReaCenterViewController::viewForCollectionViewIndexWithIndex(int page)
{
    // Another page coming in closes a keyboard opened on the phone page.
    view()->endEditing(true);
    switch (page) {
    case mobilePage:
        return mobileVC ? mobileVC->view() : nullptr;
    case videoPage:
        return videoVC ? videoVC->view() : nullptr;
    default:
        return gameVC ? gameVC->view() : nullptr;
    }
}

bool MMReaCenterViewController::titleShouldWillSelectedAt(MMPageControlStackTitleButton&,
    MMPageControlStackTitleButton&, int)
{
    view()->endEditing(true);
    return true;
}
