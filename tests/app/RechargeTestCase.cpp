/*
 * Builds the recharge centre's canonical JSON rows and hands them to the stub server, then opens
 * the centre on a chosen page. Each static builder returns a fresh array or object. routeRecharge
 * registers each builder's output, or a small inline list, under its path through routeData, so it
 * must run before a page asks for that path. openCentre shows the centre as the root of a
 * navigation controller and runs the loop twice before returning it.
 */
#include "tests/app/RechargeTestCase.h"

#include "app/Class/Home/ReaCenter/Center/MMReaCenterViewController.h"
#include "tests/support/CanonicalReplies.h"

// Only the first game is hot and has an image, and the third's initial is lower case "w".
JSON RechargeTestCase::cardGames()
{
    return JSON::array({
        JSON::object({ { "id", "11" }, { "name", "剑影江湖" }, { "hot", true }, { "firstCharactor", "J" },
            { "pinyin", "jianying" }, { "gameImage", "//img.example/11.png" } }),
        JSON::object({ { "id", "12" }, { "name", "英雄岛" }, { "hot", false }, { "firstCharactor", "Y" },
            { "pinyin", "yingxiongdao" } }),
        JSON::object({ { "id", "13" }, { "name", "问道" }, { "hot", false }, { "firstCharactor", "w" },
            { "pinyin", "wendao" } }),
    });
}

// The rows mix numbers and strings for the same fields: price is 98.5 or "97", and isAreaAndServer
// is 0 or "1".
JSON RechargeTestCase::cardPrices()
{
    return JSON::array({
        JSON::object({ { "marketPrice", 100 }, { "price", 98.5 }, { "point", "1000" }, { "isAreaAndServer", 0 } }),
        JSON::object({ { "marketPrice", 30 }, { "price", 9.9 }, { "point", "300" }, { "isAreaAndServer", 1 } }),
        JSON::object({ { "marketPrice", 99.9 }, { "price", "97" }, { "point", "999" }, { "isAreaAndServer", "1" } }),
    });
}

// The third row has a fractional scale, "9.99", beside the whole ones.
JSON RechargeTestCase::phonePrices()
{
    return JSON::array({
        JSON::object({ { "price", 1000 }, { "scale", "10" } }),
        JSON::object({ { "price", 5000 }, { "scale", "50" } }),
        JSON::object({ { "price", 999 }, { "scale", "9.99" } }),
    });
}

JSON RechargeTestCase::phoneInfo()
{
    return JSON::array({
        JSON::object({ { "region", "广东移动" }, { "returnPrice", 990 } }),
        JSON::object({ { "region", "广东移动" }, { "returnPrice", 4950 } }),
        JSON::object({ { "region", "广东移动" }, { "returnPrice", 890 } }),
    });
}

JSON RechargeTestCase::phoneHistory()
{
    return JSON::array({ JSON::object({ { "phoneNo", "13800138000" } }), JSON::object({ { "phoneNo", "13912345678" } }),
        JSON::object({ { "phoneNo", "15000000001" } }) });
}

JSON RechargeTestCase::videoCategories()
{
    return JSON::array({ JSON::object({ { "id", "v1" }, { "name", "腾讯视频" } }),
        JSON::object({ { "id", "v2" }, { "name", "爱奇艺" } }) });
}

// Builds rows for indexes first to first + count - 1; for example, (1, 10) gives FM1 to FM10, with
// "热卖" on odd indexes and an empty label on even ones.
JSON RechargeTestCase::videoProducts(int first, int count)
{
    JSON rows = JSON::array();
    for (int index = first; index < first + count; ++index)
        rows.append(JSON::object({ { "commodityNo", "FM" + std::to_string(index) }, { "title", "会员" + std::to_string(index) },
            { "image", "p" + std::to_string(index) + ".png" }, { "lbltitle", index % 2 ? "热卖" : "" }, { "price", 12.5 } }));
    return rows;
}

// pointsOnly is sent as isOnlyZuan, and the order number and price stay fixed.
JSON RechargeTestCase::payInfo(bool pointsOnly)
{
    return JSON::object({ { "orderNo", "R100" }, { "price", "19.80" }, { "isOnlyZuan", pointsOnly } });
}

void RechargeTestCase::routeRecharge()
{
    routeData(cardGamesPath, cardGames());
    routeData(cardPricesPath, cardPrices());
    routeData(cardHistoryPath, JSON::array({ JSON::object({ { "phoneNo", "player1" } }) }));
    routeData(phonePricesPath, phonePrices());
    routeData(phoneHistoryPath, phoneHistory());
    routeData(phoneInfoPath, phoneInfo());
    routeData(videoCategoriesPath, videoCategories());
    // Sends the first ten products with a page count of 2, and uses the stub server's base URL as
    // imgprefix.
    routeData(videoProductsPath, JSON::object({ { "imgprefix", server.baseURL() }, { "list", videoProducts(1, 10) },
                                     { "pageCount", 2 } }));
    routeData(areaListPath, areas());
    routeData(serverListPath, servers());
    routeData(payInfoPath, payInfo());
}

std::shared_ptr<MMReaCenterViewController> RechargeTestCase::openCentre(int index)
{
    auto centre = std::make_shared<MMReaCenterViewController>();
    // Set before showScreen, because the scroll to this page is queued by the first layout.
    centre->index = index;
    navigation = showScreen(centre);
    // The first layout queues the scroll to the page; the next turn of the loop runs it.
    pump();
    pump();
    return centre;
}
