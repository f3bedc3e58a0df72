/*
 * Holds the three order lists as child controllers stacked in the centre's view, with one shown
 * and the others hidden. viewDidLoad links the model to the screen, binds the bar buttons and
 * makes the bought-goods list; the phone and card lists are made on the first kind switch. Every
 * switch goes through showKind. It may hand the list the model's last search criteria, then tells
 * the lists whether they appear, so only the visible list gets appearance calls.
 */
#include "app/Class/Me/Order/MMMyOrderViewController.h"

#include "app/Expand/ButtonHelpers.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat arrowSpacing = 5;

} // namespace

MMMyOrderViewController::MMMyOrderViewController()
    : viewModel(std::make_shared<MMMyOrderViewModel>())
{
}

void MMMyOrderViewController::setupUI()
{
    setupTitleView();
    setupSearchButton();
}

void MMMyOrderViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    // The model holds the screen weakly and locks it in bindButtons and switchOrderKind, so it
    // must be set before both run below.
    viewModel->vc = std::static_pointer_cast<MMMyOrderViewController>(sharedController());
    viewModel->bindButtons();
    // Only the bought-goods list is made here, and only at creation does it read `index`, so
    // `index` must be set before the view loads.
    makeChild(buy);
    buy->view()->setHidden(false);
    // A kind asked for through the model before the screen was linked was stored; it is shown now
    // that the bought-goods list exists.
    if (auto kind = viewModel->takePendingKind())
        viewModel->switchOrderKind(*kind);
}

void MMMyOrderViewController::setupTitleView()
{
    // The bar places its custom views by their frames.
    auto container = UIView::create(CGRect { 0, 0, 180, 44 });
    titleButton = UIButton::create(container->bounds());
    titleButton->titleLabel()->setFont(UIFont::systemFont(17));
    titleButton->setTitle(viewModel->titles.front(), UIControlState::Normal);
    titleButton->setImage(UIImage::named("order-fliter-x"), UIControlState::Normal);
    titleButton->setImage(UIImage::named("order-fliter-s"), UIControlState::Highlighted);
    container->addSubview(titleButton);
    makeConstraints(titleButton, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    navigationItem()->setTitleView(container);
    // The arrow's place follows the title, so this runs again whenever the title changes, as
    // switchOrderKind does.
    layoutTitleButton();
}

void MMMyOrderViewController::setupSearchButton()
{
    searchButton = UIButton::create(CGRect { 0, 0, 44, 44 });
    searchButton->setImage(UIImage::named("order-search"), UIControlState::Normal);
    navigationItem()->setRightBarButtonItem(UIBarButtonItem::createWithCustomView(searchButton));
}

void MMMyOrderViewController::layoutTitleButton()
{
    if (titleButton)
        layoutImageRightOfTitle(*titleButton, arrowSpacing);
}

template <class List>
void MMMyOrderViewController::makeChild(std::shared_ptr<List>& child)
{
    // Each list is made once; later calls keep the existing controller and its state.
    if (child)
        return;
    child = std::make_shared<List>();
    if constexpr (std::is_same_v<List, MMBuyOrderViewController>)
        child->viewModel->index.setValue(index);
    // Containment order: the child is added, its view goes in hidden and pinned to every edge,
    // then the child is told it has a parent.
    addChildViewController(child);
    auto childView = child->view();
    childView->setHidden(true);
    view()->addSubview(childView);
    makeConstraints(childView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    child->didMoveToParentViewController(this);
}

void MMMyOrderViewController::showKind(int kind)
{
    makeChild(buy);
    makeChild(mobile);
    makeChild(card);
    // Indexed by kind number 0, 1 or 2, matching the model's titles, so the kind must be in that
    // range.
    const std::shared_ptr<OrderListViewController> lists[] = { buy, mobile, card };
    for (int other = 0; other < 3; ++other)
        lists[other]->view()->setHidden(other != kind);
    // Criteria go only to the searched kind's list. After a search of id "2", showing the card
    // list refreshes its filter, while showing the bought-goods list leaves its filter unchanged.
    if (viewModel->orderType["id"].stringValue() == std::to_string(kind))
        viewModel->handFilter(kind, *lists[kind]->viewModel);
    // Runs after the hidden flags change, because it reads them through isShowing.
    updateChildAppearance();
}

void MMMyOrderViewController::showBuyOrders()
{
    showKind(0);
}

void MMMyOrderViewController::showMobileOrders()
{
    showKind(1);
}

void MMMyOrderViewController::showCardOrders()
{
    showKind(2);
}

bool MMMyOrderViewController::isShowing(const std::shared_ptr<OrderListViewController>& list) const
{
    // A list not yet made, or whose view has not loaded, counts as not showing.
    return list && list->isViewLoaded() && !list->view()->isHidden();
}

std::vector<std::shared_ptr<UIViewController>> MMMyOrderViewController::childrenForAppearance() const
{
    std::vector<std::shared_ptr<UIViewController>> shown;
    for (const std::shared_ptr<OrderListViewController>& list : { std::shared_ptr<OrderListViewController>(buy),
             std::shared_ptr<OrderListViewController>(mobile), std::shared_ptr<OrderListViewController>(card) })
        if (isShowing(list))
            shown.push_back(list);
    return shown;
}

void MMMyOrderViewController::updateChildAppearance()
{
    using enum UIViewControllerAppearance;
    // Lists appear only while the centre itself has fully appeared; under a centre off screen, a
    // list that had appeared is moved to disappeared.
    const bool onScreen = appearance() == Appeared;
    for (const std::shared_ptr<OrderListViewController>& list : { std::shared_ptr<OrderListViewController>(buy),
             std::shared_ptr<OrderListViewController>(mobile), std::shared_ptr<OrderListViewController>(card) }) {
        if (!list)
            continue;
        const bool appears = onScreen && isShowing(list);
        // Lists mid-transition, neither Appeared nor Disappeared, are left alone. The non-animated
        // begin/end pair moves a list straight to Appeared.
        if (appears && list->appearance() == Disappeared) {
            list->beginAppearanceTransition(true, false);
            list->endAppearanceTransition();
        } else if (!appears && list->appearance() == Appeared) {
            list->finishDisappearing(false);
        }
    }
}
