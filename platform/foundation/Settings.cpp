#include "platform/foundation/Settings.h"

#include <cstdlib>
#include <memory>
#include <system_error>

#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/ReplaceableInstance.h"
#include "platform/foundation/UserFolders.h"

namespace {

struct KeyDefinition {
    Settings::Key key;
    std::string_view name;
    std::string_view defaultValue;
};

// Hosts are distinct local ports so that code telling the hosts apart keeps working against a
// local service; secrets are placeholders of the right form and open nothing.
constexpr std::array<KeyDefinition, Settings::keyCount> definitions { {
    { Settings::Key::apiBaseURL, "apiBaseURL", "http://127.0.0.1:8080" },
    { Settings::Key::webBaseURL, "webBaseURL", "http://127.0.0.1:8081" },
    { Settings::Key::userCenterBaseURL, "userCenterBaseURL", "http://127.0.0.1:8082" },
    { Settings::Key::chatBaseURL, "chatBaseURL", "http://127.0.0.1:8083" },
    { Settings::Key::staticBaseURL, "staticBaseURL", "http://127.0.0.1:8084" },
    { Settings::Key::helpBaseURL, "helpBaseURL", "http://127.0.0.1:8085" },
    { Settings::Key::wechatApiBaseURL, "wechatApiBaseURL", "http://127.0.0.1:8086" },
    { Settings::Key::reachabilityHost, "reachabilityHost", "www.example.com" },
    { Settings::Key::clientId, "clientId", "10" },
    { Settings::Key::requestSigningKey, "requestSigningKey", "00000000000000000000000000000000" },
    { Settings::Key::rsaPublicKey, "rsaPublicKey",
        "MIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQDLSM1xKmDkHd6lb2KrQC/v80zLob911Qij+8EwgcRUlraCoB7C+gY9XYamW8bY3dRFk7pZrrtDtmZG"
        "Jh58bVhZ2RmzHAgToxKd5NxxnUV59vKiA1i2LgRJ8w8jWs/ojAKFYRsYjdJPGhRs37AgOUQwr0UUe90BnCXzTi1uHz4Z4QIDAQAB" },
    { Settings::Key::wechatAppId, "wechatAppId", "wx0000000000000000" },
    { Settings::Key::wechatAppSecret, "wechatAppSecret", "00000000000000000000000000000000" },
    { Settings::Key::qqAppId, "qqAppId", "1000000000" },
    { Settings::Key::analyticsAppKey, "analyticsAppKey", "000000000000000000000000" },
    { Settings::Key::analyticsChannel, "analyticsChannel", "App Store" },
    { Settings::Key::chatSiteId, "chatSiteId", "kf_0000" },
    { Settings::Key::chatSdkKey, "chatSdkKey", "00000000-0000-0000-0000-000000000000" },
    { Settings::Key::chatSettingsId, "chatSettingsId", "kf_0000_0000000000000" },
    { Settings::Key::alipayScheme, "alipayScheme", "com.quorvan.ks630" },
    { Settings::Key::creditCertReturnPrefix, "creditCertReturnPrefix", "com.quorvan.zmrz" },
    { Settings::Key::fingerprintAvailable, "fingerprintAvailable", "false" },
} };

constexpr bool definitionsFollowKeyOrder()
{
    for (std::size_t index = 0; index < definitions.size(); ++index) {
        if (static_cast<std::size_t>(definitions[index].key) != index)
            return false;
    }
    return true;
}
static_assert(definitionsFollowKeyOrder(), "one definition per key, in the order of Settings::Key");

ReplaceableInstance<Settings>& sharedSettings()
{
    static ReplaceableInstance<Settings> instance([] { return std::make_shared<Settings>(); });
    return instance;
}

SettingsLoadResult failure(std::string message)
{
    return { std::nullopt, std::move(message) };
}

} // namespace

Settings::Settings()
{
    for (const KeyDefinition& definition : definitions)
        values_[static_cast<std::size_t>(definition.key)] = definition.defaultValue;
}

SettingsLoadResult Settings::fromJSON(const JSON& overrides)
{
    if (!overrides.isObject())
        return failure("the settings must be one JSON object");
    Settings settings;
    for (const auto& [keyName, value] : overrides.dictionaryValue()) {
        std::optional<Key> key = keyNamed(keyName);
        if (!key)
            continue;
        if (!value.isString())
            return failure("the setting \"" + keyName + "\" must be a text");
        settings.set(*key, value.stringValue());
    }
    return { std::move(settings), {} };
}

SettingsLoadResult Settings::fromFile(const std::filesystem::path& file)
{
    std::optional<std::string> text = AtomicFile(file).read();
    if (!text)
        return failure("cannot read the settings file " + file.string());
    std::optional<JSON> json = JSON::parse(*text);
    if (!json)
        return failure("the settings file " + file.string() + " is not valid JSON");
    SettingsLoadResult result = fromJSON(*json);
    if (!result.settings)
        result.error = "the settings file " + file.string() + ": " + result.error;
    return result;
}

SettingsLoadResult Settings::fromEnvironment()
{
    if (const char* named = std::getenv("KSMM_SETTINGS"); named && *named)
        return fromFile(named);
    std::filesystem::path userFile = UserFolders::config() / "settings.json";
    std::error_code error;
    if (std::filesystem::exists(userFile, error))
        return fromFile(userFile);
    return { Settings(), {} };
}

const Settings& Settings::shared()
{
    return sharedSettings().get();
}

void Settings::setShared(const Settings& settings)
{
    sharedSettings().replace(std::make_shared<Settings>(settings));
}

void Settings::resetShared()
{
    sharedSettings().replace(nullptr);
}

std::optional<std::string> Settings::value(std::string_view keyName) const
{
    std::optional<Key> key = keyNamed(keyName);
    if (!key)
        return std::nullopt;
    return value(*key);
}

bool Settings::set(std::string_view keyName, std::string newValue)
{
    std::optional<Key> key = keyNamed(keyName);
    if (!key)
        return false;
    set(*key, std::move(newValue));
    return true;
}

std::string_view Settings::name(Key key)
{
    return definitions[static_cast<std::size_t>(key)].name;
}

std::optional<Settings::Key> Settings::keyNamed(std::string_view keyName)
{
    for (const KeyDefinition& definition : definitions) {
        if (definition.name == keyName)
            return definition.key;
    }
    return std::nullopt;
}
