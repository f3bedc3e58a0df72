/*
 * Sets up the order screen. bindViewModel fills the view with a scroll view and loads the form
 * into it. viewDidLoad links the view model to this controller and calls setup, which does nothing
 * unless contentView is loaded by then.
 */
#include "app/Class/Home/ReaCenter/VideoRecharge/FillInfo/MMVideoFillInfoViewController.h"

#include "app/Class/Home/ReaCenter/VideoRecharge/FillInfo/MMVideoFillContentView.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/FillInfo/MMVideoFillInfoViewModel.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/FillInfo/MMVideoFillScrollView.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMVideoFillInfoViewController::MMVideoFillInfoViewController()
    : viewModel(std::make_shared<MMVideoFillInfoViewModel>())
{
}

void MMVideoFillInfoViewController::bindViewModel()
{
    scrollView = UIView::make<MMVideoFillScrollView>(CGRectZero);
    view()->addSubview(scrollView);
    makeConstraints(scrollView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    setupContentView();
}

void MMVideoFillInfoViewController::setupContentView()
{
    contentView = InterfaceRegistry::shared().load(MMVideoFillContentView::interfaceName).last<MMVideoFillContentView>();
    // If the interface fails to load, the screen stays empty and the view model's setup returns
    // early.
    if (!contentView)
        return;
    contentView->setupStyle();
    ScrollContentView::embed(*scrollView, contentView, kScreenWidth());
    makeConstraints(contentView,
        [this](ConstraintMaker& make) { make.height.greaterThanOrEqualTo(heightOf(*scrollView)); });
}

void MMVideoFillInfoViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("视频会员购买"));
    viewModel->vc = std::static_pointer_cast<MMVideoFillInfoViewController>(sharedController());
    viewModel->setup();
}
