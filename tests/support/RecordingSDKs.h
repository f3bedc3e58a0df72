#pragma once

#include <memory>

#include "tests/support/RecordingCustomerServiceChatSDK.h"
#include "tests/support/RecordingPushSDK.h"
#include "tests/support/RecordingWeChatSDK.h"
#include "tests/support/SDKCallLog.h"

// Installs recording fakes of the outside services as the process's instances, all logging to one
// log, for as long as it lives; the defaults come back when it dies.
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
};
