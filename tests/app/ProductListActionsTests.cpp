#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Alert/MMLoginAlertView.h"
#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "app/Class/Alert/MMProductMenuViewController.h"
#include "app/Class/Alert/MMProductMenuWindow.h"
#include "app/Class/Buy/MMAccountDetailViewController.h"
#include "app/Class/Buy/Car/Controller/MMCarViewController.h"
#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Class/Buy/MMProductListFilterView.h"
#include "app/Class/Buy/MMProductListImageViewController.h"
#include "app/Class/Buy/MMProductListPickers.h"
#include "app/Class/Buy/MMProductListRowActions.h"
#include "app/Class/Buy/MMProductListTableView.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Buy/MMProductListViewModel.h"
#include "app/Class/Buy/MMProductListWindow.h"
#include "app/Class/Buy/MMProductSimilaViewController.h"
#include "app/Class/Buy/MMProductSimilarViewModel.h"
#include "app/Class/Buy/ProductImageBrowserHost.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MMImageButton.h"
#include "app/Expand/MMNoDataView.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIStackView.h"
#include "tests/app/ProductActionsTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

const JSON goodsType = JSON::object({ { "id", "1" }, { "name", "游戏币" }, { "isAllServer", "0" } });
const JSON accountType = JSON::object({ { "id", "-6" }, { "name", "游戏账号" }, { "isAllServer", "1" } });
const JSON area = JSON::object({ { "id", "101" }, { "name", "电信一区" } });
const JSON server1 = JSON::object({ { "id", "10101" }, { "name", "一区1服" } });

JSON adverts(const JSON& list, const JSON& floating)
{
    JSON data = JSON::object();
    data.set("list", list);
    data.set("listFloat", floating);
    return data;
}

class ProductListActionsTests : public ProductActionsTestCase {
protected:
    void SetUp() override
    {
        ProductActionsTestCase::SetUp();
        routePickers();
        routeData(goodsListPath, JSON::object({ { "list", goodsRows(3) }, { "totalPage", 1 } }));
        routeData(advertsPath, adverts(JSON::object({ { "advertisementUrl", "//img.example/banner.png" } }),
                                   JSON::object({ { "advertisementUrl", "http://img.example/float.png" } })));
        routeData(retailPath, JSON::object({ { "list", JSON::object({ { "datas", JSON::array({ retailRow() }) } }) } }));
        routeData(favoritePath, JSON::null());
        routeData(cartPath, JSON::null());
    }

    static JSON retailRow()
    {
        return JSON::object({ { "configId", 7 }, { "minNumber", 10 }, { "scale", 95 }, { "unitText", "金" } });
    }

    std::shared_ptr<MMProductListViewController> openList(const JSON& type = goodsType)
    {
        auto origin = std::make_shared<UIViewController>();
        origin->setTitle("我要买");
        showScreen(origin);
        auto list = std::make_shared<MMProductListViewController>();
        auto& model = *list->viewModel;
        model.gameName.setValue(JSON::object({ { "id", "1" }, { "name", "剑影江湖" } }));
        model.gameType.setValue(type);
        model.gameArea.setValue(area);
        model.gameService.setValue(server1);
        origin->show(list, nullptr);
        pump();
        waitForRequests(goodsListPath, 1);
        waitForRequests(retailPath, 1);
        settleReplies();
        return list;
    }

    static std::shared_ptr<MMProductListRowActions> actionsOf(const MMProductListViewController& list)
    {
        return std::dynamic_pointer_cast<MMProductListRowActions>(list.viewModel->actions);
    }

    // The in-app web page on top, if it is one.
    std::string webPagePath() const
    {
        auto page = std::dynamic_pointer_cast<MMSellH5ViewController>(topScreen());
        return page ? page->path : "";
    }

