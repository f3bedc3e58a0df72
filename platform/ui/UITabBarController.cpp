#include "platform/ui/UITabBarController.h"

#include "platform/ui/ControllerContainerView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITabBar.h"
#include "platform/ui/UITabBarItem.h"
#include "platform/ui/UIView.h"

#include <algorithm>

std::shared_ptr<UITabBarController> UITabBarController::create() { return std::make_shared<UITabBarController>(); }

UITabBarController::UITabBarController() = default;

UITabBarController::~UITabBarController() = default;

std::shared_ptr<UITabBar> UITabBarController::tabBar()
{
    if (!tabBar_) {
        tabBar_ = UITabBar::create();
        std::weak_ptr<UIResponder> weakSelf = weak_from_this();
        tabBar_->setTapHandler([weakSelf](std::size_t index) {
            if (auto self = std::static_pointer_cast<UITabBarController>(weakSelf.lock()))
                self->userTapped(index);
        });
    }
    return tabBar_;
}

void UITabBarController::setViewControllers(Controllers controllers, bool)
{
    const auto previousSelection = selectedViewController();
    std::erase_if(controllers, [this](const auto& controller) { return !controller || controller.get() == this; });
    for (const auto& controller : childViewControllers())
        if (std::find(controllers.begin(), controllers.end(), controller) == controllers.end())
            controller->willMoveToParentViewController(nullptr);
    const auto previousChildren = childViewControllers();
    for (const auto& controller : controllers)
        if (std::find(previousChildren.begin(), previousChildren.end(), controller) == previousChildren.end())
            controller->willMoveToParentViewController(this);
    replaceChildren(controllers);
    if (previousSelection && previousSelection->parentViewController().get() != this) {
        if (auto oldView = previousSelection->viewIfLoaded(); oldView && oldView->superview() == viewIfLoaded())
            oldView->removeFromSuperview();
        previousSelection->finishDisappearing(false);
    }
    for (const auto& controller : previousChildren)
        if (controller->parentViewController().get() != this)
            controller->didMoveToParentViewController(nullptr);
    refreshItems();
    const std::size_t count = childViewControllers().size();
    const std::size_t keep = selectedIndex_ != noSelection && selectedIndex_ < count ? selectedIndex_ : 0;
    selectedIndex_ = noSelection;
    if (count > 0)
        select(keep, false);
    for (const auto& controller : childViewControllers())
        if (std::find(previousChildren.begin(), previousChildren.end(), controller) == previousChildren.end())
            controller->didMoveToParentViewController(this);
}

void UITabBarController::addTab(const std::shared_ptr<UIViewController>& controller)
{
    if (!controller || controller->parentViewController().get() == this)
        return;
    auto controllers = childViewControllers();
    controllers.push_back(controller);
    setViewControllers(std::move(controllers));
}

std::shared_ptr<UIViewController> UITabBarController::selectedViewController() const
{
    const auto& controllers = childViewControllers();
    return selectedIndex_ < controllers.size() ? controllers[selectedIndex_] : nullptr;
}

void UITabBarController::setSelectedIndex(std::size_t index)
{
    if (index < childViewControllers().size())
        select(index, false);
}

void UITabBarController::setSelectedViewController(const std::shared_ptr<UIViewController>& controller)
{
    const auto& controllers = childViewControllers();
    const auto found = std::find(controllers.begin(), controllers.end(), controller);
    if (found != controllers.end())
        select(static_cast<std::size_t>(found - controllers.begin()), false);
}

void UITabBarController::userTapped(std::size_t index)
{
    const auto& controllers = childViewControllers();
    if (index >= controllers.size())
        return;
    const auto controller = controllers[index];
    const auto delegateNow = delegate();
    if (delegateNow && !delegateNow->shouldSelectViewController(*this, *controller))
        return;
    select(index, true);
    if (delegateNow)
        delegateNow->didSelectViewController(*this, *controller);
}

