#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/JSON.h"

struct SettingsLoadResult;

// Where the program finds its servers and the identifiers and keys of the services it talks to.
//
// Every value is a text with a compiled-in default: hosts point at the local machine and keys are
// placeholders of the right form, so nothing real is built into the program. A JSON settings file
// overrides any of them: the file named by KSMM_SETTINGS, else $XDG_CONFIG_HOME/ksmm/settings.json
// when it exists. Host values are "scheme://host[:port]" without a trailing slash.
class Settings {
public:
    enum class Key : std::size_t {
        apiBaseURL,
        webBaseURL,
        userCenterBaseURL,
        chatBaseURL,
        staticBaseURL,
        helpBaseURL,
        wechatApiBaseURL,
        reachabilityHost,
        clientId,
        requestSigningKey,
        rsaPublicKey,
        wechatAppId,
        wechatAppSecret,
        qqAppId,
        analyticsAppKey,
        analyticsChannel,
        chatSiteId,
        chatSdkKey,
        chatSettingsId,
        alipayScheme,
        creditCertReturnPrefix,
        fingerprintAvailable,
    };
    static constexpr std::size_t keyCount = static_cast<std::size_t>(Key::fingerprintAvailable) + 1;

    // The compiled-in defaults.
    Settings();

    // The defaults with the members of `overrides` put over them. Unknown keys are ignored; a value
    // that is not an object, or a known key whose value is not a text, is an error.
    static SettingsLoadResult fromJSON(const JSON& overrides);
    // The same from a file's text; a missing, unreadable or malformed file is an error.
    static SettingsLoadResult fromFile(const std::filesystem::path& file);
    // The file named by KSMM_SETTINGS (which must exist), else the user's settings file when there
    // is one, else the defaults.
    static SettingsLoadResult fromEnvironment();

    // The settings the whole process reads; the defaults until something is installed.
    static const Settings& shared();
    static void setShared(const Settings& settings);
    static void resetShared();

    // The value of a key by its name ("apiBaseURL"); none for a name that is not a key.
    std::optional<std::string> value(std::string_view keyName) const;
    const std::string& value(Key key) const { return values_[static_cast<std::size_t>(key)]; }
    // Changes one value (tests, and the demo service pointing the program at itself). Returns false
    // for a name that is not a key.
    bool set(std::string_view keyName, std::string value);
    void set(Key key, std::string value) { values_[static_cast<std::size_t>(key)] = std::move(value); }

    static std::string_view name(Key key);
    static std::optional<Key> keyNamed(std::string_view keyName);

    const std::string& apiBaseURL() const { return value(Key::apiBaseURL); }
    const std::string& webBaseURL() const { return value(Key::webBaseURL); }
    const std::string& userCenterBaseURL() const { return value(Key::userCenterBaseURL); }
    const std::string& chatBaseURL() const { return value(Key::chatBaseURL); }
    const std::string& staticBaseURL() const { return value(Key::staticBaseURL); }
    const std::string& helpBaseURL() const { return value(Key::helpBaseURL); }
    // The WeChat open platform's API host, where a login code is exchanged for the user's identity.
    const std::string& wechatApiBaseURL() const { return value(Key::wechatApiBaseURL); }
    // The host name of a public site whose reachability stands for "the network is usable"; a
    // loopback host (a local demo) stands for the desktop's own network state.
    const std::string& reachabilityHost() const { return value(Key::reachabilityHost); }
    // Two decimal digits.
    const std::string& clientId() const { return value(Key::clientId); }
    // 32 upper-case hexadecimal characters; signs requests and is never sent.
    const std::string& requestSigningKey() const { return value(Key::requestSigningKey); }
    // Base64 of the DER SubjectPublicKeyInfo of the server's RSA key.
    const std::string& rsaPublicKey() const { return value(Key::rsaPublicKey); }
    // "wx" and 16 lower-case hexadecimal digits.
    const std::string& wechatAppId() const { return value(Key::wechatAppId); }
    // 32 lower-case hexadecimal characters.
    const std::string& wechatAppSecret() const { return value(Key::wechatAppSecret); }
    // 10 decimal digits.
    const std::string& qqAppId() const { return value(Key::qqAppId); }
    // 24 lower-case hexadecimal characters.
    const std::string& analyticsAppKey() const { return value(Key::analyticsAppKey); }
    const std::string& analyticsChannel() const { return value(Key::analyticsChannel); }
    // "kf_" and 4 digits.
    const std::string& chatSiteId() const { return value(Key::chatSiteId); }
    // A UUID in its 36-character text form.
    const std::string& chatSdkKey() const { return value(Key::chatSdkKey); }
    // The 21-character customer-service settings id: the chat site id, "_" and 13 digits.
    const std::string& chatSettingsId() const { return value(Key::chatSettingsId); }
    // "true" when this machine has a fingerprint sensor the desktop stand-in may use.
    const std::string& fingerprintAvailable() const { return value(Key::fingerprintAvailable); }
    // The URL scheme the payment app returns to after a payment.
    const std::string& alipayScheme() const { return value(Key::alipayScheme); }
    // The prefix of the URL the credit-certification flow returns through.
    const std::string& creditCertReturnPrefix() const { return value(Key::creditCertReturnPrefix); }

private:
    std::array<std::string, keyCount> values_;
};

// The outcome of reading settings: the settings, or a message that says what is wrong and where.
struct SettingsLoadResult {
    std::optional<Settings> settings;
    std::string error;
};