    static bool endsWith(const std::string& text, const std::string& end)
    {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    std::size_t requestCount(const char* path) const { return server.requestsTo(path).size(); }
};

// Tests the adverts: the request's ids ("0" for a missing one), a banner that becomes the table's
// header, a floating advert that shows, and the blank 0.1-point header and hidden box when the
// reply has none or the address makes no URL.
TEST_F(ProductListActionsTests, AdvertsFillTheHeaderAndTheFloatingBox)
{
    auto list = openList();
    const auto request = server.requestsTo(advertsPath).at(0);
    EXPECT_EQ(request.queryValue("gameId"), "1");
    EXPECT_EQ(request.queryValue("commodityType"), "1");
    EXPECT_EQ(list->tableView->tableHeaderView(), list->imageView);
    EXPECT_FALSE(list->flexdBackView->isHidden());

    struct Case {
        const char* name;
        JSON data;
    };
    const std::vector<Case> cases {
        { "none", JSON::object() },
        { "bad address", adverts(JSON::object({ { "advertisementUrl", "not a url" } }), JSON::null()) },
    };
    for (const auto& advert : cases) {
        SCOPED_TRACE(advert.name);
        actionsOf(*list)->showAdvertisements(advert.data);
        EXPECT_NE(list->tableView->tableHeaderView(), list->imageView);
        EXPECT_EQ(list->tableView->tableHeaderView()->frame().height(), 0.1);
        EXPECT_TRUE(list->flexdBackView->isHidden());
    }
}

// Tests the retail rows' failure: with nothing else on show the list offers "加载失败,点击重试"
// (which retries nothing itself); a failed goods page then offers "获取失败,点击重试", whose retry
// asks for the retail rows and the goods again.
TEST_F(ProductListActionsTests, RetailFailureAndTheRetryReloadingTheRetailRows)
{
    routeFailure(retailPath, "零售不可用");
    routeData(goodsListPath, JSON::object({ { "list", JSON::array() }, { "totalPage", 0 } }));
    auto list = openList();
    auto empty = list->viewModel->nodataView;
    // The retail rows asked for again once the empty page is in, as the screen does on appearing.
    list->viewModel->loadRetailTop();
    ASSERT_TRUE(waitUntil([&] { return empty->titleLabel->text() == "加载失败,点击重试"; }));
    EXPECT_FALSE(empty->isHidden());
    EXPECT_FALSE(empty->callBack);

    routeFailure(goodsListPath, "服务器忙");
    list->viewModel->reloadList();
    ASSERT_TRUE(waitUntil([&] { return empty->titleLabel->text() == "获取失败,点击重试"; }));
    const auto retailBefore = requestCount(retailPath);
    const auto goodsBefore = requestCount(goodsListPath);
    routeData(retailPath, JSON::object({ { "list", JSON::object({ { "datas", JSON::array({ retailRow() }) } }) } }));
    routeData(goodsListPath, JSON::object({ { "list", goodsRows(3) }, { "totalPage", 1 } }));
    empty->reload();
    settleReplies();
    EXPECT_EQ(requestCount(retailPath), retailBefore + 1);
    EXPECT_EQ(requestCount(goodsListPath), goodsBefore + 1);
    EXPECT_TRUE(empty->isHidden());
    EXPECT_EQ(list->tableView->shops.value().count(), 1u);
}

// Tests that a long press opens the menu on goods rows only: a retail row, a section header or the
// empty space below the rows opens nothing (no menu waits for an answer).
TEST_F(ProductListActionsTests, LongPressesOutsideTheGoodsRowsOpenNothing)
{
    routeData(goodsListPath, JSON::object({ { "list", goodsRows(1) }, { "totalPage", 1 } }));
    auto list = openList();
    auto table = list->tableView;
    pump();
    auto retail = table->cellForRowAtIndexPath(IndexPath::forRow(0, 0));
    ASSERT_TRUE(retail);
    driver->longPress(*retail, 1.0);
    const CGRect header = table->rectForHeaderInSection(1);
    const CGRect lastRow = table->rectForRowAtIndexPath(IndexPath::forRow(0, 1));
    for (const CGPoint point : { CGPoint { header.midX(), header.midY() }, CGPoint { lastRow.midX(), lastRow.maxY() + 60 } }) {
        const CGPoint onScreen = table->convertPointToScreen(point);
        driver->longPress(onScreen, 1.0);
    }
    pump();
    EXPECT_FALSE(driver->find<MMProductMenuWindow>());
    EXPECT_EQ(topScreen(), list);
}

// Tests the retail offers: the request names the game, area, server and goods type, the rows reach
// the table, and a tap on one opens the retail order form after a login.
TEST_F(ProductListActionsTests, RetailOffersOpenTheirOrderFormAfterLogin)
{
    auto list = openList();
    const auto request = server.requestsTo(retailPath).at(0);
    EXPECT_EQ(request.queryValue("gameid"), "1");
    EXPECT_EQ(request.queryValue("areaid"), "101");
    EXPECT_EQ(request.queryValue("serverid"), "10101");
    EXPECT_EQ(request.queryValue("ctypeid"), "1");
    EXPECT_EQ(list->tableView->shops.value().count(), 1u);

    list->tableView->shopCallBack(retailRow());
    pump();
    auto login = std::dynamic_pointer_cast<MMLoginViewController>(topScreen());
    ASSERT_TRUE(login);
    logIn();
    login->popBack();
    pump();
    EXPECT_TRUE(endsWith(webPagePath(), "/app/createRetailMallOrder.aspx?ID=7&num=10&ssc=95")) << webPagePath();
}

// Tests where a tapped goods row leads: a game account always to the account detail, a row bought
// without a detail screen to its order form (no detail event), any other row to the goods detail.
TEST_F(ProductListActionsTests, TappedRowsOpenTheirDetailOrOrderForm)
{
    logIn();
    JSON direct = goodsRow(1);
    direct.set("inputType", false);

    auto accounts = openList(accountType);
    accounts->tableView->callBack(direct);
    pump();
    auto accountDetail = std::dynamic_pointer_cast<MMAccountDetailViewController>(topScreen());
    ASSERT_TRUE(accountDetail);
    EXPECT_EQ(accountDetail->viewModel->commodityNo.value(), "CN1");

    auto goods = openList();
    goods->tableView->callBack(direct);
    pump();
    EXPECT_TRUE(endsWith(webPagePath(), "/app/newCreateSingleOrder.aspx?ID=CN1")) << webPagePath();

    goods = openList();
    goods->tableView->callBack(goodsRow(2));
    pump();
    auto detail = std::dynamic_pointer_cast<MMProductDetailViewController>(topScreen());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->viewModel->commodityNo.value(), "CN2");
    const auto events = analyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "KS630_Product_Open_Detail"), 2);
}

