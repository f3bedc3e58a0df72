/*
 * Extends the product-actions fixture by routing the product-record path to a canonical goods
 * record. It also lets tests push a detail screen over a first screen, tap buttons as a user
 * would, list the record requests, read the web page on top, and get past the login screen. Each
 * helper that can start a request ends with settleReplies, so replies have landed before the test
 * checks anything.
 */
#include "tests/app/ProductDetailTestCase.h"

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScrollView.h"

void ProductDetailTestCase::SetUp()
{
    ProductActionsTestCase::SetUp();
    // Each detail test is answered with the CN7 record built by goodsRecord() unless it routes
    // this path again.
    routeData(commodityInfoPath, goodsRecord());
}

JSON ProductDetailTestCase::goodsRecord(const std::string& number)
{
    return JSON::object({
        { "commodityNo", number },
        { "canBuy", true },
        { "NewCommodityNo", "" },
        { "statusInfo", "" },
        { "kzuanPrice", "1200" },
        { "cartCount", 3 },
        { "serverId", "10101" },
        { "price", 12.5 },
        { "count", "8" },
        { "selTradeScale", "1元=100金" },
        { "commodityTypeName", "游戏币" },
        { "serverAndArea", "电信一区/一区1服" },
        { "inputType", true },
        { "title", "一区1服 金币一千万" },
        { "commodityUnit", "万金" },
        { "imgList", JSON::array({ "//img.example/1.png", "//img.example/2.png", "https://img.example/3.png" }) },
        { "unionServerList", "【电信一区】【电信二区】" },
        { "unionServer", "跨区交易" },
        { "commodityRemark", "在线秒发" },
        { "sellerCredit", JSON::array({ "//img.example/c1.png", "https://img.example/c2.png" }) },
        { "creditImg",
            JSON::array({ JSON::object({ { "title", "担保" }, { "remark", "平台担保交易" } }),
                JSON::object({ { "title", "包赔" }, { "remark", "找回包赔" } }) }) },
        { "isFavorite", 0 },
    });
}

void ProductDetailTestCase::openDetail(const std::shared_ptr<UIViewController>& screen)
{
    auto origin = std::make_shared<UIViewController>();
    origin->setTitle("我要买");
    showScreen(origin);
    // The requests already made are counted so that the wait below is for this screen's own
    // request. For example, with 2 earlier requests it waits for the third.
    const std::size_t before = server.requestsTo(commodityInfoPath).size();
    origin->show(screen, nullptr);
    pump();
    waitForRequests(commodityInfoPath, before + 1);
    settleReplies();
}

void ProductDetailTestCase::tapButton(const std::shared_ptr<UIButton>& button)
{
    ASSERT_TRUE(button);
    driver->layout();
    // A user scrolls the button into view first.
    for (auto parent = button->superview(); parent; parent = parent->superview()) {
        if (auto scrollView = std::dynamic_pointer_cast<UIScrollView>(parent)) {
            // The button's bounds are converted into the scroll view's coordinates, because
            // scrollRectToVisible takes a rect in the scroll view's own space.
            scrollView->scrollRectToVisible(button->convertRectToView(button->bounds(), scrollView.get()), false);
            driver->layout();
            break;
        }
    }
    ASSERT_TRUE(driver->tap(*button));
    settleReplies();
}

std::vector<std::string> ProductDetailTestCase::requestedNumbers() const
{
    std::vector<std::string> numbers;
    for (const auto& request : server.requestsTo(commodityInfoPath))
        numbers.push_back(request.formValue("commodityNo").value_or("<none>"));
    return numbers;
}

std::string ProductDetailTestCase::webPagePath() const
{
    auto page = std::dynamic_pointer_cast<MMSellH5ViewController>(topScreen());
    return page ? page->path : "";
}

bool ProductDetailTestCase::logInOnLoginScreen()
{
    auto login = std::dynamic_pointer_cast<MMLoginViewController>(topScreen());
    // When the top screen is not the login screen, nothing is done and false is returned.
    if (!login)
        return false;
    // Logging in happens before the login screen pops, so the user is logged in by the time the
    // screen below is back on top.
    logIn();
    login->popBack();
    settleReplies();
    return true;
}

bool ProductDetailTestCase::leaveLoginScreen()
{
    auto login = std::dynamic_pointer_cast<MMLoginViewController>(topScreen());
    if (!login)
        return false;
    login->popBack();
    settleReplies();
    return true;
}
