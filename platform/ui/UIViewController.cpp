#include "platform/ui/UIViewController.h"

#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UITabBarItem.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

#include <cxxabi.h>
#include <glib.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

namespace {

std::string demangledName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Interface files are named after the class alone, whatever namespace it lives in.
    const auto separator = name.rfind("::");
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

template <class Container> std::shared_ptr<Container> nearestAncestor(std::shared_ptr<UIViewController> controller)
{
    for (; controller; controller = controller->parentViewController())
        if (auto found = std::dynamic_pointer_cast<Container>(controller))
            return found;
    return nullptr;
}

} // namespace

std::shared_ptr<UIViewController> UIViewController::create() { return std::make_shared<UIViewController>(); }

std::shared_ptr<UIViewController> UIViewController::create(const std::string& nibName)
{
    return std::make_shared<UIViewController>(nibName);
}

UIViewController::UIViewController() = default;

UIViewController::UIViewController(std::optional<std::string> nibName) : nibName_(std::move(nibName)) {}

UIViewController::~UIViewController() = default;

std::shared_ptr<UIViewController> UIViewController::sharedController()
{
    return std::static_pointer_cast<UIViewController>(shared_from_this());
}

std::string UIViewController::className() const { return demangledName(typeid(*this)); }

// --- View ---

std::shared_ptr<UIView> UIViewController::view()
{
    if (view_ || loadingView_)
        return view_;
    loadingView_ = true;
    loadView();
    if (!view_)
        setView(UIView::create(UIScreen::main().bounds()));
    loadingView_ = false;
    viewDidLoad();
    return view_;
}

void UIViewController::setView(const std::shared_ptr<UIView>& view)
{
    if (view_ == view)
        return;
    if (view_)
        view_->setViewControllerResponder(nullptr);
    view_ = view;
    if (view_)
        view_->setViewControllerResponder(weak_from_this().lock());
}

void UIViewController::loadView()
{
    auto& registry = InterfaceRegistry::shared();
    std::optional<std::string> file = nibName_;
    if (!file && registry.contains(className()))
        file = className();
    if (!file)
        return;
    const auto result = registry.load(*file, sharedController());
    if (!result.succeeded()) {
        g_message("controller %s: %s", className().c_str(), result.error()->localizedDescription().c_str());
        return;
    }
    // The file normally connects the owner's view; otherwise its first view serves.
    if (view_)
        return;
    for (const auto& object : result.objects())
        if (auto view = std::dynamic_pointer_cast<UIView>(object)) {
            setView(view);
            return;
        }
}

// --- Appearance ---

void UIViewController::beginAppearanceTransition(bool isAppearing, bool animated)
{
    using enum UIViewControllerAppearance;
    if (isAppearing ? (appearance_ == Appearing || appearance_ == Appeared)
                    : (appearance_ == Disappearing || appearance_ == Disappeared))
        return;
    const auto keep = weak_from_this().lock();
    appearance_ = isAppearing ? Appearing : Disappearing;
    transitionAnimated_ = animated;
    if (isAppearing) {
        loadViewIfNeeded();
        viewWillAppear(animated);
        prepareChildrenForAppearance();
    } else {
        viewWillDisappear(animated);
    }
    for (const auto& child : childrenForAppearance())
        child->beginAppearanceTransition(isAppearing, animated);
}

void UIViewController::endAppearanceTransition()
{
    using enum UIViewControllerAppearance;
    if (appearance_ != Appearing && appearance_ != Disappearing)
        return;
    const auto keep = weak_from_this().lock();
    const bool appearing = appearance_ == Appearing;
    appearance_ = appearing ? Appeared : Disappeared;
    if (appearing)
        viewDidAppear(transitionAnimated_);
    else
        viewDidDisappear(transitionAnimated_);
    for (const auto& child : childrenForAppearance())
        child->endAppearanceTransition();
}

void UIViewController::finishDisappearing(bool animated)
{
    beginAppearanceTransition(false, animated);
    endAppearanceTransition();
}

std::vector<std::shared_ptr<UIViewController>> UIViewController::childrenForAppearance() const
{
    std::vector<std::shared_ptr<UIViewController>> shown;
    for (const auto& child : children_) {
        const auto childView = child->viewIfLoaded();
        if (childView && view_ && childView->isDescendantOfView(view_.get()))
            shown.push_back(child);
    }
    return shown;
}

// --- Title and items ---

void UIViewController::setTitle(const std::optional<std::string>& title)
{
    title_ = title;
    navigationItem()->setTitle(title);
    tabBarItem()->setTitle(title);
    notifyParentOfPreferences();
}