// Tests a real long press on a goods row: the menu opens over the row and its cart button adds one
// of the goods to the cart of the list's server.
TEST_F(ProductListActionsTests, LongPressMenuAddsToTheCart)
{
    auto list = openList();
    auto cell = list->tableView->cellForRowAtIndexPath(IndexPath::forRow(1, 1));
    ASSERT_TRUE(cell);
    then([&] {
        driver->layout();
        auto menu = driver->find<MMProductMenuWindow>();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->product->backView.lock()->frame().origin.y,
            cell->convertRectToView(cell->bounds(), nullptr).origin.y);
        EXPECT_TRUE(driver->tap(*menu->product->stackView.lock()->arrangedSubviews().at(2)));
    });
    driver->longPress(*cell, 1.0);
    waitForRequests(cartPath, 1);
    settleReplies();
    const auto request = server.requestsTo(cartPath).at(0);
    EXPECT_EQ(request.formValue("serverid"), "10101");
    EXPECT_EQ(request.formValue("commodityno"), "CN1");
    EXPECT_EQ(request.formValue("commoditynumber"), "1");
    EXPECT_EQ(toast(), "添加成功");
    EXPECT_TRUE(logged("KS630_Product_Menu_Add_Car"));
}

// Tests the other menu actions: similar goods gets the list's choice and the row, a user's
// favourite goes to the server, buying opens the account or the single-goods order page, and the
// pictures open the browser without the first-use guide.
TEST_F(ProductListActionsTests, MenuActionsCarryTheRow)
{
    logIn();
    auto list = openList();
    auto actions = actionsOf(*list);
    actions->handleMenuAction(1, 2);
    pump();
    auto similar = std::dynamic_pointer_cast<MMProductSimilaViewController>(topScreen());
    ASSERT_TRUE(similar);
    EXPECT_EQ(similar->viewModel->model.value()["commodityNo"].stringValue(), "CN2");
    EXPECT_EQ(similar->viewModel->gameService.value(), server1);
    EXPECT_EQ(similar->viewModel->gameType.value(), goodsType);

    list = openList();
    actionsOf(*list)->handleMenuAction(2, 0);
    waitForRequests(favoritePath, 1);
    EXPECT_EQ(server.requestsTo(favoritePath).at(0).formValue("CommodityNo"), "CN0");

    actionsOf(*list)->handleMenuAction(5, 1);
    pump();
    EXPECT_TRUE(endsWith(webPagePath(), "/app/newCreateSingleOrder.aspx?ID=CN1")) << webPagePath();
    auto accounts = openList(accountType);
    actionsOf(*accounts)->handleMenuAction(5, 1);
    pump();
    EXPECT_TRUE(endsWith(webPagePath(), "/app/newCreateAccountOrder.aspx?ID=CN1")) << webPagePath();

    accounts = openList(accountType);
    actionsOf(*accounts)->handleMenuAction(4, 2);
    pump();
    auto browser = actionsOf(*accounts)->imageBrowser()->productImageAlert();
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->productVc()->index, 2);
    EXPECT_FALSE(UserDefaults::standard().object(MMProductListRowActions::firstShowKey).exists());
    for (const char* event : { "KS630_Product_Menu_Similar", "KS630_Product_Menu_Like", "KS630_Product_Menu_Buy",
             "KS630_Product_Menu_Show_Image" })
        EXPECT_TRUE(logged(event)) << event;
}

