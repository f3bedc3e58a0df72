#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <string>

#include <sys/resource.h>

#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/UserDefaults.h"
#include "tests/foundation/TemporaryFolder.h"

namespace {

std::string readAtomically(const std::filesystem::path& path)
{
    return AtomicFile(path).read().value_or("<missing>");
}

std::vector<std::string> namesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Makes every write past `bytes` fail, as a full disk does, until the object dies.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_ {};
    void (*previousHandler_)(int) = nullptr;
};

// Tests that each typed reader returns only values of its own type.
TEST(UserDefaultsTests, TypedReadersTreatOtherTypesAsMissing)
{
    auto defaults = UserDefaults::inMemory();
    defaults->set("text", "MMToken-value");
    defaults->set("number", 42);
    defaults->set("fraction", 2.75);
    defaults->set("flag", true);
    defaults->set("list", JSON::array({ "a", "b" }));
    defaults->set("mixedList", JSON::array({ "a", 1 }));
    defaults->set("map", JSON::object({ { "k", "v" } }));

    EXPECT_EQ(defaults->string("text"), "MMToken-value");
    EXPECT_EQ(defaults->integer("number"), 42);
    EXPECT_EQ(defaults->integer("fraction"), 2);
    EXPECT_EQ(defaults->boolean("flag"), true);
    EXPECT_EQ(defaults->stringArray("list"), (std::vector<std::string> { "a", "b" }));
    EXPECT_EQ(defaults->dictionary("map")->dump(), R"({"k":"v"})");
    EXPECT_EQ(defaults->array("mixedList")->count(), 2u);
    EXPECT_FALSE(defaults->stringArray("mixedList"));

    for (const char* other : { "number", "flag", "list", "map", "absent" })
        EXPECT_FALSE(defaults->string(other)) << other;
    for (const char* other : { "text", "flag", "list", "absent" })
        EXPECT_FALSE(defaults->integer(other)) << other;
    for (const char* other : { "text", "number", "absent" })
        EXPECT_FALSE(defaults->boolean(other)) << other;
    EXPECT_FALSE(defaults->array("map"));
    EXPECT_FALSE(defaults->dictionary("list"));
    EXPECT_TRUE(defaults->object("number").isNumber());
    EXPECT_FALSE(defaults->object("absent").exists());
}

// Tests that setting null or missing removes the key, as setting nil does.
TEST(UserDefaultsTests, SettingNothingRemovesTheKey)
{
    auto defaults = UserDefaults::inMemory();
    for (const JSON& nothing : { JSON::null(), JSON::missing() }) {
        defaults->set("IsFirestShow", "---");
        defaults->set("IsFirestShow", nothing);
        EXPECT_FALSE(defaults->object("IsFirestShow").exists());
    }
    defaults->set("empty", "");
    EXPECT_EQ(defaults->string("empty"), "");
    EXPECT_TRUE(defaults->synchronize());
}

// Tests that a file-backed store survives a restart, removals included, without synchronize.
TEST(UserDefaultsTests, FileSurvivesRestart)
{
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "data" / "user-defaults.json";
    {
        auto defaults = UserDefaults::withFile(file);
        defaults->set("MMToken", "token-1");
        defaults->set("MMUserId", "1001");
        defaults->set("kNoLoginLikeList", JSON::array({ "CS1", "CS2" }));
        defaults->remove("MMUserId");
    }
    auto restarted = UserDefaults::withFile(file);
    EXPECT_EQ(restarted->string("MMToken"), "token-1");
    EXPECT_FALSE(restarted->object("MMUserId").exists());
    EXPECT_EQ(restarted->stringArray("kNoLoginLikeList"), (std::vector<std::string> { "CS1", "CS2" }));
    EXPECT_EQ(namesIn(file.parent_path()), (std::vector<std::string> { "user-defaults.json" }));
}

// Tests that what a crash can leave behind (a stray temporary file) or a damaged file never
// stops the store from starting.
TEST(UserDefaultsTests, StartsDespiteCrashLeftovers)
{
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "user-defaults.json";
    UserDefaults::withFile(file)->set("MMToken", "kept");
    std::ofstream(folder.path() / "user-defaults.json.tmp-Ab12Cd") << "{\"MMToken\": \"half-writ";
    EXPECT_EQ(UserDefaults::withFile(file)->string("MMToken"), "kept");

    std::ofstream(file) << "{ not json";
    auto fromDamaged = UserDefaults::withFile(file);
    EXPECT_FALSE(fromDamaged->object("MMToken").exists());
    fromDamaged->set("MMToken", "new");
    EXPECT_EQ(UserDefaults::withFile(file)->string("MMToken"), "new");
}

// Tests that a damaged file is kept aside under a suffix, never overwritten by the next write,
// and that a second damaged file does not replace the first one kept.
TEST(UserDefaultsTests, DamagedFileIsKeptAside)
{
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "user-defaults.json";
    std::ofstream(file) << "{\"MMUserId\": \"42\", \"favourites\": [1, 2";
    testing::internal::CaptureStderr();
    UserDefaults::withFile(file)->set("first", true);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("user-defaults.json.damaged"), std::string::npos) << said;
    EXPECT_EQ(readAtomically(folder.path() / "user-defaults.json.damaged"), "{\"MMUserId\": \"42\", \"favourites\": [1, 2");

    std::ofstream(file) << "[\"not an object\"]";
    testing::internal::CaptureStderr();
    UserDefaults::withFile(file)->set("second", true);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(readAtomically(folder.path() / "user-defaults.json.damaged-2"), "[\"not an object\"]");
    EXPECT_EQ(readAtomically(folder.path() / "user-defaults.json.damaged"), "{\"MMUserId\": \"42\", \"favourites\": [1, 2");
    EXPECT_EQ(UserDefaults::withFile(file)->boolean("second"), true);
}

// Tests that a write failing midway leaves the previous file whole and no temporary file, and
// that synchronize writes the change once writing works again.
TEST(UserDefaultsTests, FailedWriteKeepsThePreviousFile)
{
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "user-defaults.json";
    auto defaults = UserDefaults::withFile(file);
    defaults->set("MMToken", "before");
    std::string before = readAtomically(file);
    {
        FileSizeLimit limit(1024);
        defaults->set("large", std::string(8192, 'x'));
        EXPECT_FALSE(defaults->synchronize());
        EXPECT_EQ(readAtomically(file), before);
        EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string> { "user-defaults.json" }));
        EXPECT_EQ(UserDefaults::withFile(file)->string("MMToken"), "before");
    }
    EXPECT_EQ(defaults->string("large")->size(), 8192u);
    EXPECT_TRUE(defaults->synchronize());
    EXPECT_EQ(UserDefaults::withFile(file)->string("large")->size(), 8192u);
}

// Tests that the standard store is the user's data file unless a test installs another.
TEST(UserDefaultsTests, StandardStoreIsReplaceable)
{
    TemporaryFolder folder;
    ScopedEnvironmentVariable dataHome("XDG_DATA_HOME", folder.path().string());
    auto memory = UserDefaults::inMemory();
    UserDefaults::setStandard(memory);
    EXPECT_EQ(&UserDefaults::standard(), memory.get());

    UserDefaults::setStandard(nullptr);
    UserDefaults::standard().set("MMUserId", "7");
    EXPECT_EQ(UserDefaults::withFile(folder.path() / "ksmm" / "user-defaults.json")->string("MMUserId"), "7");
    auto permissions = std::filesystem::status(folder.path() / "ksmm" / "user-defaults.json").permissions();
    EXPECT_EQ(permissions & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    UserDefaults::setStandard(UserDefaults::inMemory());
}

} // namespace
