#include "tests/support/RecordingQQSDK.h"

#include "platform/dispatch/DispatchQueue.h"

namespace {

class RecordingQQAuthorization final : public QQAuthorization {
public:
    RecordingQQAuthorization(std::shared_ptr<RecordingQQSDK> sdk, std::weak_ptr<QQAuthorizationDelegate> delegate)
        : sdk_(std::move(sdk))
        , delegate_(std::move(delegate))
    {
    }

    bool authorize(const std::vector<std::string>& permissions, bool inBrowser) override
    {
        std::string joined;
        for (const std::string& permission : permissions)
            joined += (joined.empty() ? "" : ",") + permission;
        sdk_->log().append("qq.authorize " + joined + (inBrowser ? " inBrowser" : " inApp"));
        if (sdk_->outcome == QQLoginOutcome::loggedIn) {
            openId_ = sdk_->openId;
            accessToken_ = sdk_->accessToken;
        }
        DispatchQueue::main().async([outcome = sdk_->outcome, delegate = delegate_] {
            auto strong = delegate.lock();
            if (!strong)
                return;
            switch (outcome) {
            case QQLoginOutcome::loggedIn:
                strong->qqDidLogin();
                break;
            case QQLoginOutcome::cancelled:
            case QQLoginOutcome::failed:
                strong->qqDidNotLogin(outcome == QQLoginOutcome::cancelled);
                break;
            case QQLoginOutcome::noNetwork:
                strong->qqDidNotNetwork();
                break;
            case QQLoginOutcome::noAnswer:
                break;
            }
        });
        return true;
    }

    bool getUserInfo() override
    {
        sdk_->log().append("qq.getUserInfo");
        DispatchQueue::main().async([response = sdk_->userInfo, delegate = delegate_] {
            if (auto strong = delegate.lock())
                strong->qqDidGetUserInfo(response);
        });
        return true;
    }

    std::string openId() const override { return openId_; }
    std::string accessToken() const override { return accessToken_; }

private:
    std::shared_ptr<RecordingQQSDK> sdk_;
    std::weak_ptr<QQAuthorizationDelegate> delegate_;
    std::string openId_;
    std::string accessToken_;
};

} // namespace

std::shared_ptr<QQAuthorization> RecordingQQSDK::makeAuthorization(
    const std::string& appId, std::weak_ptr<QQAuthorizationDelegate> delegate)
{
    log_->append("qq.makeAuthorization " + appId);
    return std::make_shared<RecordingQQAuthorization>(shared_from_this(), std::move(delegate));
}

bool RecordingQQSDK::handleOpenURL(const std::string& url)
{
    log_->append("qq.handleOpenURL " + url);
    return url.starts_with(recognisedPrefix);
}
