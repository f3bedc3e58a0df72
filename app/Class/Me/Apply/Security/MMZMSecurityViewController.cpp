/*
 * Hosts the certification screen. It owns the view model, which after each appearance's state load
 * decides which page to show. `showStartPage` and `showResultPage` create their page once, point
 * it back at this screen and bring its view to the front.
 */
#include "app/Class/Me/Apply/Security/MMZMSecurityViewController.h"

#include "app/Class/Me/Apply/Security/MMApplySecurittyResultViewController.h"
#include "app/Class/Me/Apply/Security/MMAppleStartSecurViewController.h"
#include "app/Class/Me/Apply/Security/MMZMSecurityViewModel.h"
#include "platform/ui/UIView.h"
#include "platform/ui/layout/ConstraintBuilder.h"

// The view model exists from construction, so openers can fill `viewModel->bindInfo` before the
// view loads.
MMZMSecurityViewController::MMZMSecurityViewController()
    : viewModel(std::make_shared<MMZMSecurityViewModel>())
{
}

void MMZMSecurityViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("实名认证");
    // `vc` must be set before `bindState`, because applying the state and hiding the HUD both
    // reach the screen through it.
    viewModel->vc = std::static_pointer_cast<MMZMSecurityViewController>(sharedController());
    viewModel->bindState();
}

void MMZMSecurityViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    // The state is loaded on every appearance, so returning from the credit step shows the new
    // result.
    viewModel->loadCertifyState();
}

void MMZMSecurityViewController::showStartPage()
{
    if (!start)
        start = std::make_shared<MMAppleStartSecurViewController>();
    // `vc` is set again on each show, so the page always acts through this screen.
    start->vc = std::static_pointer_cast<MMZMSecurityViewController>(sharedController());
    bringToFront(*start->view());
}

void MMZMSecurityViewController::showResultPage()
{
    if (!result)
        result = std::make_shared<MMApplySecurittyResultViewController>();
    result->vc = std::static_pointer_cast<MMZMSecurityViewController>(sharedController());
    // The result page gets the identity data now, so that `resetClick` can fill a new start page.
    result->bindInfo.accept(viewModel->bindInfo.value());
    bringToFront(*result->view());
}

void MMZMSecurityViewController::bringToFront(UIView& page)
{
    auto screenView = view();
    // A page already added is only raised, so its edge constraints are never added twice.
    if (page.superview() == screenView) {
        screenView->bringSubviewToFront(&page);
        return;
    }
    screenView->addSubview(page.sharedView());
    makeConstraints(page.sharedView(), [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
}
