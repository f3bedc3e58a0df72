#pragma once

#include <memory>

#include "platform/sdk/KeyboardManager.h"
#include "platform/sdk/UserNotificationCenter.h"
#include "tests/support/RecordingAggregatedPaymentSDK.h"
#include "tests/support/RecordingAlipaySDK.h"
#include "tests/support/RecordingAnalyticsSDK.h"
#include "tests/support/RecordingCameraCapture.h"
#include "tests/support/RecordingContactsPicker.h"
#include "tests/support/RecordingCustomerServiceChatSDK.h"
#include "tests/support/RecordingFingerprintAuthenticator.h"
#include "tests/support/RecordingImagePicker.h"
#include "tests/support/RecordingPushSDK.h"
#include "tests/support/RecordingQQSDK.h"
#include "tests/support/RecordingWeChatSDK.h"
#include "tests/support/SDKCallLog.h"

// Installs recording fakes of the outside services as the process's instances, all logging to one
// log, for as long as it lives, with a fresh keyboard manager and notification centre; the
// defaults come back when it dies.
class RecordingSDKs {
public:
    RecordingSDKs();
    ~RecordingSDKs();
    RecordingSDKs(const RecordingSDKs&) = delete;
    RecordingSDKs& operator=(const RecordingSDKs&) = delete;

    const std::shared_ptr<SDKCallLog> log = std::make_shared<SDKCallLog>();
    const std::shared_ptr<RecordingPushSDK> push = std::make_shared<RecordingPushSDK>(log);
    const std::shared_ptr<RecordingCustomerServiceChatSDK> chat
        = std::make_shared<RecordingCustomerServiceChatSDK>(log);
    const std::shared_ptr<RecordingWeChatSDK> wechat = std::make_shared<RecordingWeChatSDK>(log);
    const std::shared_ptr<RecordingQQSDK> qq = std::make_shared<RecordingQQSDK>(log);
    const std::shared_ptr<RecordingAlipaySDK> alipay = std::make_shared<RecordingAlipaySDK>(log);
    const std::shared_ptr<RecordingAggregatedPaymentSDK> aggregatedPayment
        = std::make_shared<RecordingAggregatedPaymentSDK>(log);
    const std::shared_ptr<RecordingAnalyticsSDK> analytics = std::make_shared<RecordingAnalyticsSDK>(log);
    const std::shared_ptr<RecordingFingerprintAuthenticator> fingerprint
        = std::make_shared<RecordingFingerprintAuthenticator>(log);
    const std::shared_ptr<RecordingContactsPicker> contacts = std::make_shared<RecordingContactsPicker>(log);
    const std::shared_ptr<RecordingImagePicker> imagePicker = std::make_shared<RecordingImagePicker>(log);
    const std::shared_ptr<RecordingCameraCapture> camera = std::make_shared<RecordingCameraCapture>(log);
    const std::shared_ptr<KeyboardManager> keyboardManager = std::make_shared<KeyboardManager>();
    const std::shared_ptr<UserNotificationCenter> notificationCenter = std::make_shared<UserNotificationCenter>();
};
