#include "tests/app/AppTestCase.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <thread>

#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/URLHelpers.h"
#include "platform/foundation/Settings.h"

namespace {

std::string lowercased(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string capitalised(std::string text)
{
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// The name an entry must have by the naming rule of the table: "api" + controller + action for
// "/api/Controller/action", "app" + page + "Aspx" for "/page.aspx".
std::string nameByRule(const EndpointEntry& entry)
{
    const std::string path(entry.path);
    if (entry.host == EndpointHost::api) {
        const std::size_t actionStart = path.rfind('/') + 1;
        const std::string controller = path.substr(5, actionStart - 6);
        return "api" + controller + capitalised(path.substr(actionStart));
    }
    if (entry.host == EndpointHost::chat)
        return "chatView2";
    return "app" + capitalised(path.substr(1, path.size() - 1 - std::string(".aspx").size())) + "Aspx";
}

class EndpointTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings settings;
        settings.set(Settings::Key::apiBaseURL, "http://api.test:8080");
        settings.set(Settings::Key::webBaseURL, "http://web.test");
        settings.set(Settings::Key::userCenterBaseURL, "http://user.test");
        settings.set(Settings::Key::chatBaseURL, "http://chat.test");
        Settings::setShared(settings);
        EndpointTable::resetForTesting();
    }
    void TearDown() override
    {
        Settings::resetShared();
        EndpointTable::resetForTesting();
    }
};

// Tests that the table holds 121 entries named by the rule of their paths, with distinct paths
// also when letter case is ignored.
TEST_F(EndpointTests, NamesAndPathsAreConsistent)
{
    const auto entries = EndpointTable::entries();
    EXPECT_EQ(entries.size(), 121u);
    std::set<std::string> names;
    std::set<std::string> paths;
    std::size_t apiEntries = 0;
    for (const EndpointEntry& entry : entries) {
        SCOPED_TRACE(std::string(entry.name));
        EXPECT_EQ(entry.name, nameByRule(entry));
        EXPECT_TRUE(names.insert(std::string(entry.name)).second);
        EXPECT_TRUE(paths.insert(lowercased(std::string(entry.path))).second);
        if (entry.host == EndpointHost::api) {
            ++apiEntries;
            EXPECT_TRUE(entry.path.starts_with("/api/"));
        }
        EXPECT_FALSE(entry.path.ends_with("/"));
    }
    EXPECT_EQ(apiEntries, 113u);
}

// Tests that each entry is its host's base, the host's folder and its path, as sent.
TEST_F(EndpointTests, EntriesJoinBaseFolderAndPath)
{
    EXPECT_EQ(apiUserUserLogin(), "http://api.test:8080/api/User/userLogin");
    EXPECT_EQ(apiUserCenterOrderCount(), "http://api.test:8080/api/UserCenter/OrderCount");
    EXPECT_EQ(apiOrderReBuy(), "http://api.test:8080/api/Order/reBuy");
    EXPECT_EQ(apiCommodityGetCommoditySevice(), "http://api.test:8080/api/Commodity/getCommoditySevice");
    EXPECT_EQ(appNewPublishAspx(), "http://web.test/app/newPublish.aspx");
    EXPECT_EQ(appCreateRetailMallOrderAspx(), "http://web.test/app/createRetailMallOrder.aspx");
    EXPECT_EQ(appModifyCommodityAspx(), "http://user.test/app/modifyCommodity.aspx");
    EXPECT_EQ(chatView2(), "http://chat.test/chat?view=2");
    for (const EndpointEntry& entry : EndpointTable::entries()) {
        const std::string url = EndpointTable::urlOf(entry);
        EXPECT_TRUE(url.starts_with("http://")) << url;
        EXPECT_EQ(url.find('?') != std::string::npos, entry.name == "chatView2") << url;
    }
}

// Tests that a query appended to the chat page goes on with "&" and to every other entry with "?",
// its values percent-encoded.
TEST_F(EndpointTests, AppendedQueriesKeepTheURLWellFormed)
{
    EXPECT_EQ(appendingQuery(chatView2(), { { "orderNO", "CS1&im=2" }, { "type", "3" } }),
        "http://chat.test/chat?view=2&orderNO=CS1%26im%3D2&type=3");
    EXPECT_EQ(appendingQuery(apiUserCenterUploadImage(), { { "imgType", "left" } }),
        "http://api.test:8080/api/UserCenter/uploadImage?imgType=left");
}

// Tests that an entry is built once: later reads give the same string even after the settings
// change, and threads reading it first together get one and the same string.
TEST_F(EndpointTests, EntriesAreBuiltOnceAcrossThreads)
{
    std::vector<const std::string*> seen(8, nullptr);
    std::vector<std::thread> readers;
    for (std::size_t index = 0; index < seen.size(); ++index)
        readers.emplace_back([&seen, index] { seen[index] = &apiCommonVersionInfo(); });
    for (std::thread& reader : readers)
        reader.join();
    for (const std::string* url : seen)
        EXPECT_EQ(url, seen[0]);
    EXPECT_EQ(*seen[0], "http://api.test:8080/api/Common/VersionInfo");

    Settings changed = Settings::shared();
    changed.set(Settings::Key::apiBaseURL, "http://elsewhere.test");
    Settings::setShared(changed);
    EXPECT_EQ(&apiCommonVersionInfo(), seen[0]);
    EXPECT_EQ(apiCommonVersionInfo(), "http://api.test:8080/api/Common/VersionInfo");
}

} // namespace