// Tests the first tap on a row's picture: the guide shows once per installation and the browser
// opens after it; later taps open the browser at once.
TEST_F(ProductListActionsTests, PictureGuideShowsOnce)
{
    auto list = openList();
    std::string guide;
    then([&] {
        driver->layout();
        auto window = driver->find<MMLoginAlertWindow>();
        ASSERT_TRUE(window);
        guide = window->alert->messageLabel.lock()->text();
        EXPECT_TRUE(driver->tap(*window->alert->doneButton.lock()));
    });
    routeData(commodityInfoPath, productRecord(JSON::array(), JSON::array()));
    list->tableView->productImageCallBack(1);
    EXPECT_EQ(guide, "左右滑动切换图片\n\n上下滑动切换商品");
    auto browser = actionsOf(*list)->imageBrowser()->productImageAlert();
    ASSERT_TRUE(browser);
    settleReplies();
    EXPECT_TRUE(driver->tap(*browser->productVc()->closeButton));
    EXPECT_FALSE(actionsOf(*list)->imageBrowser()->productImageAlert());

    list->tableView->productImageCallBack(0);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(actionsOf(*list)->imageBrowser()->productImageAlert());
}

// Tests the goods-type picker: it lists the game's types, and a new type reloads the list from
// page 1 with it, the adverts and the retail offers, clears the option choices and logs the event.
TEST_F(ProductListActionsTests, GoodsTypePickerChangesTheListInPlace)
{
    auto list = openList();
    list->viewModel->sxData = OptionChoices { { "3" } };
    const auto before = std::make_tuple(requestCount(goodsListPath), requestCount(advertsPath), requestCount(retailPath));
    auto pickers = std::make_shared<MMProductListPickers>(list->viewModel);
    pickers->showType();
    waitForRequests(typeListPath, 1);
    settleReplies();
    EXPECT_EQ(server.requestsTo(typeListPath).at(0).formValue("ispublish"), "0");
    ASSERT_TRUE(list->viewModel->alert);
    EXPECT_TRUE(list->filterView->typeButton->isSelected());

    pickers->typeDidChoose(true, accountType);
    settleReplies();
    EXPECT_FALSE(list->filterView->typeButton->isSelected());
    EXPECT_EQ(list->viewModel->gameType.value(), accountType);
    EXPECT_FALSE(list->viewModel->sxData);
    EXPECT_EQ(requestCount(goodsListPath), std::get<0>(before) + 1);
    EXPECT_EQ(server.requestsTo(goodsListPath).back().queryValue("c"), "-6");
    EXPECT_EQ(server.requestsTo(goodsListPath).back().queryValue("p"), "1");
    EXPECT_EQ(requestCount(advertsPath), std::get<1>(before) + 1);
    EXPECT_EQ(requestCount(retailPath), std::get<2>(before) + 1);
    EXPECT_TRUE(logged("KS630_Product_Game_Type_Update {\"type\":\"游戏账号\"}"));
}

