/*
 * The settings screen: it makes its view model at construction, and setupUI puts the form loaded
 * from the interface registry into a full-screen scroll view and then gives it its looks with
 * setupViews. viewDidLoad gives the model a weak reference to this controller before calling setup
 * and loadUserChoose.
 */
#include "app/Class/Me/Setting/MMSettingViewController.h"

#include "app/Class/Me/Setting/MMSettingContentView.h"
#include "app/Class/Me/Setting/MMSettingViewModel.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMSettingViewController::MMSettingViewController()
    : viewModel(std::make_shared<MMSettingViewModel>())
{
}

void MMSettingViewController::setupUI()
{
    scrollView = UIScrollView::create();
    view()->addSubview(scrollView);
    makeConstraints(scrollView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    // loadContentView may leave contentView null, and then setupViews is skipped.
    loadContentView();
    if (contentView)
        contentView->setupViews();
}

void MMSettingViewController::loadContentView()
{
    // The last top-level object of the loaded interface that is an MMSettingContentView; null when
    // there is none.
    contentView = InterfaceRegistry::shared().load(MMSettingContentView::interfaceName).last<MMSettingContentView>();
    if (!contentView)
        return;
    ScrollContentView::embed(*scrollView, contentView, kScreenWidth());
    makeConstraints(contentView, [&](ConstraintMaker& make) {
        // At least the scroll view's height, so the grey form always fills the screen.
        make.height.greaterThanOrEqualTo(heightOf(scrollView));
        // As short as its rows and the screen allow.
        make.height.equalTo(0).priority(UILayoutPriorityFittingSizeLevel);
    });
}

void MMSettingViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("设置");
    // vc is set before setup and loadUserChoose run.
    viewModel->vc = std::static_pointer_cast<MMSettingViewController>(sharedController());
    viewModel->setup();
    viewModel->loadUserChoose();
    view()->setBackgroundColor(kBackgroundGrayColor());
}