void UITabBarController::select(std::size_t index, bool animated)
{
    const auto keepSelf = sharedController();
    const auto from = selectedViewController();
    const auto& controllers = childViewControllers();
    const auto to = index < controllers.size() ? controllers[index] : nullptr;
    selectedIndex_ = index;
    tabBar()->setSelectedItem(to ? to->tabBarItem() : nullptr);
    if (from == to)
        return;
    const bool onScreen = appearance() == UIViewControllerAppearance::Appeared
        || appearance() == UIViewControllerAppearance::Appearing;
    if (onScreen) {
        if (to)
            to->beginAppearanceTransition(true, animated);
        if (from)
            from->beginAppearanceTransition(false, animated);
    }
    if (from)
        if (auto fromView = from->viewIfLoaded(); fromView && fromView->superview() == viewIfLoaded())
            fromView->removeFromSuperview();
    installSelectedView();
    layoutContent();
    if (onScreen) {
        if (from)
            from->endAppearanceTransition();
        if (to && appearance() == UIViewControllerAppearance::Appeared)
            to->endAppearanceTransition();
    }
}

void UITabBarController::refreshItems()
{
    std::vector<std::shared_ptr<UITabBarItem>> items;
    for (const auto& controller : childViewControllers())
        items.push_back(controller->tabBarItem());
    tabBar()->setItems(std::move(items));
    const auto selected = selectedViewController();
    tabBar()->setSelectedItem(selected ? selected->tabBarItem() : nullptr);
}

// --- Appearance and layout ---

std::vector<std::shared_ptr<UIViewController>> UITabBarController::childrenForAppearance() const
{
    if (auto selected = selectedViewController())
        return {selected};
    return {};
}

void UITabBarController::prepareChildrenForAppearance()
{
    installSelectedView();
    layoutContent();
}

void UITabBarController::childPreferencesDidChange(UIViewController&)
{
    const auto selected = selectedViewController();
    const auto items = tabBar()->items();
    const auto& controllers = childViewControllers();
    const bool itemsChanged = items.size() != controllers.size()
        || !std::equal(items.begin(), items.end(), controllers.begin(),
            [](const auto& item, const auto& controller) { return item == controller->tabBarItem(); });
    if (itemsChanged)
        refreshItems();
    layoutContent();
}

void UITabBarController::loadView()
{
    std::weak_ptr<UIResponder> weakSelf = weak_from_this();
    auto container = ControllerContainerView::create(UIScreen::main().bounds(), [weakSelf] {
        if (auto self = std::static_pointer_cast<UITabBarController>(weakSelf.lock()))
            self->layoutContent();
    });
    setView(container);
    container->addSubview(tabBar());
}

void UITabBarController::installSelectedView()
{
    const auto container = viewIfLoaded();
    const auto selected = selectedViewController();
    if (!container || !selected)
        return;
    const auto selectedView = selected->view();
    if (selectedView->superview() != container)
        container->insertSubviewBelow(selectedView, tabBar().get());
}

bool UITabBarController::selectedHidesBottomBar() const
{
    const auto navigation = std::dynamic_pointer_cast<UINavigationController>(selectedViewController());
    if (!navigation)
        return false;
    const auto& stack = navigation->childViewControllers();
    return std::any_of(stack.begin(), stack.end(), [](const auto& controller) { return controller->hidesBottomBarWhenPushed(); });
}

bool UITabBarController::isTabBarVisible() const { return tabBar_ && !tabBar_->isHidden(); }

void UITabBarController::layoutContent()
{
    const auto container = viewIfLoaded();
    if (!container)
        return;
    const CGRect bounds = container->bounds();
    const bool hidden = selectedHidesBottomBar();
    const CGFloat barTotal = UITabBar::totalHeight();
    auto bar = tabBar();
    bar->setHidden(hidden);
    bar->setFrame({0, bounds.height() - barTotal, bounds.width(), barTotal});
    bar->layoutIfNeeded();
    const auto selected = selectedViewController();
    if (!selected)
        return;
    if (auto selectedView = selected->viewIfLoaded(); selectedView && selectedView->superview() == container) {
        const CGFloat height = hidden ? bounds.height() : std::max<CGFloat>(0, bounds.height() - barTotal);
        selectedView->setFrame({0, 0, bounds.width(), height});
    }
}
