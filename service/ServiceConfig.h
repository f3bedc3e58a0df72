#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/JSON.h"

// What the demo service shares with the app it serves: the client id and the request-signing key,
// and the WeChat app's id and secret (the service plays the WeChat open platform too), read from
// the data folder's config.json. The same values go into the settings file the service writes for
// the app, so the two always agree.
class ServiceConfig {
public:
    // From a JSON object with "clientId" and "requestSigningKey" texts, none when either is missing
    // or empty; "wechatAppId" and "wechatAppSecret" are optional (without them the WeChat host
    // refuses every exchange).
    static std::optional<ServiceConfig> fromJSON(const JSON& object);
    static std::optional<ServiceConfig> fromFile(const std::filesystem::path& file);

    const std::string& clientId() const { return clientId_; }
    const std::string& requestSigningKey() const { return requestSigningKey_; }
    const std::string& wechatAppId() const { return wechatAppId_; }
    // The secret is only compared, never handed out but in the app's settings file.
    const std::string& wechatAppSecret() const { return wechatAppSecret_; }
    // Whether a WeChat exchange's secret is the app's, compared in constant time.
    bool acceptsWeChatSecret(std::string_view secret) const;

    // md5(clientId + signing key + token) as 32 lower-case hexadecimal digits: what a client signs
    // every request with.
    std::string signatureFor(std::string_view token) const;
    // Whether a request's appId and signature are the ones this service expects for its token.
    bool acceptsSignature(std::string_view appId, std::string_view signature, std::string_view token) const;

private:
    ServiceConfig(std::string clientId, std::string requestSigningKey);

    std::string clientId_;
    std::string requestSigningKey_;
    std::string wechatAppId_;
    std::string wechatAppSecret_;
};
