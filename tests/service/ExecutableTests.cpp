#include <string>

#include <gtest/gtest.h>

#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Base64.h"
#include "platform/foundation/RSAPublicKey.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/service/RunningProgram.h"
#include "tests/service/ServiceClient.h"
#include "tests/service/TLSExchange.h"

namespace {

// Tests that the program picks a free port, writes the app's settings pointing every host at
// itself (the help host by another name) with the client id, signing key and a usable RSA public
// key, and then serves requests.
TEST(ExecutableTests, WritesSettingsForTheAppAndServes)
{
    TemporaryFolder folder;
    const std::string settingsFile = (folder.path() / "settings.json").string();
    RunningProgram program(settingsFile);
    const std::string baseURL = program.baseURL();
    ASSERT_FALSE(baseURL.empty());

    auto text = AtomicFile(settingsFile).read();
    ASSERT_TRUE(text);
    JSON settings = JSON::parse(*text).value_or(JSON());
    for (const char* key : { "apiBaseURL", "webBaseURL", "userCenterBaseURL", "chatBaseURL", "staticBaseURL" })
        EXPECT_EQ(settings[key].stringValue(), baseURL) << key;
    // The help host is this service under another name: the app opens its pages in the browser.
    EXPECT_EQ(settings["helpBaseURL"].stringValue(), "http://localhost:" + baseURL.substr(baseURL.rfind(':') + 1));
    auto der = Base64::decode(settings["rsaPublicKey"].stringValue());
    ASSERT_TRUE(der);
    auto key = RSAPublicKey::fromSubjectPublicKeyInfo(*der);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->blockSize(), 128u);
    // The desktop's fingerprint stand-in is a dialog, so the demo offers fingerprint payment.
    EXPECT_EQ(settings["fingerprintAvailable"].stringValue(), "true");

    ServiceClient client(baseURL, settings["clientId"].stringValue(), settings["requestSigningKey"].stringValue());
    EXPECT_EQ(client.post("/api/Commodity/getGameList")["status"].intValue(), 0);
}

// Tests that the service's port also speaks TLS, with its self-signed certificate, as the system
// browser reaches the phone binding page of the user-centre host (always an https address).
TEST(ExecutableTests, ThePortAlsoSpeaksTLS)
{
    TemporaryFolder folder;
    RunningProgram program((folder.path() / "settings.json").string());
    const auto port = program.port();
    ASSERT_NE(port, 0);

    const auto reply = exchangeOverTLS(port,
        "GET /BindMobile.aspx HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\nConnection: close\r\n\r\n");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->starts_with("HTTP/1.1 200")) << reply->substr(0, 80);
    EXPECT_NE(reply->find("<title>绑定手机</title>"), std::string::npos);
}

} // namespace
