#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/foundation/Keychain.h"
#include "platform/foundation/SecretServiceKeychainBackend.h"
#include "tests/foundation/TemporaryFolder.h"

// GLib 2.74 loses a few bytes inside the asynchronous set-up of every Secret Service item proxy,
// out of the program's reach; the leak checker is told to overlook exactly that.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:g_async_initable_new_valist_async\n";
}

namespace {

using namespace std::string_literals;

// A service of the tests' own, so that a run on a desktop never touches the program's real items.
const std::string testService = "org.ksmm.tests." + std::to_string(getpid());
const KeychainQuery deviceId { testService, "MMUUID" };
const char* const testAccounts[] = { "MMUUID", "empty", "chinese", "binary", "stored", "always" };

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream stream(path);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

enum class Store { memory, file, secretService };

// The behaviour every store must share, run against memory, a file, and the Secret Service when
// one is running.
class KeychainContractTests : public ::testing::TestWithParam<Store> {
protected:
    void SetUp() override
    {
        switch (GetParam()) {
        case Store::memory:
            keychain_ = Keychain::inMemory();
            break;
        case Store::file:
            keychain_ = Keychain::withFile(folder_.path() / "keychain.json");
            break;
        case Store::secretService:
            if (!SecretServiceKeychainBackend::isServiceRunning()) {
                // scripts/test runs these on a bus of their own with a keyring daemon: there a
                // missing service is a failure, not a reason to skip.
                if (std::getenv("KSMM_REQUIRE_SECRET_SERVICE"))
                    FAIL() << "no Secret Service on the session bus";
                GTEST_SKIP() << "no Secret Service on the session bus";
            }
            keychain_ = std::make_shared<Keychain>(std::make_unique<SecretServiceKeychainBackend>());
            break;
        }
    }
    void TearDown() override
    {
        if (!keychain_)
            return;
        keychain_->setBeforeFirstUnlock(false);
        for (const char* account : testAccounts) {
            for (auto accessible : { KeychainAccessibility::afterFirstUnlock, KeychainAccessibility::always })
                keychain_->remove({ testService, account, accessible });
        }
    }

