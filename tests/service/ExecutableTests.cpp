#include <chrono>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <glib.h>

#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Base64.h"
#include "platform/foundation/RSAPublicKey.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/service/ServiceClient.h"

namespace {

// The program started as scripts start it, stopped when the test ends.
class RunningProgram {
public:
    explicit RunningProgram(const std::string& settingsFile)
    {
        const char* arguments[] = { KSMM_DEMO_SERVICE_EXECUTABLE, "--port", "0", "--write-settings", settingsFile.c_str(), nullptr };
        int output = -1;
        started_ = g_spawn_async_with_pipes(nullptr, const_cast<char**>(arguments), nullptr, G_SPAWN_DO_NOT_REAP_CHILD,
            nullptr, nullptr, &pid_, nullptr, &output, nullptr, nullptr);
        if (started_)
            output_ = fdopen(output, "r");
    }
    ~RunningProgram()
    {
        if (!started_)
            return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        g_spawn_close_pid(pid_);
        if (output_)
            fclose(output_);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // The first line the program prints (it announces its address once it serves).
    std::string firstLine()
    {
        char line[512] = {};
        if (!output_ || !fgets(line, sizeof line, output_))
            return {};
        return line;
    }

private:
    bool started_ = false;
    GPid pid_ = 0;
    FILE* output_ = nullptr;
};

// Tests that the program picks a free port, writes the app's settings pointing every host at
// itself (the help host by another name) with the client id, signing key and a usable RSA public
// key, and then serves requests.
TEST(ExecutableTests, WritesSettingsForTheAppAndServes)
{
    TemporaryFolder folder;
    const std::string settingsFile = (folder.path() / "settings.json").string();
    RunningProgram program(settingsFile);
    std::string line = program.firstLine();
    const std::string prefix = "ksmm-demo-service listening on ";
    ASSERT_TRUE(line.starts_with(prefix)) << line;
    std::string baseURL = line.substr(prefix.size());
    baseURL.erase(baseURL.find_last_not_of("\r\n") + 1);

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

} // namespace
