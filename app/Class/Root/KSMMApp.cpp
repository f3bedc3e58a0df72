#include "app/Class/Root/KSMMApp.h"

#include <mutex>

#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/Request.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/ChatTokenCookie.h"
#include "app/Expand/KeychainHelpers.h"
#include "app/Expand/MoneyText.h"
#include "app/Expand/PushAliases.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/sdk/CustomerServiceChatSDK.h"
#include "platform/ui/UIDevice.h"

namespace {

struct SharedSession {
    std::mutex mutex;
    std::shared_ptr<KSMMApp> instance;
};

SharedSession& sharedSession()
{
    static SharedSession session;
    return session;
}

std::string signatureOver(const std::string& token)
{
    return hexString(md5Data(kClientId() + kRequestSigningKey() + token));
}

// The token of the current session: in the keychain, removed from it when the session ends.
void storeToken(const std::string& token)
{
    if (token.empty())
        keychainRemove(kTokenKeychainAccount);
    else
        keychainReplace(kTokenKeychainAccount, token);
}

} // namespace

KSMMApp& KSMMApp::shared()
{
    SharedSession& session = sharedSession();
    std::lock_guard lock(session.mutex);
    if (!session.instance)
        session.instance = make();
    return *session.instance;
}

KSMMApp* KSMMApp::existing()
{
    SharedSession& session = sharedSession();
    std::lock_guard lock(session.mutex);
    return session.instance.get();
}

void KSMMApp::resetSharedForTesting()
{
    std::shared_ptr<KSMMApp> retired;
    {
        SharedSession& session = sharedSession();
        std::lock_guard lock(session.mutex);
        retired = std::move(session.instance);
    }
}

std::shared_ptr<KSMMApp> KSMMApp::make()
{
    std::shared_ptr<KSMMApp> app(new KSMMApp());
    app->restoreSession();
    app->bindSessionObservers();
    return app;
}

KSMMApp::KSMMApp()
    : onLine(false)
{
}

KSMMApp::~KSMMApp() = default;

std::string KSMMApp::requestSignature() const
{
    return signatureOver(token.value());
}

std::string KSMMApp::guestSignature() const
{
    return signatureOver("");
}

void KSMMApp::restoreSession()
{
    restoreToken();
    restoreDeviceId();
    if (std::optional<std::string> userId = UserDefaults::standard().string(kUserIdDefaultsKey))
        userName.setValue(*userId);
}

void KSMMApp::restoreToken()
{
    UserDefaults& defaults = UserDefaults::standard();
    // A store that does not answer at start (a Secret Service still waking up) is asked again
    // once; if it still cannot tell, the session starts logged out and the stored token is left
    // as it is, for the next start.
    KeychainLoadOutcome outcome = KeychainLoadOutcome::failed;
    std::optional<std::string> stored = keychainLoad(kTokenKeychainAccount, &outcome);
    if (outcome == KeychainLoadOutcome::failed)
        stored = keychainLoad(kTokenKeychainAccount, &outcome);
    // Older versions kept the token in user defaults, in the clear: move it to the keychain once.
    if (std::optional<std::string> legacy = defaults.string(kLegacyTokenDefaultsKey)) {
        if (stored || legacy->empty()) {
            defaults.remove(kLegacyTokenDefaultsKey);
        } else if (outcome == KeychainLoadOutcome::failed) {
            // Moved on a later start, when the keychain can tell what it holds.
            stored = legacy;
        } else {
            // Kept in user defaults until the keychain has it, so a locked keychain loses nothing.
            if (keychainReplace(kTokenKeychainAccount, *legacy))
                defaults.remove(kLegacyTokenDefaultsKey);
            stored = legacy;
        }
        defaults.synchronize();
    }
    if (stored)
        token.setValue(*stored);
}

void KSMMApp::restoreDeviceId()
{
    if (std::optional<std::string> stored = keychainLoad(kDeviceIdKeychainAccount)) {
        deviceId = *stored;
        return;
    }
    const std::optional<std::string>& vendorId = UIDevice::current().identifierForVendor();
    if (!vendorId)
        return;
    keychainSave(kDeviceIdKeychainAccount, *vendorId);
    deviceId = *vendorId;
}

void KSMMApp::bindSessionObservers()
{
    rx::DisposeBag& bag = rx::appSubscriptionBag();
    const std::weak_ptr<KSMMApp> self = weak_from_this();
    bag.insert(token.map([](const std::string& value) { return !value.empty(); }).bind(isLogin));
    bag.insert(userName.distinctUntilChanged().subscribeWeak(
        self, [](KSMMApp& app, const std::string& userId) { app.userIdDidChange(userId); }));
    // Changes only: the value restored at start is what the keychain holds (or could not be read,
    // and must then stay as it is).
    bag.insert(token.skip(1).subscribeWeak(self, [](KSMMApp&, const std::string& value) {
        storeToken(value);
        ChatTokenCookie::tokenDidChange(value);
    }));
    bag.insert(userName.subscribeWeak(
        self, [](KSMMApp&, const std::string& userId) { saveStringDefault(userId, kUserIdDefaultsKey); }));
}

void KSMMApp::userIdDidChange(const std::string& userId)
{
    if (userId.empty())
        return;
    CustomerServiceChatSDK::shared().login(userId, userId, "0");
    setPushAliases(userId);
}

void KSMMApp::logout()
{
    CustomerServiceChatSDK::shared().logout();
    token.setValue("");
    KZuan.setValue(0);
    money.setValue(Decimal());
    deposit.setValue(Decimal());
    buyDfhMesNum.setValue(0);
    buyDqrMesNum.setValue(0);
    sellDfhMesNum.setValue(0);
    sellYfhMesNum.setValue(0);
    messageCount.setValue(false);
    removePushAliases(userName.value());
    userName.setValue("");
}

void KSMMApp::refreshUserInfo()
{
    postRequest(
        apiUserCenterGetUserInfo(), {},
        [self = weak_from_this()](const JSON& data, const std::string&) {
            if (auto app = self.lock())
                app->applyUserInfo(data);
        },
        nullptr, token.value(), requestSignature());
}

void KSMMApp::loadDisplaySwitches()
{
    postRequest(
        apiCommonGetShowOrHide(), {},
        [self = weak_from_this()](const JSON& data, const std::string&) {
            if (auto app = self.lock())
                app->applyDisplaySwitches(data);
        },
        nullptr, token.value(), requestSignature());
}

void KSMMApp::applyUserInfo(const JSON& data)
{
    money.setValue(decimalValue(data["money"]));
    deposit.setValue(decimalValue(data["yajin"]));
    KZuan.setValue(data["kzuan"].intValue());
    userName.setValue(data["userId"].stringValue());
    totalMoney.setValue(decimalValue(data["totalMoney"]));
    onLine.accept(data["onLine"].boolValue());
}

void KSMMApp::applyDisplaySwitches(const JSON& data)
{
    isShowWechatLogin = data["isShowWechatLogin"].boolValue();
    isShowQQLogin = data["isShowQQLogin"].boolValue();
    isShowWechatPay = data["isShowWechatPay"].boolValue();
    isShowAliPay = data["isShowAliPay"].boolValue();
}

void KSMMApp::onResp(const std::shared_ptr<const BaseResp>& response)
{
    const auto* login = dynamic_cast<const SendAuthResp*>(response.get());
    if (!login || !WXAuthCallBack)
        return;
    WXAuthCallBack(*login);
}

void saveStringDefault(const std::string& value, const std::string& key)
{
    UserDefaults& defaults = UserDefaults::standard();
    defaults.set(key, JSON(value));
    defaults.synchronize();
}