    TemporaryFolder folder_;
    std::shared_ptr<Keychain> keychain_;
};

// Tests that an item is added once, read back unchanged, and that a second add keeps the first value.
TEST_P(KeychainContractTests, AddsOnceAndReadsBack)
{
    EXPECT_EQ(keychain_->contains(deviceId), KeychainStatus::itemNotFound);
    KeychainStatus status = KeychainStatus::success;
    EXPECT_FALSE(keychain_->copyData(deviceId, &status));
    EXPECT_EQ(status, KeychainStatus::itemNotFound);

    EXPECT_EQ(keychain_->add(deviceId, "5D2F0C1E-0000-4000-8000-00000000AB01"), KeychainStatus::success);
    EXPECT_EQ(keychain_->add(deviceId, "another value"), KeychainStatus::duplicateItem);
    EXPECT_EQ(keychain_->contains(deviceId), KeychainStatus::success);
    EXPECT_EQ(keychain_->copyData(deviceId), "5D2F0C1E-0000-4000-8000-00000000AB01");

    EXPECT_EQ(keychain_->remove(deviceId), KeychainStatus::success);
    EXPECT_EQ(keychain_->remove(deviceId), KeychainStatus::itemNotFound);
    EXPECT_FALSE(keychain_->copyData(deviceId));
}

// Tests that empty, non-ASCII and binary data come back exactly, and that accounts are separate.
TEST_P(KeychainContractTests, KeepsDataExactlyPerAccount)
{
    const std::pair<const char*, std::string> items[] = {
        { "empty", "" },
        { "chinese", "设备编号" },
        { "binary", "\x00\xFF\x01\n\"\\"s },
    };
    for (const auto& [account, data] : items)
        ASSERT_EQ(keychain_->add({ testService, account }, data), KeychainStatus::success) << account;
    for (const auto& [account, data] : items)
        EXPECT_EQ(keychain_->copyData({ testService, account }), data) << account;
    EXPECT_FALSE(keychain_->copyData({ "another.service", "empty" }));
}

// Tests that accessibility is part of every match, while service and account alone decide duplicates.
TEST_P(KeychainContractTests, AccessibilityIsPartOfTheMatch)
{
    ASSERT_EQ(keychain_->add(deviceId, "id"), KeychainStatus::success);
    KeychainQuery always = deviceId;
    always.accessible = KeychainAccessibility::always;
    EXPECT_EQ(keychain_->contains(always), KeychainStatus::itemNotFound);
    EXPECT_EQ(keychain_->remove(always), KeychainStatus::itemNotFound);
    EXPECT_EQ(keychain_->add(always, "other"), KeychainStatus::duplicateItem);
    EXPECT_EQ(keychain_->copyData(deviceId), "id");
}

// Tests that before the first unlock an after-first-unlock item can be neither read nor added,
// and that nothing added then shows up later.
TEST_P(KeychainContractTests, BeforeFirstUnlockNothingIsReadOrStored)
{
    ASSERT_EQ(keychain_->add({ testService, "stored" }, "value"), KeychainStatus::success);
    KeychainQuery always { testService, "always", KeychainAccessibility::always };
    keychain_->setBeforeFirstUnlock(true);

    KeychainStatus status = KeychainStatus::success;
    EXPECT_FALSE(keychain_->copyData({ testService, "stored" }, &status));
    EXPECT_EQ(status, KeychainStatus::interactionNotAllowed);
    EXPECT_EQ(keychain_->add(deviceId, "early"), KeychainStatus::interactionNotAllowed);
    EXPECT_EQ(keychain_->add(always, "fine"), KeychainStatus::success);
    EXPECT_EQ(keychain_->copyData(always), "fine");

    keychain_->setBeforeFirstUnlock(false);
    EXPECT_EQ(keychain_->contains(deviceId), KeychainStatus::itemNotFound);
    EXPECT_EQ(keychain_->copyData({ testService, "stored" }), "value");
}

INSTANTIATE_TEST_SUITE_P(Stores, KeychainContractTests, ::testing::Values(Store::memory, Store::file, Store::secretService),
    [](const ::testing::TestParamInfo<Store>& store) {
        switch (store.param) {
        case Store::memory:
            return "Memory";
        case Store::file:
            return "File";
        case Store::secretService:
            return "SecretService";
        }
        return "";
    });

// Tests that file items survive a restart in a file and folder that only the user can read.
TEST(KeychainFileTests, SurvivesRestartWithPrivatePermissions)
{
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "ksmm" / "keychain.json";
    ASSERT_EQ(Keychain::withFile(file)->add(deviceId, "device-1"), KeychainStatus::success);

    EXPECT_EQ(Keychain::withFile(file)->copyData(deviceId), "device-1");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions() & perms::all, perms::owner_read | perms::owner_write);
    EXPECT_EQ(std::filesystem::status(file.parent_path()).permissions() & perms::all, perms::owner_all);
}

// Tests that a damaged keychain file makes calls fail instead of being overwritten.
TEST(KeychainFileTests, DamagedFileFailsWithoutBeingOverwritten)
{
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "keychain.json";
    for (const char* damaged : { "{ half", R"({"items": [{"service": 1}]})", R"({"items": [{"service": "s", "account": "a", "accessible": "afterFirstUnlock", "data": "%%"}]})" }) {
        std::ofstream(file) << damaged;
        auto keychain = Keychain::withFile(file);
        KeychainStatus status = KeychainStatus::success;
        EXPECT_FALSE(keychain->copyData(deviceId, &status));
        EXPECT_EQ(status, KeychainStatus::failed) << damaged;
        EXPECT_EQ(keychain->add(deviceId, "new"), KeychainStatus::failed) << damaged;
        EXPECT_EQ(readFile(file), damaged);
    }
}

// Tests that without a session bus the program's keychain is the user's file, chosen at once.
TEST(KeychainFileTests, WithoutSessionBusTheUserFileIsUsed)
{
    TemporaryFolder folder;
    ScopedEnvironmentVariable dataHome("XDG_DATA_HOME", folder.path().string());
    ScopedEnvironmentVariable runtime("XDG_RUNTIME_DIR", folder.path().string());
    for (std::optional<std::string> bus : { std::optional<std::string>(), std::optional<std::string>("unix:path=/nonexistent/bus") }) {
        ScopedEnvironmentVariable address("DBUS_SESSION_BUS_ADDRESS", bus);
        auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(SecretServiceKeychainBackend::isServiceRunning());
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    }
    ScopedEnvironmentVariable noBus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    Keychain::setShared(nullptr);
    ASSERT_EQ(Keychain::shared().add(deviceId, "device-2"), KeychainStatus::success);
    EXPECT_EQ(Keychain::withFile(folder.path() / "ksmm" / "keychain.json")->copyData(deviceId), "device-2");
    Keychain::setShared(Keychain::inMemory());
}

} // namespace
