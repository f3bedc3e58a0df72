#include "tests/support/RecordingSDKs.h"

RecordingSDKs::RecordingSDKs()
{
    PushSDK::setShared(push);
    CustomerServiceChatSDK::setShared(chat);
    WeChatSDK::setShared(wechat);
}

RecordingSDKs::~RecordingSDKs()
{
    PushSDK::setShared(nullptr);
    CustomerServiceChatSDK::setShared(nullptr);
    WeChatSDK::setShared(nullptr);
}
