/*
 * Runs the "我的申请" screen. setupUI loads the MMAppleContentView interface to fill the screen, and
 * bindViewModel subscribes to its two row taps, keeping the subscriptions in bag_. Every
 * appearance posts the withdraw-apply-info request. Its reply sets the bound-account flags and
 * bindInfo, which the tap handlers read. The guarantee needs a bound bank card and the
 * certification needs any bound account; otherwise a confirm window leads to the binding page.
 */
#include "app/Class/Me/Apply/Apply/MMApplyViewController.h"

#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Apply/Apply/MMAppleCertViewController.h"
#include "app/Class/Me/Apply/Apply/MMAppleContentView.h"
#include "app/Class/Me/Apply/Security/MMZMSecurityViewController.h"
#include "app/Class/Me/Apply/Security/MMZMSecurityViewModel.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// Values of a row's "type" field in accountList.
constexpr int alipayAccount = 1;
constexpr int bankCard = 2;

bool isBound(const JSON& row, int type)
{
    // A row counts only when it has the given type and a non-empty "accountNumberM".
    return row["type"].optionalInt() == type && !row["accountNumberM"].stringValue().empty();
}

} // namespace

void MMApplyViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("我的申请");
}

void MMApplyViewController::setupUI()
{
    contentView = InterfaceRegistry::shared().load(MMAppleContentView::interfaceName).first<MMAppleContentView>();
    // If the interface yields no MMAppleContentView, the screen stays empty and bindViewModel
    // binds nothing.
    if (!contentView)
        return;
    view()->addSubview(contentView);
    makeConstraints(contentView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
}

void MMApplyViewController::bindViewModel()
{
    if (!contentView)
        return;
    // Weak captures keep the subscriptions, which this controller's bag holds, from keeping the
    // controller alive.
    std::weak_ptr<MMApplyViewController> weakSelf = std::static_pointer_cast<MMApplyViewController>(sharedController());
    if (auto guarantee = contentView->保证.lock()) {
        bag_.insert(guarantee->tap().subscribe([weakSelf](rx::Unit) {
            if (auto self = weakSelf.lock())
                self->guaranteeTapped();
        }));
    }
    if (auto certify = contentView->认证.lock()) {
        bag_.insert(certify->tap().subscribe([weakSelf](rx::Unit) {
            if (auto self = weakSelf.lock())
                self->certifyTapped();
        }));
    }
}

void MMApplyViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    loadApplyInfo();
}

void MMApplyViewController::loadApplyInfo()
{
    showLoading(*view(), kWaitingText);
    std::weak_ptr<MMApplyViewController> weakSelf = std::static_pointer_cast<MMApplyViewController>(sharedController());
    postWithSession(apiUserCenterWithdrawApplyInfo(), {},
        [weakSelf](const JSON& data, const std::string&) {
            if (auto self = weakSelf.lock())
                self->applyApplyInfo(data);
        },
        [weakSelf](const Error&, const std::string&) {
            if (auto self = weakSelf.lock())
                hideLoading(*self->view());
        });
}

void MMApplyViewController::applyApplyInfo(const JSON& data)
{
    hideLoading(*view());
    // A row is checked as Alipay first and as a card only otherwise. Flags are set but never
    // cleared, so an account seen in an earlier load still counts.
    for (const JSON& row : data["accountList"].arrayValue()) {
        if (isBound(row, alipayAccount))
            isAlipay = true;
        else if (isBound(row, bankCard))
            isCard = true;
    }
    // bindInfo is rebuilt only when some account is bound. With none it keeps its previous value,
    // which is null the first time.
    if (isCard || isAlipay)
        bindInfo = JSON::object({ { "id", data["idNo"] }, { "name", data["accountName"] } });
    // isPush is cleared before the call, so the automatic jump to the guarantee happens at most
    // once.
    if (isPush) {
        isPush = false;
        guaranteeTapped();
    }
}

void MMApplyViewController::guaranteeTapped()
{
    if (isCard) {
        show(std::make_shared<MMAppleCertViewController>(), nullptr);
        return;
    }
    // Passing true makes the confirm window's binding page ask for the bank card.
    askToCompleteAccount(guaranteeNeedsCardMessage, true);
}

void MMApplyViewController::certifyTapped()
{
    // Either account is enough here; openIdentityCertification still checks that bindInfo is
    // present.
    if (isCard || isAlipay) {
        openIdentityCertification();
        return;
    }
    askToCompleteAccount(certificationNeedsAccountMessage, false);
}

void MMApplyViewController::askToCompleteAccount(const std::string& message, bool card)
{
    std::weak_ptr<MMApplyViewController> weakSelf = std::static_pointer_cast<MMApplyViewController>(sharedController());
    MMLoginAlertWindow::show(
        message,
        [weakSelf, card](bool done, MMLoginAlertWindow&) {
            auto self = weakSelf.lock();
            // Only the confirm answer (done true) opens the page, and only while this screen still
            // exists.
            if (done && self)
                self->openBindingPage(card);
        },
        "去完善", "取消", true, false);
}

void MMApplyViewController::openBindingPage(bool card)
{
    auto page = std::make_shared<KSMMUserInfoViewController>();
    page->isCard.setValue(card);
    show(page, nullptr);
}

void MMApplyViewController::openIdentityCertification()
{
    // Without identity data, an error is shown instead of opening the certification.
    if (bindInfo.isNull()) {
        showMessage(*view(), "获取用户绑定信息出错", 1.0);
        return;
    }
    auto certification = std::make_shared<MMZMSecurityViewController>();
    // The certification page receives the identity data through its view model before it is shown.
    certification->viewModel->bindInfo.accept(bindInfo);
    show(certification, nullptr);
}