std::shared_ptr<UINavigationItem> UIViewController::navigationItem()
{
    if (!navigationItem_) {
        navigationItem_ = std::make_shared<UINavigationItem>();
        navigationItem_->setTitle(title_);
    }
    return navigationItem_;
}

std::shared_ptr<UITabBarItem> UIViewController::tabBarItem()
{
    if (!tabBarItem_)
        tabBarItem_ = UITabBarItem::create(title_);
    return tabBarItem_;
}

void UIViewController::setTabBarItem(const std::shared_ptr<UITabBarItem>& item)
{
    tabBarItem_ = item;
    notifyParentOfPreferences();
}

// --- Containment ---

void UIViewController::attachChild(const std::shared_ptr<UIViewController>& child)
{
    if (!child || child.get() == this)
        return;
    if (auto previous = child->parentViewController()) {
        if (previous.get() == this)
            return;
        previous->detachChild(*child);
    }
    child->parent_ = sharedController();
    children_.push_back(child);
}

void UIViewController::detachChild(const UIViewController& child)
{
    const auto found = std::find_if(children_.begin(), children_.end(),
        [&](const auto& candidate) { return candidate.get() == &child; });
    if (found == children_.end())
        return;
    (*found)->parent_.reset();
    children_.erase(found);
}

void UIViewController::replaceChildren(const std::vector<std::shared_ptr<UIViewController>>& children)
{
    const auto previous = children_;
    for (const auto& child : previous)
        if (std::find(children.begin(), children.end(), child) == children.end())
            detachChild(*child);
    for (const auto& child : children)
        attachChild(child);
    // attachChild appends the new ones; put everything in the order asked for.
    children_ = children;
    std::erase_if(children_, [&](const auto& child) { return child->parentViewController().get() != this; });
}

void UIViewController::addChildViewController(const std::shared_ptr<UIViewController>& child)
{
    if (!child || child->parentViewController().get() == this || child.get() == this)
        return;
    child->willMoveToParentViewController(this);
    attachChild(child);
}

void UIViewController::removeFromParentViewController()
{
    auto parent = parentViewController();
    if (!parent)
        return;
    const auto keep = weak_from_this().lock();
    parent->detachChild(*this);
    didMoveToParentViewController(nullptr);
}

std::shared_ptr<UINavigationController> UIViewController::navigationController() const
{
    return nearestAncestor<UINavigationController>(parentViewController());
}

std::shared_ptr<UITabBarController> UIViewController::tabBarController() const
{
    return nearestAncestor<UITabBarController>(parentViewController());
}

void UIViewController::show(const std::shared_ptr<UIViewController>& controller, const std::shared_ptr<UIResponder>&)
{
    if (auto navigation = navigationController())
        navigation->pushViewController(controller, true);
}

// --- Layout preferences ---

void UIViewController::setEdgesForExtendedLayout(UIRectEdge edges)
{
    edgesForExtendedLayout_ = edges;
    notifyParentOfPreferences();
}

void UIViewController::setExtendedLayoutIncludesOpaqueBars(bool includes)
{
    extendedLayoutIncludesOpaqueBars_ = includes;
    notifyParentOfPreferences();
}

void UIViewController::setHidesBottomBarWhenPushed(bool hides)
{
    hidesBottomBarWhenPushed_ = hides;
    notifyParentOfPreferences();
}

void UIViewController::notifyParentOfPreferences()
{
    if (auto parent = parentViewController())
        parent->childPreferencesDidChange(*this);
}

// --- Responder chain and windows ---

std::shared_ptr<UIResponder> UIViewController::nextResponder() const
{
    if (view_)
        if (auto superview = view_->superview())
            return superview;
    return presenting_.lock();
}

std::shared_ptr<UIWindow> UIViewController::responderWindow() const { return view_ ? view_->window() : nullptr; }

void UIViewController::installAsWindowRoot(UIWindow& window, const std::shared_ptr<UIViewController>& previous)
{
    if (previous) {
        if (auto oldView = previous->viewIfLoaded(); oldView && oldView->superview().get() == &window)
            oldView->removeFromSuperview();
        previous->finishDisappearing(false);
    }
    auto root = window.rootViewController();
    if (!root)
        return;
    auto rootView = root->view();
    rootView->setFrame(window.bounds());
    window.addSubview(rootView);
    root->beginAppearanceTransition(true, false);
    root->endAppearanceTransition();
}
