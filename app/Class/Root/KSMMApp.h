#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Decimal.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/Variable.h"
#include "platform/sdk/WeChatSDK.h"

// The session of the whole run: the device id, the signed-in user's id and token, the login flag
// that follows the token, the balances and points, the Me page's order counters, the server's
// display switches and the slots through which the outside login and payment services answer.
//
// Screens learn of a login, a logout or new balances only by observing these values. The session
// keeps the token in the keychain (an older version's token in user defaults is moved there once),
// the user id in user defaults and the device id in the keychain; it logs the user in and out of
// the customer-service chat and keeps the user's push aliases.
//
// Main thread only. One instance, made on first use and kept for the process.
class KSMMApp final : public WeChatResponseDelegate, public std::enable_shared_from_this<KSMMApp> {
public:
    static KSMMApp& shared();
    // The session when it has been made, else none (for code that must not make it, such as
    // objects let go of after a test has dropped the session).
    static KSMMApp* existing();
    // Tests: drops the instance; the next shared() makes a new one from what is stored.
    static void resetSharedForTesting();

    ~KSMMApp() override;
    KSMMApp(const KSMMApp&) = delete;
    KSMMApp& operator=(const KSMMApp&) = delete;

    // Sent with every request; from the keychain, else the device's vendor identifier.
    std::string deviceId;
    // The signed-in user's id (not a display name); "" when nobody is signed in.
    rx::Variable<std::string> userName;
    // The password typed at login, for the screens that need it again; never stored.
    std::optional<std::string> passWord;
    // The login token; "" when nobody is signed in.
    rx::Variable<std::string> token;
    // True exactly while `token` is not empty.
    rx::Variable<bool> isLogin;
    // Points ("K钻").
    rx::Variable<std::int64_t> KZuan;
    // Available balance, total balance and deposit, in yuan (exact).
    rx::Variable<Decimal> money;
    rx::Variable<Decimal> totalMoney;
    rx::Variable<Decimal> deposit;
    // The Me page's counters: bought orders awaiting delivery and awaiting confirmation, sold orders
    // awaiting delivery and delivered.
    rx::Variable<std::int64_t> buyDfhMesNum;
    rx::Variable<std::int64_t> buyDqrMesNum;
    rx::Variable<std::int64_t> sellDfhMesNum;
    rx::Variable<std::int64_t> sellYfhMesNum;
    // Unread messages exist.
    rx::Variable<bool> messageCount;
    rx::BehaviorRelay<bool> onLine;
    // A newer version exists, and where it is offered.
    bool isUpdate = false;
    std::string updatePath;
    // The server's display switches for the login and payment choices.
    bool isShowWechatLogin = true;
    bool isShowQQLogin = true;
    bool isShowWechatPay = true;
    bool isShowAliPay = true;
    // Receives WeChat's login answers; stays set after a call. The sign-in that sends a request
    // puts its handler here and takes it out when it goes (app/Class/Accound/Partner).
    std::function<void(const SendAuthResp&)> WXAuthCallBack;
    // Receives the Alipay result dictionary that arrives by URL (missing when it carries none).
    std::function<void(const JSON& result)> AliPayCallBack;
    // Called when the credit-certification flow returns to the app.
    std::function<void()> AlipayZMCallBack;

    // The request signature over the current token, and over the empty token (requests sent
    // before a login).
    std::string requestSignature() const;
    std::string guestSignature() const;

    // Ends the session: chat logout, token and balances cleared, push aliases of the user removed,
    // user id cleared. Nothing is sent to the server.
    void logout();
    // Reloads balances, points, user id and online flag; a failure changes nothing.
    void refreshUserInfo();
    // Asks the server for the display switches; a failure leaves them as they are.
    void loadDisplaySwitches();
    void applyUserInfo(const JSON& data);
    void applyDisplaySwitches(const JSON& data);
    // The chat login and push aliases of a new, non-empty user id.
    void userIdDidChange(const std::string& userId);

    void onResp(const std::shared_ptr<const BaseResp>& response) override;

private:
    KSMMApp();
    static std::shared_ptr<KSMMApp> make();
    void restoreSession();
    void restoreToken();
    void restoreDeviceId();
    void bindSessionObservers();
};

// Stores a text in the standard user defaults and writes them out at once.
void saveStringDefault(const std::string& value, const std::string& key);

// Where the session keeps its token in the keychain, and where older versions kept it in user
// defaults.
inline constexpr const char* kTokenKeychainAccount = "MMToken";
inline constexpr const char* kLegacyTokenDefaultsKey = "MMToken";
inline constexpr const char* kUserIdDefaultsKey = "MMUserId";
inline constexpr const char* kDeviceIdKeychainAccount = "MMUUID";
