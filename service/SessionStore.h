#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Decimal.h"
#include "platform/foundation/JSON.h"
#include "service/AccountChecks.h"
#include "service/Certifications.h"
#include "service/FundLedger.h"
#include "service/RechargeHistory.h"
#include "service/SellerListings.h"
#include "service/SignInLimits.h"
#include "service/ShoppingCarts.h"
#include "service/UserCenterRecords.h"
#include "service/UserFavorites.h"
#include "service/VerificationCodes.h"
#include "service/WalletStore.h"
#include "service/WeChatGrants.h"

// A user of the demo, as the sample data describes it and as the session changes it.
struct DemoUser {
    std::string userId;
    std::string password;
    Decimal money;
    Decimal totalMoney;
    Decimal deposit;
    std::int64_t points = 0;
    bool online = false;
    bool locked = false;
    // The bound phone number and WeChat nickname ("" when none is bound), and whether the user
    // pays with the fingerprint.
    std::string mobile;
    std::string weChatNick;
    bool fingerprintPayment = false;
    // The marketplace lacks the user's real-name information (name, ID number) until a payout
    // account is bound with them.
    bool informationIncomplete = false;
};

// Everything a run of the service changes: users' balances, the tokens issued at login, the
// orders placed and the fund records. It lives in memory for the run only; every start begins
// from the sample data.
class SessionStore {
public:
    // From the sample users: an array of objects with "userId", "password", "money", "totalMoney",
    // "yajin" (money as texts, never floats), "kzuan", "onLine", "locked", "mobile", "weChatNick",
    // "fingerprintPayment" and "informationIncomplete". Rows without a user id or with an amount that is not a decimal are
    // skipped.
    static SessionStore fromJSON(const JSON& users);

    enum class LoginOutcome { loggedIn, wrongPassword, locked };
    struct LoginResult {
        LoginOutcome outcome = LoginOutcome::wrongPassword;
        std::string token;
    };
    // A successful login issues a new token; earlier tokens of the user stay valid, as on a server
    // where the same user is logged in on several devices.
    LoginResult login(std::string_view userId, std::string_view password);
    std::optional<std::string> userForToken(std::string_view token) const;
    // The user when the password is theirs (locked or not); none otherwise.
    const DemoUser* userWithPassword(std::string_view userId, std::string_view password) const;

    const DemoUser* user(std::string_view userId) const;
    DemoUser* user(std::string_view userId);
    // The user whose id or bound phone is the number: it is taken for a new registration.
    const DemoUser* userWithMobile(std::string_view mobile) const;
    // A new user who stays for the run; false when the id is taken.
    bool addUser(DemoUser user);
    // A new token for the user, as a login issues it, for sign-ins without a password (a partner
    // login, a sign-up, a new password); "" when no random bytes could be had.
    std::string issueToken(std::string_view userId);

    // The QQ ("qq") or WeChat ("wx") accounts bound to users.
    void bindPartner(std::string_view type, std::string_view openId, std::string_view userId);
    std::optional<std::string> partnerUser(std::string_view type, std::string_view openId) const;
    // The user information reply: the keys the app's session reads.
    JSON userInformation(const DemoUser& user) const;

    // Keeps an order of a user and returns its new number (digits only, so the number reads the
    // same whatever case a page or the app puts it in).
    std::string addOrder(std::string_view userId, JSON order);
    std::optional<JSON> order(std::string_view orderNo) const;
    // Replaces a kept order (false when there is none of that number).
    bool updateOrder(std::string_view orderNo, JSON order);
    // Keeps an order under the number it carries (the sample orders).
    void insertOrder(JSON order);
    // The kept orders for which `keep` holds, in number order.
    std::vector<JSON> ordersWhere(const std::function<bool(const JSON&)>& keep) const;

    // The verification codes sent to the users.
    VerificationCodes& codes() { return codes_; }
    // The image codes shown and the password flow's passed checks.
    AccountChecks& accountChecks() { return accountChecks_; }
    // Wrong passwords, code requests and refused numbers of the sign-in and registration flows.
    SignInLimits& signInLimits() { return signInLimits_; }
    // What the demo's WeChat host granted.
    WeChatGrants& weChatGrants() { return weChatGrants_; }

    // The users' fund records; what changes a balance adds one.
    FundLedger& funds() { return funds_; }
    const FundLedger& funds() const { return funds_; }

    // The users' payout accounts, withdrawals and top-ups.
    WalletStore& wallets() { return wallets_; }

    // The users' carts and favourite goods.
    ShoppingCarts& carts() { return carts_; }
    const ShoppingCarts& carts() const { return carts_; }
    UserFavorites& favorites() { return favorites_; }
    const UserFavorites& favorites() const { return favorites_; }

    // The sellers' listings.
    SellerListings& listings() { return listings_; }
    const SellerListings& listings() const { return listings_; }

    // What the users changed of their messages, trade choices and feedback.
    UserCenterRecords& userCenter() { return userCenter_; }
    const UserCenterRecords& userCenter() const { return userCenter_; }

    // The phone numbers and game accounts the users recharged.
    RechargeHistory& rechargeHistory() { return rechargeHistory_; }
    const RechargeHistory& rechargeHistory() const { return rechargeHistory_; }

    // The identity certifications, their ID pictures and the seller guarantees.
    Certifications& certifications() { return certifications_; }

private:
    std::map<std::string, DemoUser, std::less<>> users_;
    std::map<std::string, std::string, std::less<>> userByToken_;
    std::map<std::string, JSON, std::less<>> orders_;
    FundLedger funds_;
    WalletStore wallets_;
    ShoppingCarts carts_;
    UserFavorites favorites_;
    SellerListings listings_;
    UserCenterRecords userCenter_;
    Certifications certifications_;
    VerificationCodes codes_;
    AccountChecks accountChecks_;
    SignInLimits signInLimits_;
    WeChatGrants weChatGrants_;
    std::map<std::string, std::string, std::less<>> partnerUsers_;
    RechargeHistory rechargeHistory_;
    std::uint64_t nextOrderNumber_ = 610000000001;
};
