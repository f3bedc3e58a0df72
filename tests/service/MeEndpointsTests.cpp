#include "tests/service/ServiceTest.h"

#include <algorithm>

namespace {

class MeEndpointsTests : public ServiceTest {
protected:
    std::vector<int> unreadCounts(const std::string& token)
    {
        std::vector<int> counts;
        for (const auto& row : client.post("/api/NewMessage/GetNewMsgTypeNumber", token)["data"].arrayValue())
            counts.push_back(static_cast<int>(row["num"].intValue()));
        return counts;
    }

    JSON messagePage(const std::string& token, const std::string& type, const std::string& index)
    {
        return client.post("/api/NewMessage/GetNewMsgList", token,
            { { "msgType", type }, { "startTime", "" }, { "endTime", "" }, { "pageIndex", index }, { "pageSize", "10" } });
    }

    std::vector<std::string> favoriteNumbers(const std::string& token, const std::string& index = "1")
    {
        std::vector<std::string> numbers;
        const JSON reply = client.get("/api/AppMyFavorite/GetMyFavoriteList", token, { { "PageIndex", index }, { "PageSize", "10" } }).json();
        for (const auto& row : reply["data"]["list"].arrayValue())
            numbers.push_back(row["commodityNo"].stringValue());
        return numbers;
    }
};

} // namespace

// Tests the Me page's figures: the demo user's counters and unread flag, the advertisements for
// anyone, and the user-only routes refusing a guest.
TEST_F(MeEndpointsTests, MePageFigures)
{
    const std::string token = logIn();
    const JSON counts = client.post("/api/UserCenter/OrderCount", token)["data"];
    EXPECT_EQ(counts["buyNumber2"].intValue(), 4);
    EXPECT_EQ(counts["sellNumber2"].intValue(), 3);
    EXPECT_EQ(client.post("/api/NewMessage/GetLastestMsg", token)["data"], JSON(true));
    const JSON adverts = client.get("/api/Common/GetPersonalCenterADList").json()["data"];
    EXPECT_TRUE(adverts["personalLittle"]["advertisementUrl"].stringValue().starts_with("//127.0.0.1:"));
    EXPECT_EQ(adverts["personalBig"]["nativePage"].intValue(), 7);
    for (const char* path : { "/api/UserCenter/OrderCount", "/api/NewMessage/GetLastestMsg", "/api/UserCenter/getUserChoose" })
        EXPECT_EQ(client.post(path)["status"].intValue(), 1002) << path;
}

// Tests the messages: categories with their unread counts, pages of ten ending with status -1,
// marking one category and then all read, and the unread flag following.
TEST_F(MeEndpointsTests, MessagesPageAndMarkRead)
{
    const std::string token = logIn();
    EXPECT_EQ(unreadCounts(token), (std::vector<int> { 3, 2, 1, 0 }));
    const JSON first = messagePage(token, "1", "1");
    ASSERT_EQ(first["data"]["list"].count(), 10u);
    EXPECT_EQ(messagePage(token, "1", "2")["data"]["list"].count(), 3u);
    EXPECT_EQ(messagePage(token, "1", "3")["status"].intValue(), -1);
    EXPECT_EQ(messagePage(token, "1", "0")["status"].intValue(), 3002);

    EXPECT_EQ(client.post("/api/NewMessage/ToSetReadedAll", token, { { "msgType", "2" } })["status"].intValue(), 0);
    EXPECT_EQ(unreadCounts(token), (std::vector<int> { 3, 0, 1, 0 }));
    EXPECT_EQ(client.post("/api/NewMessage/ToSetReadedAll", token, { { "msgType", "" } })["status"].intValue(), 0);
    EXPECT_EQ(unreadCounts(token), (std::vector<int> { 0, 0, 0, 0 }));
    EXPECT_EQ(client.post("/api/NewMessage/GetLastestMsg", token)["data"], JSON(false));
}

// Tests the order lookup of the message links: a sample order by its number, an unknown one refused.
TEST_F(MeEndpointsTests, OrderLookup)
{
    const std::string token = logIn();
    const JSON order = client.post("/api/Order/orderInfo", token, { { "orderNo", "610000000902" } });
    EXPECT_EQ(order["data"]["businessType"].stringValue(), "5");
    EXPECT_EQ(client.post("/api/Order/orderInfo", token, { { "orderNo", "1" } })["status"].intValue(), 3001);
}

