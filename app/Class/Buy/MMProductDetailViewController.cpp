/*
 * Assembles the goods detail screen from the footer bar, the scroll view above it and an empty
 * state whose retry reloads the record, while the view model fetches the data and binds the views.
 */
#include "app/Class/Buy/MMProductDetailViewController.h"

#include "app/Class/Buy/MMProductDetailContentView.h"
#include "app/Class/Buy/MMProductDetailFooterView.h"
#include "app/Class/Buy/MMProductDetailScrollView.h"
#include "app/Expand/MMNoDataView.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/layout/ConstraintBuilder.h"

// Must run before any screen loads the footer or content view, since both are looked up by name.
void MMProductDetailViewController::registerInterfaces()
{
    MMProductDetailFooterView::registerInterface();
    MMProductDetailContentView::registerInterface();
}

MMProductDetailViewController::MMProductDetailViewController()
    : viewModel(std::make_shared<MMProductDetailViewModel>())
{
}

void MMProductDetailViewController::setupUI()
{
    setupRightButton();
    setupNoBuyView();
    // The footer is made before the scroll view, whose bottom pins to the footer's top when the
    // footer exists.
    setupFooterView();
    setupScrollView();
}

void MMProductDetailViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(screenTitle);
    // The view model gets a shared pointer to this controller before it binds the views.
    viewModel->vc = std::static_pointer_cast<MMProductDetailViewController>(sharedController());
    viewModel->bindView();
}

void MMProductDetailViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    // The record is fetched again at each appearance.
    viewModel->loadCommodityInfo();
}

void MMProductDetailViewController::setupFooterView()
{
    footerView = InterfaceRegistry::shared().load(MMProductDetailFooterView::interfaceName).last<MMProductDetailFooterView>();
    if (!footerView)
        return;
    addBottomBar(footerView);
    if (auto badge = footerView->redAlertBackView.lock()) {
        badge->setClipsToBounds(true);
        // Radius 7 is half the 14-point badge height, so a one-digit badge is a circle.
        badge->layer().setCornerRadius(7);
    }
}

void MMProductDetailViewController::setupScrollView()
{
    scrollView = UIView::make<MMProductDetailScrollView>(CGRectZero);
    view()->addSubview(scrollView);
    makeConstraints(scrollView, [this](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        if (footerView)
            make.bottom.equalTo(topOf(footerView));
        else
            make.bottom.equalToSuperview();
    });
    // The retry closure holds the view model weakly so the empty state does not keep it alive.
    std::weak_ptr<MMProductDetailViewModel> weakModel = viewModel;
    addNoDataView(MMNoDataView::create(CGRectZero, UIImage::named("nodata"), "获取失败,点击重试",
        [weakModel] {
            if (auto model = weakModel.lock())
                model->loadCommodityInfo();
        },
        "点击重试", true, 0));
}

std::shared_ptr<UIView> MMProductDetailViewController::bottomBar() const
{
    return footerView;
}
