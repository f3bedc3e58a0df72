#include "app/Class/Accound/MMTouchIdViewController.h"

#include "app/Class/Accound/ScreenActions.h"
#include "app/Class/Accound/ScreenFeedback.h"
#include "app/Class/Accound/Weakly.h"
#include "app/Class/Alert/BindingPrompt.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UISwitch.h"

MMTouchIdViewController::MMTouchIdViewController()
    : MMBaseViewController(std::string(interfaceName))
{
}

void MMTouchIdViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("指纹支付");
    view()->setBackgroundColor(kBackgroundGrayColor());
    connectAction(switchControler.lock(), std::static_pointer_cast<MMTouchIdViewController>(sharedController()),
        &MMTouchIdViewController::click);
    setSwitchOn(isOpen);
}

void MMTouchIdViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    placeBelowNavigationBarBeforeSystem11();
}

void MMTouchIdViewController::setSwitchOn(bool on)
{
    if (auto control = switchControler.lock())
        control->setOn(on);
}

void MMTouchIdViewController::click()
{
    auto control = switchControler.lock();
    if (!control)
        return;
    if (!control->isOn()) {
        closeFingerprintPay();
        return;
    }
    // On only once the server has accepted the code.
    control->setOn(false);
    beginOpen();
}

void MMTouchIdViewController::beginOpen()
{
    if (bindInfo.isMissingOrNull()) {
        toastOn(sharedController(), "未获取到绑定的信息");
        return;
    }
    const bool weChat = bindInfo["isBindWeChat"].boolValue();
    const bool mobile = bindInfo["isBindMobile"].boolValue();
    if (!weChat && !mobile) {
        promptToBindPhoneOrWeChat();
        return;
    }
    MMValidWindow::show(kOpenCodeType, kOpenCodeType, bindInfo["mobile"].stringValue(), bindInfo["weChatNick"].stringValue(),
        weakly(std::static_pointer_cast<MMTouchIdViewController>(sharedController()),
            [](MMTouchIdViewController& page, const std::shared_ptr<MMValidWindow>& window, int channel,
                const std::string& code) { page.openFingerprintPay(window, channel, code); }),
        weChat, mobile, mobile, true, "");
}

void MMTouchIdViewController::openFingerprintPay(const std::shared_ptr<MMValidWindow>& window, int channel,
    const std::string& code)
{
    const std::weak_ptr<MMValidWindow> weakWindow = window;
    const std::weak_ptr<MMTouchIdViewController> weakPage
        = std::static_pointer_cast<MMTouchIdViewController>(sharedController());
    postWithSession(apiUserCenterOpenFingerprintValidate(), { { "checkType", channel }, { "code", code } },
        [weakPage, weakWindow](const JSON&, const std::string&) {
            auto page = weakPage.lock();
            if (page)
                page->setSwitchOn(true);
            if (auto shown = weakWindow.lock())
                shown->close();
            if (page)
                toastOn(page, "指纹支付已开启");
        },
        [weakWindow](const Error&, const std::string& message) {
            // The window stays for another code; the switch stays off.
            if (auto shown = weakWindow.lock()) {
                shown->setValidStatus(message, UIColor::red());
                shown->endVerifying();
            }
        });
}

void MMTouchIdViewController::closeFingerprintPay()
{
    showWaitingOn(sharedController());
    postWithSession(apiUserCenterCloseFingerprintValidate(), {},
        weakly(std::static_pointer_cast<MMTouchIdViewController>(sharedController()),
            [](MMTouchIdViewController& page, const JSON&, const std::string&) {
                hideWaitingOn(page.sharedController());
                page.setSwitchOn(false);
            }),
        weakly(std::static_pointer_cast<MMTouchIdViewController>(sharedController()),
            [](MMTouchIdViewController& page, const Error&, const std::string& message) {
                hideWaitingOn(page.sharedController());
                toastOn(page.sharedController(), message);
                // The server still has fingerprint payment on: so does the switch.
                page.setSwitchOn(true);
            }));
}