// Tests the favourites: two pages of the demo user's, a goods number no longer listed shown greyed,
// removing one and all, a guest's list by joined numbers, and bringing guest favourites along.
TEST_F(MeEndpointsTests, Favorites)
{
    const std::string token = logIn();
    const auto firstPage = favoriteNumbers(token);
    ASSERT_EQ(firstPage.size(), 10u);
    const JSON page = client.get("/api/AppMyFavorite/GetMyFavoriteList", token, { { "PageIndex", "2" }, { "PageSize", "10" } }).json()["data"];
    EXPECT_EQ(page["totalPage"].intValue(), 2);
    const auto rows = page["list"].arrayValue();
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const JSON& row) { return row["nShowStatus"].intValue() == 0; }));

    const JSON removed = client.post("/api/AppMyFavorite/DelMyFavorite", token, { { "CommodityNo", firstPage[0] }, { "type", "1" } });
    EXPECT_EQ(removed["status"].intValue(), 0);
    EXPECT_EQ(favoriteNumbers(token).front(), firstPage[1]);
    EXPECT_EQ(client.post("/api/AppMyFavorite/DelMyFavorite", token, { { "CommodityNo", "" }, { "type", "1" } })["status"].intValue(), 3002);
    EXPECT_EQ(client.post("/api/AppMyFavorite/DelMyFavorite", token, { { "CommodityNo", "" }, { "type", "0" } })["status"].intValue(), 0);
    EXPECT_TRUE(favoriteNumbers(token).empty());

    const JSON guest = client.post("/api/AppMyFavorite/GetMyFavoriteListNoUserID", "", { { "commodityNo", firstPage[1] + ";" + firstPage[2] } });
    EXPECT_EQ(guest["data"]["list"].count(), 2u);
    EXPECT_EQ(client.post("/api/AppMyFavorite/AddMyFavorite", token, { { "CommodityNo", firstPage[1] + ";" + firstPage[2] } })["status"].intValue(), 0);
    EXPECT_EQ(favoriteNumbers(token), (std::vector<std::string> { firstPage[1], firstPage[2] }));
}

// Tests the trade choices and the online state: the sample choices, a change kept for the run,
// values outside 0 and 1 or unknown ids refused, and the online state in the user's details.
TEST_F(MeEndpointsTests, ChoicesAndOnlineState)
{
    const std::string token = logIn();
    const JSON choices = client.post("/api/UserCenter/getUserChoose", token)["data"];
    ASSERT_EQ(choices.count(), 7u);
    EXPECT_EQ(choices[0]["type"].intValue(), 31);
    EXPECT_EQ(choices[0]["value"].intValue(), 1);
    EXPECT_EQ(client.post("/api/UserCenter/manageUserChoose", token, { { "type", "31" }, { "value", "0" } })["status"].intValue(), 0);
    EXPECT_EQ(client.post("/api/UserCenter/getUserChoose", token)["data"][0]["value"].intValue(), 0);
    for (const auto& [type, value] : std::vector<std::pair<std::string, std::string>> { { "30", "1" }, { "31", "2" }, { "x", "1" } })
        EXPECT_EQ(client.post("/api/UserCenter/manageUserChoose", token, { { "type", type }, { "value", value } })["status"].intValue(), 3002);

    EXPECT_EQ(client.post("/api/UserCenter/updateUserOnlineState", token, { { "state", "0" } })["status"].intValue(), 0);
    EXPECT_EQ(client.post("/api/UserCenter/getUserInfo", token)["data"]["onLine"], JSON(false));
    EXPECT_EQ(client.post("/api/UserCenter/updateUserOnlineState", token, { { "state", "on" } })["status"].intValue(), 3002);
}

// Tests the feedback: a complete form is thanked for, each missing or malformed field refused with
// the app's own message.
TEST_F(MeEndpointsTests, Feedback)
{
    const std::string token = logIn();
    const ServiceClient::Fields good { { "content", " 很好 " }, { "degree", "2" }, { "qq", "10001" }, { "phone", "13812345678" } };
    const JSON sent = client.post("/api/UserCenter/feedBack", token, good);
    EXPECT_EQ(sent["status"].intValue(), 0);
    EXPECT_EQ(sent["msg"].stringValue(), "感谢您的反馈");
    const std::vector<std::pair<std::pair<std::string, std::string>, std::string>> bad {
        { { "content", "   " }, "请输入您的宝贵意见" },
        { { "content", std::string(151, 'a') }, "请输入您的宝贵意见" },
        { { "phone", "23812345678" }, "请输入正确的手机号" },
        { { "qq", "1234" }, "请输入有效的QQ号" },
        { { "degree", "9" }, "请选择满意度" },
    };
    for (const auto& [field, message] : bad) {
        ServiceClient::Fields fields = good;
        for (auto& [name, value] : fields)
            if (name == field.first)
                value = field.second;
        const JSON refused = client.post("/api/UserCenter/feedBack", token, fields);
        EXPECT_NE(refused["status"].intValue(), 0) << field.first;
        EXPECT_EQ(refused["msg"].stringValue(), message) << field.first;
    }
}

// Tests the check-in page behind the "签到有礼" advert: a titled page for a user (the login page for
// a guest), where the user checks in once a day.
TEST_F(MeEndpointsTests, CheckInPage)
{
    const JSON adverts = client.get("/api/Common/GetPersonalCenterADList").json()["data"];
    const std::string address = adverts["personalLittle"]["jumpPage"].stringValue();
    ASSERT_EQ(address, service.baseURL() + "/app/checkIn.aspx");
    const std::string token = logIn();
    const auto page = client.get("/app/checkIn.aspx", token);
    EXPECT_EQ(page.httpStatus, 200u);
    EXPECT_NE(page.body.find("<title>签到有礼</title>"), std::string::npos);
    EXPECT_NE(page.body.find("立即签到"), std::string::npos);
    EXPECT_EQ(client.get("/app/checkIn.aspx").body.find("签到有礼"), std::string::npos);

    const JSON first = client.post("/app/checkIn", token);
    EXPECT_EQ(first["status"].intValue(), 0);
    EXPECT_EQ(first["data"]["days"].intValue(), 1);
    EXPECT_EQ(client.post("/app/checkIn", token)["status"].intValue(), 3007);
    EXPECT_NE(client.get("/app/checkIn.aspx", token).body.find("今日已签到"), std::string::npos);
}
