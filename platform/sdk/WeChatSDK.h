#pragma once

#include <memory>
#include <string>

#include "platform/sdk/WeChatRequests.h"
#include "platform/sdk/WeChatResponses.h"

// Receives the WeChat service's answers (the `onResp:` callback). The response is null when the
// service could not read one.
class WeChatResponseDelegate {
public:
    virtual ~WeChatResponseDelegate() = default;
    virtual void onResp(const std::shared_ptr<const BaseResp>& response) = 0;
};

// The WeChat service's client: the app registers under its app id at launch, sends login requests,
// and offers every URL it is opened with, naming the delegate that receives the answer the URL
// carries.
//
// One instance serves the process (shared()); tests install a recording one with setShared().
// The default recognises no URL and answers every request with WeChatErrorSentFail, as there is no
// WeChat app to send it to.
class WeChatSDK {
public:
    virtual ~WeChatSDK() = default;

    virtual bool registerApp(const std::string& appId) = 0;
    virtual bool isInstalled() const = 0;
    // Sends a login request. Exactly one answer reaches a delegate later, on the main thread: the
    // one named with the URL the service returns through, else `delegate`. False when the request
    // could not be sent (its failure is still answered).
    virtual bool sendAuthReq(const SendAuthReq& request, std::shared_ptr<WeChatResponseDelegate> delegate) = 0;
    // True when the URL came from the service; its answer then goes to `delegate`.
    virtual bool handleOpenURL(const std::string& url, std::shared_ptr<WeChatResponseDelegate> delegate) = 0;

    static WeChatSDK& shared();
    // Installs the instance shared() returns; nullptr goes back to the default.
    static void setShared(std::shared_ptr<WeChatSDK> sdk);
};
