#include "tests/sdk/DesktopStandInTest.h"

#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Clock.h"
#include "platform/sdk/AggregatedPaymentSDK.h"
#include "platform/sdk/AlipaySDK.h"
#include "platform/sdk/ContactsPicker.h"
#include "platform/sdk/CustomerServiceChatSDK.h"
#include "platform/sdk/FingerprintAuthenticator.h"
#include "platform/sdk/ImagePicker.h"
#include "platform/sdk/QQSDK.h"
#include "platform/sdk/desktop/DesktopSDKs.h"
#include "tests/support/EventWait.h"

void DesktopStandInTest::SetUp()
{
    prompt->approves = false;
    installDesktopSDKs({ prompt, [this](const std::string& url) { return openURLInApp(url); }, false });
}

void DesktopStandInTest::TearDown()
{
    RunLoop::resetForTesting();
    Clock::install(nullptr);
    WeChatSDK::setShared(nullptr);
    QQSDK::setShared(nullptr);
    AlipaySDK::setShared(nullptr);
    AggregatedPaymentSDK::setShared(nullptr);
    CustomerServiceChatSDK::setShared(nullptr);
    ContactsPicker::setShared(nullptr);
    ImagePicker::setShared(nullptr);
    FingerprintAuthenticator::setFactory(nullptr);
}

void DesktopStandInTest::runUntil(const std::function<bool()>& done)
{
    ASSERT_TRUE(waitForEvent(done)) << "the answer never came";
}

bool DesktopStandInTest::openURLInApp(const std::string& url)
{
    urlsOfferedToApp.push_back(url);
    if (!appTakesURLs)
        return false;
    QQSDK::shared().handleOpenURL(url);
    AlipaySDK::shared().processOrderWithPaymentResult(
        url, [this](const JSON& result) { alipayURLResults.push_back(result); });
    WeChatSDK::shared().handleOpenURL(url, session);
    AggregatedPaymentSDK::shared().openURL(url, JSON());
    return true;
}
