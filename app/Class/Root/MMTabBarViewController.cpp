#include "app/Class/Root/MMTabBarViewController.h"

#include <array>

#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/MMNavigationViewController.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITabBar.h"
#include "platform/ui/UITabBarItem.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

struct TabDescription {
    const char* className;
    const char* imageName;
    const char* title;
};

constexpr std::array<TabDescription, 4> appTabs{{
    {"MMHomeViewController", "home", "首页"},
    {"MMBuyOptionsViewController", "buy", "我要买"},
    {"MMSellOptionsViewController", "sell", "我要卖"},
    {"MMMeViewController", "me", "我的KS"},
}};

// Tab images keep their own colours; only the titles take the bar's tint.
std::shared_ptr<UIImage> originalImage(const std::string& name)
{
    auto image = UIImage::named(name);
    return image ? image->withRenderingMode(UIImageRenderingMode::AlwaysOriginal) : nullptr;
}

constexpr CGFloat badgeSide = 12;
constexpr CGFloat badgeTopInset = 5;
// The dot sits this far right of the centre of the last tab.
constexpr CGFloat badgeRightOfLastTabCentre = 23;

} // namespace

void MMTabBarViewController::viewDidLoad()
{
    UITabBarController::viewDidLoad();
    setupTabs();
    tabBar()->setTintColor(kThemeBlueColor());
    KSMMApp::shared().loadDisplaySwitches();
}

void MMTabBarViewController::setupTabs()
{
    for (const auto& tab : appTabs)
        addTab(tab.className, tab.imageName, tab.title);
}

void MMTabBarViewController::addTab(const std::string& className, const std::string& imageName,
    const std::string& title)
{
    const auto& registry = ClassRegistry::shared();
    const std::string& module = registry.moduleName();
    if (module.empty())
        return;
    auto screen = registry.create<UIViewController>(module + "." + className);
    if (!screen)
        return;
    screen->setTitle(title);
    screen->tabBarItem()->setSelectedImage(originalImage(imageName + "-s"));
    screen->tabBarItem()->setImage(originalImage(imageName));
    UITabBarController::addTab(MMNavigationViewController::create(screen));
}

std::shared_ptr<UIView> MMTabBarViewController::badgeView()
{
    if (badgeView_)
        return badgeView_;
    auto bar = tabBar();
    badgeView_ = UIView::create();
    badgeView_->setBackgroundColor(UIColor::systemRed());
    badgeView_->layer().setCornerRadius(badgeSide / 2);
    bar->addSubview(badgeView_);
    const CGFloat rightInset = kScreenWidth() * 0.25 * 0.5 - badgeRightOfLastTabCentre;
    makeConstraints(*badgeView_, [&](ConstraintMaker& make) {
        make.top.equalTo(topOf(*bar)).offset(badgeTopInset);
        make.right.equalTo(rightOf(*bar)).offset(-rightInset);
        make.width.equalTo(badgeSide);
        make.height.equalTo(badgeSide);
    });
    bar->bringSubviewToFront(badgeView_.get());
    return badgeView_;
}
