#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "platform/foundation/Base64.h"
#include "platform/foundation/RSAPublicKey.h"
#include "platform/foundation/Settings.h"
#include "tests/foundation/TemporaryFolder.h"

namespace {

void writeFile(const std::filesystem::path& path, const std::string& contents)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << contents;
}

// Tests that every compiled-in value is a placeholder of the form the services expect.
TEST(SettingsTests, DefaultsHaveTheExpectedForms)
{
    Settings settings;
    const std::string host = R"(http://127\.0\.0\.1:\d+)";
    const std::pair<Settings::Key, std::string> forms[] = {
        { Settings::Key::apiBaseURL, host },
        { Settings::Key::webBaseURL, host },
        { Settings::Key::userCenterBaseURL, host },
        { Settings::Key::chatBaseURL, host },
        { Settings::Key::staticBaseURL, host },
        { Settings::Key::helpBaseURL, host },
        { Settings::Key::wechatApiBaseURL, host },
        { Settings::Key::clientId, R"(\d{2})" },
        { Settings::Key::requestSigningKey, "[0-9A-F]{32}" },
        { Settings::Key::wechatAppId, "wx[0-9a-f]{16}" },
        { Settings::Key::wechatAppSecret, "[0-9a-f]{32}" },
        { Settings::Key::qqAppId, R"(\d{10})" },
        { Settings::Key::analyticsAppKey, "[0-9a-f]{24}" },
        { Settings::Key::chatSiteId, R"(kf_\d{4})" },
        { Settings::Key::chatSdkKey, "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}" },
        { Settings::Key::chatSettingsId, R"(kf_\d{4}_\d{13})" },
    };
    for (const auto& [key, form] : forms)
        EXPECT_TRUE(std::regex_match(settings.value(key), std::regex(form))) << Settings::name(key) << " = " << settings.value(key);
    EXPECT_TRUE(settings.chatSettingsId().starts_with(settings.chatSiteId()));

    // The hosts are told apart by the code that routes links, so no two may be the same.
    EXPECT_NE(settings.apiBaseURL(), settings.webBaseURL());
    EXPECT_NE(settings.webBaseURL(), settings.chatBaseURL());

    EXPECT_EQ(settings.rsaPublicKey().size(), 216u);
    std::optional<std::string> der = Base64::decode(settings.rsaPublicKey());
    ASSERT_TRUE(der);
    std::optional<RSAPublicKey> key = RSAPublicKey::fromSubjectPublicKeyInfo(*der);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->blockSize(), 128u);
}

// Tests that a settings object overrides the keys it names, keeps the others and ignores unknown keys.
TEST(SettingsTests, OverridesKnownKeysAndIgnoresUnknownOnes)
{
    SettingsLoadResult result = Settings::fromJSON(JSON::object({
        { "apiBaseURL", "http://127.0.0.1:9000" },
        { "clientId", "42" },
        { "somethingElse", 5 },
    }));
    ASSERT_TRUE(result.settings) << result.error;
    const Settings& settings = *result.settings;
    EXPECT_EQ(settings.apiBaseURL(), "http://127.0.0.1:9000");
    EXPECT_EQ(settings.value("apiBaseURL"), "http://127.0.0.1:9000");
    EXPECT_EQ(settings.clientId(), "42");
    EXPECT_EQ(settings.webBaseURL(), Settings().webBaseURL());
    EXPECT_EQ(settings.value("somethingElse"), std::nullopt);

    Settings changed;
    EXPECT_TRUE(changed.set("chatBaseURL", "http://127.0.0.1:1"));
    EXPECT_FALSE(changed.set("noSuchKey", "x"));
    EXPECT_EQ(changed.chatBaseURL(), "http://127.0.0.1:1");
}

// Tests that a malformed settings file gives an error naming the file and the fault, not a crash.
TEST(SettingsTests, MalformedFileIsAClearError)
{
    TemporaryFolder folder;
    struct Case {
        const char* contents;
        const char* errorMentions;
    };
    const Case cases[] = {
        { "{ \"apiBaseURL\": ", "not valid JSON" },
        { "", "not valid JSON" },
        { "[\"apiBaseURL\"]", "one JSON object" },
        { "{ \"clientId\": 42 }", "\"clientId\" must be a text" },
    };
    std::filesystem::path file = folder.path() / "settings.json";
    for (const Case& testCase : cases) {
        writeFile(file, testCase.contents);
        SettingsLoadResult result = Settings::fromFile(file);
        EXPECT_FALSE(result.settings) << testCase.contents;
        EXPECT_NE(result.error.find(file.string()), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(testCase.errorMentions), std::string::npos) << result.error;
    }
    SettingsLoadResult missing = Settings::fromFile(folder.path() / "absent.json");
    EXPECT_FALSE(missing.settings);
    EXPECT_NE(missing.error.find("absent.json"), std::string::npos);
}

// Tests where the settings come from: KSMM_SETTINGS first, then the user's config folder, then defaults.
TEST(SettingsTests, EnvironmentChoosesTheFile)
{
    TemporaryFolder folder;
    ScopedEnvironmentVariable configHome("XDG_CONFIG_HOME", folder.path().string());
    ScopedEnvironmentVariable named("KSMM_SETTINGS", std::nullopt);

    SettingsLoadResult defaults = Settings::fromEnvironment();
    ASSERT_TRUE(defaults.settings);
    EXPECT_EQ(defaults.settings->apiBaseURL(), Settings().apiBaseURL());

    writeFile(folder.path() / "ksmm" / "settings.json", R"({"apiBaseURL": "http://127.0.0.1:7001"})");
    EXPECT_EQ(Settings::fromEnvironment().settings->apiBaseURL(), "http://127.0.0.1:7001");

    writeFile(folder.path() / "demo.json", R"({"apiBaseURL": "http://127.0.0.1:7002"})");
    {
        ScopedEnvironmentVariable demo("KSMM_SETTINGS", (folder.path() / "demo.json").string());
        EXPECT_EQ(Settings::fromEnvironment().settings->apiBaseURL(), "http://127.0.0.1:7002");
    }
    {
        ScopedEnvironmentVariable absent("KSMM_SETTINGS", (folder.path() / "absent.json").string());
        EXPECT_FALSE(Settings::fromEnvironment().settings);
    }
}

// Tests that the shared settings can be replaced and reset, and that older references stay valid.
TEST(SettingsTests, SharedSettingsAreReplaceable)
{
    const Settings& before = Settings::shared();
    Settings custom;
    custom.set(Settings::Key::apiBaseURL, "http://127.0.0.1:6000");
    Settings::setShared(custom);
    EXPECT_EQ(Settings::shared().apiBaseURL(), "http://127.0.0.1:6000");
    EXPECT_EQ(before.apiBaseURL(), Settings().apiBaseURL());

    Settings::resetShared();
    EXPECT_EQ(Settings::shared().apiBaseURL(), Settings().apiBaseURL());
}

} // namespace
