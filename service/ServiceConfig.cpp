#include "service/ServiceConfig.h"

#include <openssl/crypto.h>

#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Digest.h"

ServiceConfig::ServiceConfig(std::string clientId, std::string requestSigningKey)
    : clientId_(std::move(clientId))
    , requestSigningKey_(std::move(requestSigningKey))
{
}

std::optional<ServiceConfig> ServiceConfig::fromJSON(const JSON& object)
{
    auto clientId = object["clientId"].optionalString();
    auto signingKey = object["requestSigningKey"].optionalString();
    if (!clientId || !signingKey || clientId->empty() || signingKey->empty())
        return std::nullopt;
    ServiceConfig config(*clientId, *signingKey);
    config.wechatAppId_ = object["wechatAppId"].stringValue();
    config.wechatAppSecret_ = object["wechatAppSecret"].stringValue();
    return config;
}

std::optional<ServiceConfig> ServiceConfig::fromFile(const std::filesystem::path& file)
{
    auto text = AtomicFile(file).read();
    auto parsed = text ? JSON::parse(*text) : std::nullopt;
    if (!parsed)
        return std::nullopt;
    return fromJSON(*parsed);
}

std::string ServiceConfig::signatureFor(std::string_view token) const
{
    return Digest::hexString(Digest::md5(clientId_ + requestSigningKey_ + std::string(token)));
}

bool ServiceConfig::acceptsWeChatSecret(std::string_view secret) const
{
    return !wechatAppSecret_.empty() && secret.size() == wechatAppSecret_.size()
        && CRYPTO_memcmp(secret.data(), wechatAppSecret_.data(), secret.size()) == 0;
}

bool ServiceConfig::acceptsSignature(std::string_view appId, std::string_view signature, std::string_view token) const
{
    if (appId != clientId_)
        return false;
    std::string expected = signatureFor(token);
    // A constant-time comparison, as a real server would make, so the check leaks nothing by timing.
    return signature.size() == expected.size() && CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}
