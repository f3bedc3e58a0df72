#include "service/SessionStore.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include "platform/foundation/Digest.h"

namespace {

std::optional<Decimal> amount(const JSON& value)
{
    if (!value.exists())
        return Decimal();
    return Decimal::parse(value.stringValue());
}

std::string newToken()
{
    std::string bytes(16, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size())) != 1)
        return {};
    return Digest::hexString(bytes);
}

bool samePassword(std::string_view typed, std::string_view stored)
{
    return typed.size() == stored.size() && CRYPTO_memcmp(typed.data(), stored.data(), stored.size()) == 0;
}

} // namespace

SessionStore SessionStore::fromJSON(const JSON& users)
{
    SessionStore store;
    for (const JSON& row : users.arrayValue()) {
        DemoUser user;
        user.userId = row["userId"].stringValue();
        user.password = row["password"].stringValue();
        auto money = amount(row["money"]);
        auto totalMoney = amount(row["totalMoney"]);
        auto deposit = amount(row["yajin"]);
        if (user.userId.empty() || !money || !totalMoney || !deposit)
            continue;
        user.money = *money;
        user.totalMoney = *totalMoney;
        user.deposit = *deposit;
        user.points = row["kzuan"].intValue();
        user.online = row["onLine"].boolValue();
        user.locked = row["locked"].boolValue();
        user.mobile = row["mobile"].stringValue();
        user.weChatNick = row["weChatNick"].stringValue();
        user.fingerprintPayment = row["fingerprintPayment"].boolValue();
        user.informationIncomplete = row["informationIncomplete"].boolValue();
        store.users_.emplace(user.userId, std::move(user));
    }
    return store;
}

SessionStore::LoginResult SessionStore::login(std::string_view userId, std::string_view password)
{
    const DemoUser* found = userWithPassword(userId, password);
    if (!found)
        return { LoginOutcome::wrongPassword, {} };
    if (found->locked)
        return { LoginOutcome::locked, {} };
    std::string token = issueToken(found->userId);
    if (token.empty())
        return { LoginOutcome::wrongPassword, {} };
    return { LoginOutcome::loggedIn, token };
}

const DemoUser* SessionStore::userWithPassword(std::string_view userId, std::string_view password) const
{
    auto found = users_.find(userId);
    if (found == users_.end() || !samePassword(password, found->second.password))
        return nullptr;
    return &found->second;
}

std::string SessionStore::issueToken(std::string_view userId)
{
    std::string token = newToken();
    if (!token.empty())
        userByToken_[token] = std::string(userId);
    return token;
}

const DemoUser* SessionStore::userWithMobile(std::string_view mobile) const
{
    if (const DemoUser* byId = user(mobile))
        return byId;
    for (const auto& [userId, candidate] : users_) {
        if (candidate.mobile == mobile)
            return &candidate;
    }
    return nullptr;
}

bool SessionStore::addUser(DemoUser newUser)
{
    if (newUser.userId.empty() || users_.contains(newUser.userId))
        return false;
    const std::string userId = newUser.userId;
    users_.emplace(userId, std::move(newUser));
    return true;
}

void SessionStore::bindPartner(std::string_view type, std::string_view openId, std::string_view userId)
{
    partnerUsers_[std::string(type) + ":" + std::string(openId)] = std::string(userId);
}

std::optional<std::string> SessionStore::partnerUser(std::string_view type, std::string_view openId) const
{
    auto found = partnerUsers_.find(std::string(type) + ":" + std::string(openId));
    if (found == partnerUsers_.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::string> SessionStore::userForToken(std::string_view token) const
{
    if (token.empty())
        return std::nullopt;
    auto found = userByToken_.find(token);
    if (found == userByToken_.end())
        return std::nullopt;
    return found->second;
}

const DemoUser* SessionStore::user(std::string_view userId) const
{
    auto found = users_.find(userId);
    return found == users_.end() ? nullptr : &found->second;
}

DemoUser* SessionStore::user(std::string_view userId)
{
    auto found = users_.find(userId);
    return found == users_.end() ? nullptr : &found->second;
}

JSON SessionStore::userInformation(const DemoUser& user) const
{
    return JSON::object({
        { "userId", user.userId },
        { "money", user.money.formatted(2) },
        { "totalMoney", user.totalMoney.formatted(2) },
        { "yajin", user.deposit.formatted(2) },
        { "kzuan", user.points },
        { "onLine", user.online },
    });
}

std::string SessionStore::addOrder(std::string_view userId, JSON order)
{
    std::string orderNo = std::to_string(nextOrderNumber_++);
    order.set("orderNo", orderNo);
    order.set("userId", std::string(userId));
    orders_[orderNo] = std::move(order);
    return orderNo;
}

std::optional<JSON> SessionStore::order(std::string_view orderNo) const
{
    auto found = orders_.find(orderNo);
    if (found == orders_.end())
        return std::nullopt;
    return found->second;
}

bool SessionStore::updateOrder(std::string_view orderNo, JSON order)
{
    auto found = orders_.find(orderNo);
    if (found == orders_.end())
        return false;
    found->second = std::move(order);
    return true;
}

void SessionStore::insertOrder(JSON order)
{
    std::string orderNo = order["orderNo"].stringValue();
    orders_[orderNo] = std::move(order);
}

std::vector<JSON> SessionStore::ordersWhere(const std::function<bool(const JSON&)>& keep) const
{
    std::vector<JSON> found;
    for (const auto& [orderNo, order] : orders_)
        if (keep(order))
            found.push_back(order);
    return found;
}
