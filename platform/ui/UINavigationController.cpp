#include "platform/ui/UINavigationController.h"

#include "platform/ui/ControllerContainerView.h"
#include "platform/ui/UINavigationBar.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScreenEdgePanGestureRecognizer.h"
#include "platform/ui/UIView.h"

#include <glib.h>

#include <algorithm>

namespace {

// A back swipe pops once it has crossed this share of the width, or is flicked this fast.
constexpr CGFloat popDistanceShare = 0.3;
constexpr CGFloat popFlickSpeed = 300;

bool contains(const UINavigationController::Controllers& controllers, const std::shared_ptr<UIViewController>& controller)
{
    return std::find(controllers.begin(), controllers.end(), controller) != controllers.end();
}

} // namespace

std::shared_ptr<UINavigationController> UINavigationController::create(std::shared_ptr<UIViewController> root)
{
    auto controller = std::make_shared<UINavigationController>(std::move(root));
    controller->adoptPendingRoot();
    return controller;
}

UINavigationController::UINavigationController() = default;

UINavigationController::UINavigationController(std::shared_ptr<UIViewController> root) : pendingRoot_(std::move(root)) {}

UINavigationController::~UINavigationController() = default;

void UINavigationController::adoptPendingRoot()
{
    if (auto root = std::move(pendingRoot_))
        pushViewController(std::move(root), false);
}

// --- Stack ---

UINavigationController::Controllers UINavigationController::viewControllers()
{
    adoptPendingRoot();
    return childViewControllers();
}

std::shared_ptr<UIViewController> UINavigationController::topViewController()
{
    const auto stack = viewControllers();
    return stack.empty() ? nullptr : stack.back();
}

std::shared_ptr<UIViewController> UINavigationController::visibleViewController()
{
    auto top = topViewController();
    if (top)
        if (auto presented = top->presentedViewController())
            return presented;
    return top;
}

void UINavigationController::pushViewController(std::shared_ptr<UIViewController> controller, bool animated)
{
    adoptPendingRoot();
    if (!controller || controller.get() == this || controller->parentViewController()
        || controller->presentingViewController()) {
        g_message("navigation: cannot push a controller that is already shown");
        return;
    }
    auto stack = childViewControllers();
    stack.push_back(std::move(controller));
    transitionTo(std::move(stack), animated);
}

std::shared_ptr<UIViewController> UINavigationController::popViewControllerAnimated(bool animated)
{
    auto stack = viewControllers();
    if (stack.size() < 2)
        return nullptr;
    auto popped = stack.back();
    stack.pop_back();
    transitionTo(std::move(stack), animated);
    return popped;
}

UINavigationController::Controllers UINavigationController::popToRootViewControllerAnimated(bool animated)
{
    const auto stack = viewControllers();
    return stack.empty() ? Controllers{} : popToViewController(stack.front(), animated);
}

UINavigationController::Controllers UINavigationController::popToViewController(
    const std::shared_ptr<UIViewController>& controller, bool animated)
{
    auto stack = viewControllers();
    const auto found = std::find(stack.begin(), stack.end(), controller);
    if (found == stack.end())
        return {};
    Controllers popped(found + 1, stack.end());
    if (popped.empty())
        return {};
    stack.erase(found + 1, stack.end());
    transitionTo(std::move(stack), animated);
    return popped;
}

void UINavigationController::setViewControllers(Controllers controllers, bool animated)
{
    adoptPendingRoot();
    Controllers stack;
    for (auto& controller : controllers)
        if (controller && controller.get() != this && !contains(stack, controller))
            stack.push_back(std::move(controller));
    transitionTo(std::move(stack), animated);
}

bool UINavigationController::isOnScreen() const
{
    return appearance() == UIViewControllerAppearance::Appeared || appearance() == UIViewControllerAppearance::Appearing;
}

void UINavigationController::transitionTo(Controllers stack, bool animated)
{
    const auto keep = sharedController();
    const auto previous = childViewControllers();
    Controllers added;
    Controllers removed;
    for (const auto& controller : stack)
        if (!contains(previous, controller)) {
            // A controller may have moved here from another parent.
            if (auto parent = controller->parentViewController())
                controller->removeFromParentViewController();
            controller->willMoveToParentViewController(this);
            added.push_back(controller);
        }
    for (const auto& controller : previous)
        if (!contains(stack, controller)) {
            controller->willMoveToParentViewController(nullptr);
            removed.push_back(controller);
        }
    replaceChildren(stack);

    const auto from = shown_;
    const auto to = stack.empty() ? nullptr : stack.back();
    if (from != to) {
        const auto delegateNow = delegate();
        if (delegateNow && to)
            delegateNow->willShowViewController(*this, *to, animated);
        const bool onScreen = isOnScreen();
        if (onScreen) {
            if (to)
                to->loadViewIfNeeded();
            if (from)
                from->beginAppearanceTransition(false, animated);
            if (to)
                to->beginAppearanceTransition(true, animated);
        }
        if (from)
            if (auto fromView = from->viewIfLoaded(); fromView && fromView->superview() == viewIfLoaded())
                fromView->removeFromSuperview();
        shown_ = to;
        installShownView();
        refreshBar();
        layoutContent();
        notifyParentOfPreferences();
        if (onScreen) {
            if (from)
                from->endAppearanceTransition();
            if (to && appearance() == UIViewControllerAppearance::Appeared)
                to->endAppearanceTransition();
        }
        if (delegateNow && to)
            delegateNow->didShowViewController(*this, *to, animated);
    } else {
        refreshBar();
        notifyParentOfPreferences();
    }
    for (const auto& controller : removed)
        controller->didMoveToParentViewController(nullptr);
    for (const auto& controller : added)
        if (controller->parentViewController().get() == this)
            controller->didMoveToParentViewController(this);
}

