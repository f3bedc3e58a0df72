#include "platform/sdk/desktop/DesktopSDKs.h"

#include "platform/foundation/Settings.h"
#include "platform/sdk/desktop/DesktopAggregatedPaymentSDK.h"
#include "platform/sdk/desktop/DesktopAlipayPages.h"
#include "platform/sdk/desktop/DesktopAlipaySDK.h"
#include "platform/sdk/desktop/DesktopContactsPicker.h"
#include "platform/sdk/desktop/DesktopCustomerServiceChatSDK.h"
#include "platform/sdk/desktop/DesktopFingerprintAuthenticator.h"
#include "platform/sdk/desktop/DesktopImagePicker.h"
#include "platform/sdk/desktop/DesktopQQSDK.h"
#include "platform/sdk/desktop/DesktopWeChatSDK.h"
#include "platform/sdk/desktop/EvolutionAddressBook.h"
#include "platform/sdk/desktop/GtkDesktopPrompt.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIApplicationDelegate.h"

void installDesktopSDKs(const DesktopSDKEnvironment& environment)
{
    const auto& prompt = environment.prompt;
    const auto& openURLInApp = environment.openURLInApp;
    WeChatSDK::setShared(std::make_shared<DesktopWeChatSDK>(prompt, openURLInApp));
    QQSDK::setShared(std::make_shared<DesktopQQSDK>(prompt, openURLInApp));
    AlipaySDK::setShared(std::make_shared<DesktopAlipaySDK>(prompt, openURLInApp));
    auto alipayPages = std::make_shared<DesktopAlipayPages>(prompt, openURLInApp);
    UIApplication::shared().setSchemeHandler(DesktopAlipayPages::scheme,
        [alipayPages](const std::string& link) { alipayPages->open(link); });
    AggregatedPaymentSDK::setShared(std::make_shared<DesktopAggregatedPaymentSDK>(prompt, openURLInApp));
    CustomerServiceChatSDK::setShared(std::make_shared<DesktopCustomerServiceChatSDK>());
    ContactsPicker::setShared(std::make_shared<DesktopContactsPicker>(prompt, environment.addressBook));
    ImagePicker::setShared(std::make_shared<DesktopImagePicker>(prompt));
    FingerprintAuthenticator::setFactory([prompt, sensor = environment.fingerprintSensor] {
        return std::make_shared<DesktopFingerprintAuthenticator>(prompt, sensor);
    });
}

OpenURLInApp applicationDelegateURLEntry()
{
    return [](const std::string& url) {
        auto delegate = UIApplication::shared().delegate();
        return delegate && delegate->openURL(url);
    };
}

void installDesktopSDKs()
{
    DesktopSDKEnvironment environment;
    environment.prompt = std::make_shared<GtkDesktopPrompt>();
    environment.openURLInApp = applicationDelegateURLEntry();
    environment.addressBook = std::make_shared<EvolutionAddressBook>();
    environment.fingerprintSensor
        = Settings::shared().value("fingerprintAvailable") == std::optional<std::string>("true");
    installDesktopSDKs(environment);
}