// Tests the area and server picker's answers: the same choice or a missing server change nothing,
// another server reloads the list and the retail offers once, another area reloads the offers
// twice (emptied server, new server) and the list once.
TEST_F(ProductListActionsTests, AreaPickerAnswersReloadAsNeeded)
{
    auto list = openList();
    auto pickers = std::make_shared<MMProductListPickers>(list->viewModel);
    struct Case {
        const char* name;
        JSON area;
        JSON server;
        std::size_t listReloads;
        std::size_t retailReloads;
    };
    const JSON server2 = JSON::object({ { "id", "10102" }, { "name", "一区2服" } });
    const JSON area2 = JSON::object({ { "id", "102" }, { "name", "网通一区" } });
    const JSON server3 = JSON::object({ { "id", "10201" }, { "name", "网通1服" } });
    const std::vector<Case> cases {
        { "same choice", area, server1, 0, 0 },
        { "no server", area2, JSON::null(), 0, 0 },
        { "other server", area, server2, 1, 1 },
        { "other area", area2, server3, 1, 2 },
    };
    for (const auto& answer : cases) {
        SCOPED_TRACE(answer.name);
        const auto lists = requestCount(goodsListPath);
        const auto offers = requestCount(retailPath);
        pickers->areaDidChoose(answer.area, answer.server);
        settleReplies();
        EXPECT_EQ(requestCount(goodsListPath) - lists, answer.listReloads);
        EXPECT_EQ(requestCount(retailPath) - offers, answer.retailReloads);
    }
    EXPECT_EQ(list->viewModel->gameService.value(), server3);
    EXPECT_TRUE(logged("KS630_Product_Game_Area_Service_Update {\"area\":\"网通一区\",\"service\":\"网通1服\"}"));
}

// Tests the navigation-bar menu's rows: the cart needs a login ("请登录" when refused) and opens
// with the list's server, "我要买" goes back one screen, and customer service opens the chat.
TEST_F(ProductListActionsTests, RightMenuLeadsOnward)
{
    auto list = openList();
    auto pickers = std::make_shared<MMProductListPickers>(list->viewModel);
    pickers->handleRightMenu(0);
    pump();
    auto login = std::dynamic_pointer_cast<MMLoginViewController>(topScreen());
    ASSERT_TRUE(login);
    login->popBack();
    pump();
    EXPECT_EQ(toast(), "请登录");

    logIn();
    pickers->handleRightMenu(0);
    pump();
    auto cart = std::dynamic_pointer_cast<MMCarViewController>(topScreen());
    ASSERT_TRUE(cart);
    EXPECT_EQ(cart->viewModel->serviceId.value(), "10101");

    list = openList();
    pickers = std::make_shared<MMProductListPickers>(list->viewModel);
    pickers->handleRightMenu(1);
    pump();
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "我要买" }));

    list = openList();
    pickers = std::make_shared<MMProductListPickers>(list->viewModel);
    pickers->handleRightMenu(4);
    pump();
    const auto calls = sdks->log->calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& call) { return call.starts_with("chat.open"); }));
}

} // namespace
