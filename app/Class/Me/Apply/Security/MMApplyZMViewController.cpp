/*
 * Builds and runs the credit-certification step. `buildCreditPage` lays out the identity rows, an
 * explanation and two buttons. `addCertification` registers a certification with the server and
 * opens the returned address in Alipay, keeping `transactionId`. `bindViewModel` points the app's
 * Alipay return callback at this page, so a return runs `queryCertification`, which asks for the
 * result and leaves the page.
 */
#include "app/Class/Me/Apply/Security/MMApplyZMViewController.h"

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Apply/Security/CertificationLayout.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/AlipayOpener.h"
#include "app/Expand/CellHelpers.h"
#include "app/Expand/CustomerServiceHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/ViewHelpers.h"
#include "platform/foundation/Settings.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat inset = 15;

InterfaceRegistry::Objects buildCreditPage(const std::shared_ptr<MMApplyZMViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    root->setBackgroundColor(kBackgroundGrayColor());
    // The steps header comes first; the identity rows are anchored under its view, and the
    // explanation under them.
    const auto steps = addCertificationSteps(*root, 3);
    const auto identity = addIdentityRows(*root, steps.view);

    auto explanation = addLabel(*root, 14, kTextMediumColor());
    explanation->setNumberOfLines(0);
    explanation->setText("身份证照片已上传。点击下方按钮，在支付宝中完成信用认证，完成后将自动返回。");
    makeConstraints(explanation, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(identity.view)).offset(20);
        make.left.equalToSuperview().offset(inset);
        make.right.equalToSuperview().offset(-inset);
    });
    auto next = UIButton::create();
    next->setTitle("去支付宝认证", UIControlState::Normal);
    next->setTitleColor(UIColor::white(), UIControlState::Normal);
    next->titleLabel()->setFont(UIFont::systemFont(16));
    next->setBackgroundColor(kThemeBlueColor());
    root->addSubview(next);
    makeConstraints(next, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(explanation)).offset(30);
        make.left.equalToSuperview().offset(inset);
        make.right.equalToSuperview().offset(-inset);
        make.height.equalTo(45);
    });
    auto customer = UIButton::create();
    customer->setTitle("遇到问题？联系客服", UIControlState::Normal);
    customer->setTitleColor(kThemeBlueColor(), UIControlState::Normal);
    customer->titleLabel()->setFont(UIFont::systemFont(14));
    root->addSubview(customer);
    makeConstraints(customer, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(next)).offset(15);
        make.centerX.equalToSuperview();
        make.height.equalTo(30);
    });

    // With no owner, only the view tree is built and no button is wired. Both buttons capture the
    // page weakly, so a tap after it is gone does nothing.
    if (owner) {
        owner->setView(root);
        owner->label1 = steps.label1;
        owner->label2 = steps.label2;
        owner->label3 = steps.label3;
        owner->nameLabel = identity.nameLabel;
        owner->cardNoLabel = identity.cardNoLabel;
        owner->nextButton = next;
        std::weak_ptr<MMApplyZMViewController> weakOwner = owner;
        next->addTarget(UIControlEvents::TouchUpInside, [weakOwner] {
            if (auto page = weakOwner.lock())
                page->nextClick();
        });
        customer->addTarget(UIControlEvents::TouchUpInside, [weakOwner] {
            if (auto page = weakOwner.lock())
                page->customerClick();
        });
    }
    return { root };
}

} // namespace

MMApplyZMViewController::MMApplyZMViewController()
    : MMBaseViewController(std::string(interfaceName))
{
}

void MMApplyZMViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMApplyZMViewController>(interfaceName, buildCreditPage);
}

std::weak_ptr<MMApplyZMViewController> MMApplyZMViewController::weakSelf()
{
    return std::static_pointer_cast<MMApplyZMViewController>(sharedController());
}

std::string MMApplyZMViewController::returnURL()
{
    return Settings::shared().creditCertReturnPrefix() + "://";
}

void MMApplyZMViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("实名认证");
}

void MMApplyZMViewController::setupUI()
{
    // Round step markers of radius 15 and a button of radius 3. This runs after the opener has set
    // `name` and `idNo`, which fill the identity rows here.
    for (const auto& mark : { label1, label2, label3 })
        roundCorners(mark, 15);
    roundCorners(nextButton, 3);
    if (auto label = nameLabel.lock())
        label->setText(name);
    if (auto label = cardNoLabel.lock())
        label->setText(idNo);
}

void MMApplyZMViewController::bindViewModel()
{
    // The callback lives on the app-wide object, so the last page bound replaces any earlier one.
    // A weak capture makes a return after this page is gone do nothing.
    KSMMApp::shared().AlipayZMCallBack = [weak = weakSelf()] {
        if (auto page = weak.lock())
            page->queryCertification();
    };
}

void MMApplyZMViewController::nextClick()
{
    addCertification();
}

void MMApplyZMViewController::customerClick()
{
    openCustomerServiceChat(navigationController());
}

void MMApplyZMViewController::addCertification()
{
    showLoading(*view(), kWaitingText);
    const std::string returnAddress = returnURL();
    // The same three pairs go into both the query string and the body.
    const std::string url = appendingQuery(apiUserCenterZmcertAdd(),
        { { "left", left }, { "right", right }, { "certifyReturnUrl", returnAddress } });
    auto weak = weakSelf();
    postWithSession(url, { { "left", left }, { "right", right }, { "certifyReturnUrl", returnAddress } },
        [weak](const JSON& data, const std::string&) {
            auto page = weak.lock();
            if (!page)
                return;
            hideLoading(*page->view());
            // `transactionId` is stored before Alipay opens, so the later return queries this
            // registration.
            page->transactionId = data["transactionId"].stringValue();
            openInAlipay(data["url"].stringValue());
        },
        [weak](const Error&, const std::string& message) {
            auto page = weak.lock();
            if (!page)
                return;
            hideLoading(*page->view());
            // On failure the message shows for one second and the page stays, so the user can tap
            // again.
            showMessage(*page->view(), message, 1.0);
        });
}

void MMApplyZMViewController::queryCertification()
{
    showLoading(*view(), kWaitingText);
    // An empty `transactionId` is sent as it is; the header describes what follows from that.
    const std::string url = appendingQuery(apiUserCenterZmcertQuery(), { { "tid", transactionId } });
    auto weak = weakSelf();
    postWithSession(url, { { "tid", transactionId } },
        [weak](const JSON&, const std::string&) {
            auto page = weak.lock();
            if (!page)
                return;
            hideLoading(*page->view());
            // A successful query leaves the page, and the hosting screen reloads its state when it
            // appears again.
            if (auto navigation = page->navigationController())
                navigation->popViewControllerAnimated(true);
        },
        [weak](const Error& error, const std::string& message) {
            auto page = weak.lock();
            if (!page)
                return;
            hideLoading(*page->view());
            const auto status = serverStatus(error);
            // With no server status, or with the transport failure code, the page stays and shows
            // a short message so that the query can be tried again. Any other status is the
            // service's answer.
            if (!status || *status == transportFailureCode) {
                showMessage(*page->view(), message, 1.0);
                return;
            }
            // The refusal stays readable on the key window while the page goes.
            if (auto window = UIApplication::shared().keyWindow())
                showMessage(*window, message, 3.0);
            // Example: any other server status shows the message for three seconds on the key
            // window, then pops the page.
            if (auto navigation = page->navigationController())
                navigation->popViewControllerAnimated(true);
        });
}
