#include "tests/service/ServiceTest.h"

namespace {

class HomeAndGamesTests : public ServiceTest {
protected:
    // Fetches a picture the way the app does: an address without a scheme gets "http:".
    ServiceClient::Response fetchPicture(std::string address)
    {
        if (address.starts_with("//"))
            address = "http:" + address;
        const std::string base = service.baseURL();
        EXPECT_TRUE(address.starts_with(base)) << address;
        return client.send("GET", address.substr(base.size()));
    }

    void expectPicture(const std::string& address)
    {
        ServiceClient::Response response = fetchPicture(address);
        EXPECT_EQ(response.httpStatus, 200u) << address;
        EXPECT_EQ(response.contentType, "image/png") << address;
        EXPECT_EQ(response.body.substr(0, 4), "\x89PNG") << address;
    }

    JSON successData(const JSON& reply)
    {
        EXPECT_EQ(reply["status"].intValue(), 0) << reply.dump();
        return reply["data"];
    }
};

// Tests that the home screen's three lists carry the keys the screen reads, with picture addresses
// (some without a scheme) that the service itself serves.
TEST_F(HomeAndGamesTests, HomeListsCarryWhatTheScreenReads)
{
    JSON banners = successData(client.get("/api/Common/GetHomePageADList").json());
    ASSERT_GT(banners.count(), 0u);
    bool sawSchemeless = false;
    bool sawVideoPage = false;
    for (const JSON& banner : banners.arrayValue()) {
        // One banner opens the recharge centre on its video-membership page.
        sawVideoPage = sawVideoPage || (banner["jumpType"].intValue() == 3 && banner["nativePage"].intValue() == 8);
        std::string image = banner["url"].stringValue();
        if (image.empty())
            image = banner["advertisementUrl"].stringValue();
        sawSchemeless = sawSchemeless || image.starts_with("//");
        expectPicture(image);
        EXPECT_TRUE(banner["jumpType"].isNumber());
    }
    EXPECT_TRUE(sawSchemeless);
    EXPECT_TRUE(sawVideoPage);

    JSON icons = successData(client.get("/api/Common/GetHomeIconAD").json());
    ASSERT_GT(icons.count(), 0u);
    for (const JSON& icon : icons.arrayValue()) {
        EXPECT_FALSE(icon["advertisementName"].stringValue().empty());
        expectPicture(icon["advertisementUrl"].stringValue());
    }

    JSON hotGames = successData(client.post("/api/Commodity/getHotGames"));
    ASSERT_GT(hotGames.count(), 0u);
    for (const JSON& game : hotGames.arrayValue()) {
        EXPECT_FALSE(game["id"].stringValue().empty());
        EXPECT_FALSE(game["name"].stringValue().empty());
        expectPicture(game["gameImage"].stringValue());
    }
}

// Tests the session's start-up replies: display switches as Booleans and version information
// under "ios" with an integer version.
TEST_F(HomeAndGamesTests, SwitchesAndVersionInformation)
{
    JSON switches = successData(client.post("/api/Common/getShowOrHide"));
    for (const char* key : { "isShowWechatLogin", "isShowQQLogin", "isShowWechatPay", "isShowAliPay" })
        EXPECT_TRUE(switches[key].isBool()) << key;

    JSON version = successData(client.post("/api/Common/VersionInfo"))["ios"];
    EXPECT_TRUE(version["version"].isNumber());
    EXPECT_TRUE(version["apkUrl"].stringValue().starts_with(service.baseURL()));
    EXPECT_FALSE(version["msg"].stringValue().empty());
    EXPECT_TRUE(version["forcedUpdate"].isBool());
}

// Tests the buy tab's chain: games, a game's goods types, its areas and an area's servers, each row
// with the keys the pickers read and nothing of the nesting behind it.
TEST_F(HomeAndGamesTests, GamePickersChain)
{
    JSON games = successData(client.post("/api/Commodity/getGameList"));
    ASSERT_GT(games.count(), 0u);
    for (const JSON& game : games.arrayValue()) {
        for (const char* key : { "id", "name", "firstCharactor", "pinyin" })
            EXPECT_FALSE(game[key].stringValue().empty()) << key;
        EXPECT_FALSE(game.contains("areas"));
    }
    const std::string gameId = games[0]["id"].stringValue();

    JSON types = successData(client.post("/api/Commodity/getCommodityTypeList", "", { { "gameId", gameId }, { "ispublish", "0" } }));
    ASSERT_GT(types.count(), 0u);
    for (const JSON& type : types.arrayValue()) {
        EXPECT_FALSE(type["name"].stringValue().empty());
        EXPECT_TRUE(type["isAllServer"].isString());
    }

    JSON areas = successData(client.post("/api/Commodity/getAreaList", "", { { "gameId", gameId }, { "isAllServer", "0" } }));
    ASSERT_GT(areas.count(), 0u);
    EXPECT_FALSE(areas[0].contains("servers"));

    JSON servers = successData(client.post("/api/Commodity/getServerList", "",
        { { "areaId", areas[0]["id"].stringValue() }, { "isAllServer", "0" } }));
    ASSERT_GT(servers.count(), 0u);
    EXPECT_FALSE(servers[0]["name"].stringValue().empty());
}

// Tests that the pickers' requests for a game or area the demo does not have fail clearly.
TEST_F(HomeAndGamesTests, UnknownGameOrAreaFails)
{
    struct Case {
        const char* path;
        ServiceClient::Fields fields;
    };
    const Case cases[] = {
        { "/api/Commodity/getCommodityTypeList", { { "gameId", "999" } } },
        { "/api/Commodity/getCommodityTypeList", {} },
        { "/api/Commodity/getAreaList", { { "gameId", "" }, { "isAllServer", "" } } },
        { "/api/Commodity/getServerList", { { "areaId", "-1" } } },
    };
    for (const Case& testCase : cases) {
        JSON reply = client.post(testCase.path, "", testCase.fields);
        EXPECT_EQ(reply["status"].intValue(), 3001) << testCase.path;
        EXPECT_FALSE(reply["msg"].stringValue().empty());
    }
    EXPECT_EQ(client.send("GET", "/images/none.png").httpStatus, 404u);
}

} // namespace
