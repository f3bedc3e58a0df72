#include "tests/support/RecordingSDKs.h"

RecordingSDKs::RecordingSDKs()
{
    PushSDK::setShared(push);
    CustomerServiceChatSDK::setShared(chat);
    WeChatSDK::setShared(wechat);
    QQSDK::setShared(qq);
    AlipaySDK::setShared(alipay);
    AggregatedPaymentSDK::setShared(aggregatedPayment);
    AnalyticsSDK::setShared(analytics);
    FingerprintAuthenticator::setFactory([authenticator = fingerprint] { return authenticator; });
    ContactsPicker::setShared(contacts);
    ImagePicker::setShared(imagePicker);
    CameraCapture::setShared(camera);
    KeyboardManager::setShared(keyboardManager);
    UserNotificationCenter::setCurrent(notificationCenter);
}

RecordingSDKs::~RecordingSDKs()
{
    PushSDK::setShared(nullptr);
    CustomerServiceChatSDK::setShared(nullptr);
    WeChatSDK::setShared(nullptr);
    QQSDK::setShared(nullptr);
    AlipaySDK::setShared(nullptr);
    AggregatedPaymentSDK::setShared(nullptr);
    AnalyticsSDK::setShared(nullptr);
    FingerprintAuthenticator::setFactory(nullptr);
    ContactsPicker::setShared(nullptr);
    ImagePicker::setShared(nullptr);
    CameraCapture::setShared(nullptr);
    KeyboardManager::setShared(nullptr);
    UserNotificationCenter::setCurrent(nullptr);
}
