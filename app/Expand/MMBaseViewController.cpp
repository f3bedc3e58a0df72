#include "app/Expand/MMBaseViewController.h"

#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "platform/sdk/AnalyticsSDK.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIDevice.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationBar.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/UIView.h"

MMBaseViewController::MMBaseViewController(std::optional<std::string> nibName)
    : UIViewController(std::move(nibName))
{
}

void MMBaseViewController::viewDidLoad()
{
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(kBackgroundGrayColor());
    setEdgesForExtendedLayout(UIRectEdge::None);
    installBackButton();
    if (auto navigation = navigationController()) {
        std::shared_ptr<UIGestureRecognizerDelegate> asDelegate(sharedController(), this);
        if (auto popGesture = navigation->interactivePopGestureRecognizer())
            popGesture->setDelegate(asDelegate);
        navigation->navigationBar()->setTranslucent(false);
    }
    setupUI();
    bindViewModel();
}

void MMBaseViewController::placeBelowNavigationBarBeforeSystem11()
{
    if (UIDevice::current().systemMajorVersion() >= 11)
        return;
    const CGFloat top = kScreenHeight() > kHomeIndicatorScreenHeightThreshold ? 88 : 64;
    view()->setFrame({ 0, top, kScreenWidth(), kScreenHeight() - top });
}

void MMBaseViewController::installBackButton()
{
    std::weak_ptr<UIResponder> weakSelf = weak_from_this();
    auto backButton = UIBarButtonItem::create(UIImage::named("back"), UIBarButtonItemStyle::Plain, [weakSelf] {
        if (auto self = std::dynamic_pointer_cast<MMBaseViewController>(weakSelf.lock()))
            self->popBack();
    });
    backButton_ = backButton;
    navigationItem()->setLeftBarButtonItem(backButton);
}

bool MMBaseViewController::accessibilityPerformEscape()
{
    const auto navigation = std::dynamic_pointer_cast<UINavigationController>(parentViewController());
    const auto backButton = backButton_.lock();
    if (!navigation || navigation->topViewController().get() != this || !backButton
        || navigationItem()->leftBarButtonItem() != backButton)
        return false;
    popBack();
    return true;
}

std::shared_ptr<UIView> MMBaseViewController::backKeyControl()
{
    const auto backButton = backButton_.lock();
    if (!backButton || navigationItem()->leftBarButtonItem() != backButton)
        return UIViewController::backKeyControl();
    return backButton->barView();
}

void MMBaseViewController::popBack()
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

std::string MMBaseViewController::currentPageName() const
{
    return title().value_or(unknownPageName);
}

void MMBaseViewController::viewWillAppear(bool animated)
{
    UIViewController::viewWillAppear(animated);
    reportedPageName_ = currentPageName();
    AnalyticsSDK::shared().beginPageView(*reportedPageName_);
}

void MMBaseViewController::viewWillDisappear(bool animated)
{
    UIViewController::viewWillDisappear(animated);
    AnalyticsSDK::shared().endPageView(reportedPageName_.value_or(currentPageName()));
    reportedPageName_.reset();
}