// --- Appearance and layout ---

std::vector<std::shared_ptr<UIViewController>> UINavigationController::childrenForAppearance() const
{
    if (!shown_)
        return {};
    return {shown_};
}

void UINavigationController::prepareChildrenForAppearance()
{
    installShownView();
    layoutContent();
}

void UINavigationController::childPreferencesDidChange(UIViewController& child)
{
    if (&child == shown_.get())
        layoutContent();
    notifyParentOfPreferences();
}

void UINavigationController::loadView()
{
    std::weak_ptr<UIResponder> weakSelf = weak_from_this();
    auto container = ControllerContainerView::create(UIScreen::main().bounds(), [weakSelf] {
        if (auto self = std::static_pointer_cast<UINavigationController>(weakSelf.lock()))
            self->layoutContent();
    });
    setView(container);
    container->addSubview(navigationBar());
    container->addGestureRecognizer(interactivePopGestureRecognizer());
    adoptPendingRoot();
    refreshBar();
}

void UINavigationController::installShownView()
{
    const auto container = viewIfLoaded();
    if (!container || !shown_)
        return;
    const auto shownView = shown_->view();
    if (shownView->superview() != container)
        container->insertSubviewBelow(shownView, navigationBar().get());
}

CGFloat UINavigationController::statusBarInset() const
{
    const auto container = viewIfLoaded();
    if (!container || !container->window())
        return UINavigationBar::statusBarHeight();
    const CGFloat top = container->convertPointToView({0, 0}, nullptr).y;
    return std::max<CGFloat>(0, UINavigationBar::statusBarHeight() - top);
}

CGFloat UINavigationController::contentTop()
{
    if (navigationBarHidden_)
        return 0;
    const auto top = topViewController();
    if (top && intersects(top->edgesForExtendedLayout(), UIRectEdge::Top)
        && (navigationBar()->isTranslucent() || top->extendedLayoutIncludesOpaqueBars()))
        return 0;
    return statusBarInset() + UINavigationBar::barHeight;
}

void UINavigationController::layoutContent()
{
    const auto container = viewIfLoaded();
    if (!container)
        return;
    const CGRect bounds = container->bounds();
    navigationBar()->setHidden(navigationBarHidden_);
    navigationBar()->setFrame({0, statusBarInset(), bounds.width(), UINavigationBar::barHeight});
    if (shown_)
        if (auto shownView = shown_->viewIfLoaded(); shownView && shownView->superview() == container) {
            const CGFloat top = contentTop();
            shownView->setFrame({0, top, bounds.width(), std::max<CGFloat>(0, bounds.height() - top)});
        }
}

// --- Bar ---

std::shared_ptr<UINavigationBar> UINavigationController::navigationBar()
{
    if (!navigationBar_)
        navigationBar_ = UINavigationBar::create();
    return navigationBar_;
}

void UINavigationController::refreshBar()
{
    const auto stack = childViewControllers();
    const auto top = stack.empty() ? nullptr : stack.back();
    const auto below = stack.size() < 2 ? nullptr : stack[stack.size() - 2];
    auto bar = navigationBar();
    bar->setItems(top ? top->navigationItem() : nullptr, below ? below->navigationItem() : nullptr);
    std::weak_ptr<UIResponder> weakSelf = weak_from_this();
    bar->setBackAction([weakSelf] {
        if (auto self = std::static_pointer_cast<UINavigationController>(weakSelf.lock()))
            self->popViewControllerAnimated(true);
    });
}

void UINavigationController::setNavigationBarHidden(bool hidden, bool)
{
    navigationBarHidden_ = hidden;
    layoutContent();
}

std::shared_ptr<UIGestureRecognizer> UINavigationController::interactivePopGestureRecognizer()
{
    if (!popGesture_) {
        std::weak_ptr<UIResponder> weakSelf = weak_from_this();
        popGesture_ = UIScreenEdgePanGestureRecognizer::create([weakSelf](UIGestureRecognizer& recognizer) {
            if (auto self = std::static_pointer_cast<UINavigationController>(weakSelf.lock()))
                self->interactivePopChanged(recognizer);
        });
        popGesture_->setBeginCondition([weakSelf] {
            auto self = std::static_pointer_cast<UINavigationController>(weakSelf.lock());
            return self && self->childViewControllers().size() > 1;
        });
    }
    return popGesture_;
}

bool UINavigationController::accessibilityPerformEscape()
{
    if (childViewControllers().size() < 2)
        return false;
    const auto gesture = interactivePopGestureRecognizer();
    if (!gesture->isEnabled())
        return false;
    if (const auto delegate = gesture->delegate(); delegate && !delegate->gestureRecognizerShouldBegin(*gesture))
        return false;
    return popViewControllerAnimated(true) != nullptr;
}

void UINavigationController::interactivePopChanged(UIGestureRecognizer& recognizer)
{
    if (recognizer.state() != UIGestureRecognizerState::Ended || childViewControllers().size() < 2)
        return;
    const auto container = viewIfLoaded();
    const CGFloat width = container ? container->bounds().width() : UIScreen::main().bounds().width();
    const CGFloat travel = popGesture_->translationInView(nullptr).x;
    const CGFloat speed = popGesture_->velocityInView(nullptr).x;
    if (travel > width * popDistanceShare || speed > popFlickSpeed)
        popViewControllerAnimated(true);
}
