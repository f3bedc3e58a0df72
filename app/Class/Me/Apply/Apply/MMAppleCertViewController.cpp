/*
 * Builds and runs the seller guarantee screen. buildGuaranteePage creates every view hidden, hands
 * them to the owning controller as weak references, and wires the two buttons through weak
 * captures. Each viewWillAppear posts the certify-status request. applyCertifyStatus then reveals
 * either the certified group (image, title, sell button) or the agreement group (web view, plus a
 * submit button behind a countdown). Submitting posts the apply request and either shows the
 * server's message or, on the identity-missing status, opens the identity certification.
 */
#include "app/Class/Me/Apply/Apply/MMAppleCertViewController.h"

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Apply/Apply/LeadToSelling.h"
#include "app/Class/Me/Apply/Security/MMZMSecurityViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/ButtonHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/InertHTML.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/ViewHelpers.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/web/UIWebView.h"

namespace {

constexpr CGFloat inset = 15;
constexpr CGFloat buttonHeight = 45;

// Every button made here starts hidden, and applyCertifyStatus decides which ones appear. The
// caller adds the constraints.
std::shared_ptr<UIButton> addBlueButton(UIView& parent, const std::string& title)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(UIColor::white(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(16));
    button->setBackgroundColor(kThemeBlueColor());
    button->setHidden(true);
    parent.addSubview(button);
    return button;
}

// The builder registered for this interface. With a null owner it still returns the root but
// connects nothing, so no controller can reach these views.
InterfaceRegistry::Objects buildGuaranteePage(const std::shared_ptr<MMAppleCertViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());

    auto image = UIImageView::create(UIImage::named("cert_passed"));
    image->setHidden(true);
    root->addSubview(image);
    makeConstraints(image, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(60);
        make.centerX.equalToSuperview();
        make.size.equalTo(CGSize { 80, 80 });
    });
    auto title = UILabel::create();
    title->setText("您已通过卖家诚信保障认证，买家将更放心地购买您的商品");
    title->setFont(UIFont::systemFont(15));
    title->setTextColor(kTextDarkColor());
    title->setTextAlignment(NSTextAlignment::Center);
    title->setNumberOfLines(0);
    title->setHidden(true);
    root->addSubview(title);
    makeConstraints(title, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(image)).offset(20);
        make.left.equalToSuperview().offset(30);
        make.right.equalToSuperview().offset(-30);
    });
    auto push = addBlueButton(*root, "去发布商品");
    makeConstraints(push, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(title)).offset(40);
        make.left.equalToSuperview().offset(inset);
        make.right.equalToSuperview().offset(-inset);
        make.height.equalTo(buttonHeight);
    });

    // Pinned to the bottom of the screen, apart from the certified group; the web view stretches
    // down to 15 points above it.
    auto submit = addBlueButton(*root, MMAppleCertViewController::agreeTitle);
    makeConstraints(submit, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(inset);
        make.right.equalToSuperview().offset(-inset);
        make.bottom.equalToSuperview().offset(-inset);
        make.height.equalTo(buttonHeight);
    });
    auto web = UIWebView::create();
    web->setBackgroundColor(UIColor::white());
    web->setHidden(true);
    root->addSubview(web);
    makeConstraints(web, [&](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.horizontalEdges.equalToSuperview();
        make.bottom.equalTo(topOf(submit)).offset(-inset);
    });

    if (owner) {
        owner->setView(root);
        owner->imageView = image;
        owner->titleLabel = title;
        owner->pushButton = push;
        owner->submitButton = submit;
        owner->webView = web;
        // With the controller as the delegate, the navigation check and the load callbacks at the
        // end of this file run for the agreement page.
        web->setDelegate(owner);
        // The handlers capture the controller weakly, so the buttons do not keep it alive; a tap
        // after it is released is ignored.
        std::weak_ptr<MMAppleCertViewController> weakOwner = owner;
        push->addTarget(UIControlEvents::TouchUpInside, [weakOwner] {
            if (auto screen = weakOwner.lock())
                screen->pushClick();
        });
        submit->addTarget(UIControlEvents::TouchUpInside, [weakOwner] {
            if (auto screen = weakOwner.lock())
                screen->submitClick();
        });
    }
    return { root };
}

} // namespace

MMAppleCertViewController::MMAppleCertViewController()
    : MMBaseViewController(std::string(interfaceName))
{
}

void MMAppleCertViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMAppleCertViewController>(interfaceName, buildGuaranteePage);
}

std::weak_ptr<MMAppleCertViewController> MMAppleCertViewController::weakSelf()
{
    // Narrows the base's shared pointer to this type, so callbacks can capture it weakly.
    return std::static_pointer_cast<MMAppleCertViewController>(sharedController());
}

void MMAppleCertViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("卖家诚信保障");
}

void MMAppleCertViewController::setupUI()
{
    roundCorners(pushButton, 3);
    roundCorners(submitButton, 3);
}

void MMAppleCertViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    // Re-reading the status on every appearance lets a reply reveal a group after a return to the
    // screen. Nothing here hides a group again.
    loadCertifyStatus();
}

void MMAppleCertViewController::loadCertifyStatus()
{
    auto weak = weakSelf();
    // Posts with an empty body while showing progress on this view. The reply's data is applied
    // only if the page still exists.
    postShowingProgress(view(), apiUserCenterGetApplyCertifyStatus(), {}, [weak](const JSON& data) {
        if (auto self = weak.lock())
            self->applyCertifyStatus(data);
    });
}

void MMAppleCertViewController::applyCertifyStatus(const JSON& data)
{
    // When certified, the three certified views are shown and the method stops, so the agreement
    // group stays hidden and no countdown starts.
    if (data["certified"].boolValue()) {
        // Converting each typed weak pointer to weak_ptr<UIView> lets one loop handle all three;
        // views already released are skipped.
        for (const auto& shown : { std::weak_ptr<UIView>(pushButton), std::weak_ptr<UIView>(imageView),
                 std::weak_ptr<UIView>(titleLabel) }) {
            if (auto part = shown.lock())
                part->setHidden(false);
        }
        return;
    }
    // The countdown runs again on every non-certified reply, which means on every appearance, and
    // starts before the agreement becomes visible.
    startAgreementCountdown();
    auto web = webView.lock();
    if (web)
        web->setHidden(false);
    if (auto submit = submitButton.lock())
        submit->setHidden(false);
    if (web)
        web->loadHTMLString(inertHTMLDocument(data["agreeMent"].stringValue()), std::nullopt);
}

void MMAppleCertViewController::startAgreementCountdown()
{
    auto submit = submitButton.lock();
    if (!submit)
        return;
    submit->setEnabled(false);
    // A grey of 187/255 in each channel marks the waiting button. Only the countdown's completion
    // block brings the theme blue back.
    submit->setBackgroundColor(rgbColor(187.0 / 255, 187.0 / 255, 187.0 / 255));
    std::weak_ptr<UIButton> weakButton = submit;
    // The arguments give the counting title's prefix (agreeTitle + "("), its suffix ("S)") and the
    // title shown when the countdown ends. The completion block captures the button weakly and
    // only restores its colour.
    startCountdown(*submit, countdownStart, std::string(agreeTitle) + "(", "S)", agreeTitle, [weakButton] {
        if (auto button = weakButton.lock())
            button->setBackgroundColor(kThemeBlueColor());
    });
}

void MMAppleCertViewController::submitClick()
{
    // Both outcomes below hide this indicator, but only while the page still exists.
    showLoading(*view(), kWaitingText);
    auto weak = weakSelf();
    // On success the server's message shows for one second. The screen keeps its groups until the
    // next appearance re-reads the status.
    postWithSession(apiUserCenterUserApplyCertify(), {},
        [weak](const JSON&, const std::string& message) {
            auto self = weak.lock();
            if (!self)
                return;
            hideLoading(*self->view());
            showMessage(*self->view(), message, 1.0);
        },
        [weak](const Error& error, const std::string& message) {
            auto self = weak.lock();
            if (!self)
                return;
            hideLoading(*self->view());
            // This one refusal status opens the identity certification page instead of showing the
            // message.
            if (serverStatus(error) == identityMissingStatus) {
                self->show(std::make_shared<MMZMSecurityViewController>(), nullptr);
                return;
            }
            showMessage(*self->view(), message, 1.0);
        });
}

void MMAppleCertViewController::pushClick()
{
    // navigationController may be null; leadToSelling then skips the pop but can still select the
    // tab.
    leadToSelling(navigationController());
}

bool MMAppleCertViewController::shouldStartLoadWithRequest(UIWebView&, const URLRequest& request,
    UIWebViewNavigationType navigationType)
{
    // allowsInertHTMLNavigation alone decides which navigations the agreement page may make.
    return allowsInertHTMLNavigation(request, navigationType);
}

void MMAppleCertViewController::webViewDidStartLoad(UIWebView&)
{
    // Each load start shows the indicator, and a finished or failed load hides it.
    showLoading(*view(), kWaitingText);
}

void MMAppleCertViewController::webViewDidFinishLoad(UIWebView&)
{
    hideLoading(*view());
}

void MMAppleCertViewController::didFailLoadWithError(UIWebView&, const Error&)
{
    hideLoading(*view());
}
