#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Alert/MMProductMenuWindow.h"
#include "app/Class/Alert/MMProductMenuViewController.h"
#include "app/Class/Buy/MMAccountDetailViewController.h"
#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Class/Buy/MMProductListImageViewController.h"
#include "app/Class/Buy/MMProductListImageViewModel.h"
#include "app/Class/Buy/MMProductListWindow.h"
#include "app/Class/Buy/MMProductSimilaViewController.h"
#include "app/Class/Buy/MMProductSimilarTableView.h"
#include "app/Class/Buy/MMProductSimilarView.h"
#include "app/Class/Buy/MMProductSimilarViewModel.h"
#include "app/Class/Buy/MMTagsCollectionView.h"
#include "app/Class/Buy/MMTagsCollectionViewCell.h"
#include "app/Class/Buy/MMTagsListView.h"
#include "app/Expand/GuestFavorites.h"
#include "app/Expand/ImageLoading.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIStackView.h"
#include "tests/app/ProductActionsTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

const JSON weapon = JSON::object({ { "itemId", "12" }, { "optionValue", "3" }, { "optionName", "武器" } });
const JSON speed = JSON::object({ { "itemId", "15" }, { "optionValue", "7" }, { "optionName", "即时" } });

class SimilarGoodsTests : public ProductActionsTestCase {
protected:
    void SetUp() override
    {
        ProductActionsTestCase::SetUp();
        routeData(commodityInfoPath, productRecord(JSON::array({ weapon, speed }), JSON::array()));
        // Three pages of three rows each; page 2 fails while failPageTwo is set.
        server.route(goodsListPath, [this](const RecordedRequest& request) {
            const int page = std::stoi(request.queryValue("p").value_or("1"));
            if (page == 2 && failPageTwo)
                return StubReply::json(CanonicalReplies::failureEnvelope(5, "服务繁忙"));
            return StubReply::json(CanonicalReplies::okEnvelope(
                JSON::object({ { "list", goodsRows(3, (page - 1) * 3) }, { "totalPage", 3 } })));
        });
    }

    // The similar-goods screen opened from a list of `typeId` for the reference row.
    std::shared_ptr<MMProductSimilaViewController> openSimilar(const std::string& typeId = "1",
        const JSON& reference = goodsRow(7))
    {
        auto origin = std::make_shared<UIViewController>();
        origin->setTitle("商品列表");
        showScreen(origin);
        auto screen = std::make_shared<MMProductSimilaViewController>();
        auto& model = *screen->viewModel;
        model.gameName.setValue(JSON::object({ { "id", "1" }, { "name", "剑影江湖" } }));
        model.gameType.setValue(JSON::object({ { "id", typeId }, { "name", "游戏币" } }));
        model.gameArea.setValue(JSON::object({ { "id", "101" }, { "name", "电信一区" } }));
        model.gameService.setValue(JSON::object({ { "id", "10101" }, { "name", "一区1服" } }));
        model.model.accept(reference);
        origin->show(screen, nullptr);
        pump();
        waitUntil([&] { return !server.requestsTo(goodsListPath).empty(); });
        settleReplies();
        return screen;
    }

    std::vector<RecordedRequest> listRequests() const { return server.requestsTo(goodsListPath); }

    std::shared_ptr<MMTagsCollectionViewCell> tag(MMProductSimilaViewController& screen, int index)
    {
        auto tags = screen.prouctView->tagView.lock();
        return std::dynamic_pointer_cast<MMTagsCollectionViewCell>(
            tags->collectionView->cellForItemAtIndexPath(IndexPath::forItem(index, 0)));
    }

    void pullUp(MMProductSimilaViewController& screen)
    {
        screen.tableView->refreshFooter()->beginRefreshing();
        pump();
        settleReplies();
    }

    bool failPageTwo = false;
};

// Tests the option string: itemId "a" optionValue, joined by "-", empty without options.
TEST_F(SimilarGoodsTests, OptionStringJoinsTheSelectedOptions)
{
    EXPECT_EQ(MMProductSimilarViewModel::optionString({ weapon, speed }), "12a3-15a7");
    EXPECT_EQ(MMProductSimilarViewModel::optionString({ speed }), "15a7");
    EXPECT_EQ(MMProductSimilarViewModel::optionString({}), "");
}

// Tests the screen as it opens: the card shows the reference row, its record is asked for, and the
// first page asks for goods like it with all its options selected; every row is 155 points high.
TEST_F(SimilarGoodsTests, OpeningListsGoodsLikeTheReference)
{
    auto screen = openSimilar();
    EXPECT_EQ(navigationTitles().back(), "找相似");
    EXPECT_EQ(screen->prouctView->titleLabel.lock()->text(), "商品7");
    EXPECT_EQ(screen->prouctView->areaLabel.lock()->text(), "电信一区/一区1服");
    EXPECT_EQ(screen->prouctView->priceLabel.lock()->text(), "¥7.00");
    EXPECT_EQ(screen->prouctView->imageButton.lock()->imageForState(UIControlState::Normal), placeholderImage())
        << "the placeholder shows while the picture loads";
    screen->prouctView->setModel(goodsRow(8, ""));
    EXPECT_EQ(screen->prouctView->imageButton.lock()->imageForState(UIControlState::Normal), placeholderImage())
        << "a row without a picture keeps the placeholder";
    EXPECT_EQ(server.requestsTo(commodityInfoPath).at(0).formValue("commodityNo"), "CN7");

    const auto request = listRequests().at(0);
    EXPECT_EQ(request.method, "GET");
    const std::vector<std::pair<std::string, std::string>> expected {
        { "gm", "1" }, { "area", "101" }, { "srv", "10101" }, { "c", "1" }, { "likePrice", "7.00" }, { "price", "" },
        { "b", "" }, { "key", "" }, { "o", "" }, { "sx", "12a3-15a7" }, { "p", "1" }, { "ps", "20" },
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(request.queryValue(key), value) << key;
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 3);
    EXPECT_EQ(screen->tableView->rectForRowAtIndexPath(IndexPath::forRow(1, 0)).height(), 155);
    ASSERT_TRUE(tag(*screen, 0));
    EXPECT_FALSE(tag(*screen, 0)->imageView->isHidden());
}

// Tests the option tags: deselecting one restarts at page 1 without it, selecting it again puts it
// at the end, so the pairs follow the order of selection.
TEST_F(SimilarGoodsTests, TagsNarrowTheListInTheOrderChosen)
{
    auto screen = openSimilar();
    auto tags = screen->prouctView->tagView.lock();
    ASSERT_TRUE(driver->tap(*tag(*screen, 0)));
    settleReplies();
    EXPECT_EQ(listRequests().back().queryValue("sx"), "15a7");
    EXPECT_EQ(listRequests().back().queryValue("p"), "1");
    EXPECT_TRUE(tag(*screen, 0)->imageView->isHidden());

    ASSERT_TRUE(driver->tap(*tag(*screen, 1)));
    settleReplies();
    EXPECT_EQ(listRequests().back().queryValue("sx"), "");
    ASSERT_TRUE(driver->tap(*tag(*screen, 0)));
    settleReplies();
    EXPECT_EQ(listRequests().back().queryValue("sx"), "12a3");
}

// Tests that two quick tag taps end with the list of the last selection: the second reload, made
// while the first one's reply is on its way, asks for page 1 of the new options, and the slower
// reply to the first is dropped.
TEST_F(SimilarGoodsTests, QuickTagTapsEndWithTheLastSelection)
{
    auto screen = openSimilar();
    server.route(goodsListPath, [](const RecordedRequest& request) {
        const bool first = request.queryValue("sx") == "15a7";
        const auto reply = StubReply::json(CanonicalReplies::okEnvelope(
            JSON::object({ { "list", goodsRows(2, first ? 100 : 200) }, { "totalPage", 1 } })));
        return first ? reply.after(5) : reply;
    });
    ASSERT_TRUE(driver->tap(*tag(*screen, 0)));
    ASSERT_TRUE(driver->tap(*tag(*screen, 1)));
    settleReplies();
    advance(6);
    settleReplies();
    EXPECT_EQ(listRequests().back().queryValue("sx"), "");
    EXPECT_EQ(listRequests().back().queryValue("p"), "1");
    ASSERT_EQ(screen->tableView->numberOfRowsInSection(0), 2);
    EXPECT_EQ(screen->viewModel->data.value()[0]["commodityNo"].stringValue(), "CN200");
    EXPECT_FALSE(screen->tableView->refreshHeader()->isRefreshing());
}

// Tests that a later page whose reply carries no list ends the list: the rows stay, the footer
// shows that nothing more comes and no toast is shown.
TEST_F(SimilarGoodsTests, PageWithoutAListEndsTheList)
{
    auto screen = openSimilar();
    server.route(goodsListPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "totalPage", 3 } }))));
    pullUp(*screen);
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 3);
    EXPECT_TRUE(screen->tableView->refreshFooter()->isNoMoreData());
    EXPECT_EQ(toast(), "");
}

// Tests the paging: pages are appended, the footer offers more until the last page, and a failed
// page is asked for again by the next pull-up instead of being skipped.
TEST_F(SimilarGoodsTests, PagesAppendAndAFailedPageIsRetried)
{
    auto screen = openSimilar();
    auto footer = screen->tableView->refreshFooter();
    EXPECT_FALSE(footer->isNoMoreData());

    failPageTwo = true;
    pullUp(*screen);
    EXPECT_EQ(toast(), "服务繁忙");
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 3);
    failPageTwo = false;
    pullUp(*screen);
    pullUp(*screen);
    std::vector<std::string> pages;
    for (const auto& request : listRequests())
        pages.push_back(request.queryValue("p").value_or(""));
    EXPECT_EQ(pages, (std::vector<std::string> { "1", "2", "2", "3" }));
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 9);
    EXPECT_TRUE(footer->isNoMoreData());
}

// Tests that a failed record request tells the user and asks for no list.
TEST_F(SimilarGoodsTests, FailedRecordAsksForNoList)
{
    routeFailure(commodityInfoPath, "商品不存在");
    auto origin = std::make_shared<UIViewController>();
    showScreen(origin);
    auto screen = std::make_shared<MMProductSimilaViewController>();
    screen->viewModel->model.accept(goodsRow(7));
    origin->show(screen, nullptr);
    waitUntil([&] { return !server.requestsTo(commodityInfoPath).empty(); });
    settleReplies();
    EXPECT_EQ(toast(), "获取信息失败");
    EXPECT_TRUE(listRequests().empty());
    EXPECT_FALSE(visibleLoadingText());
}

// Tests that a tapped row opens the game-account detail for goods type "-6" and the goods detail
// for any other type, with the row's number, and logs the event.
TEST_F(SimilarGoodsTests, RowsOpenTheDetailOfTheListsType)
{
    for (const std::string typeId : { "-6", "1" }) {
        SCOPED_TRACE(typeId);
        auto screen = openSimilar(typeId);
        ASSERT_TRUE(tapRow(*screen->tableView, 1));
        pump();
        auto top = topScreen();
        if (typeId == "-6") {
            auto detail = std::dynamic_pointer_cast<MMAccountDetailViewController>(top);
            ASSERT_TRUE(detail);
            EXPECT_EQ(detail->viewModel->commodityNo.value(), "CN1");
        } else {
            auto detail = std::dynamic_pointer_cast<MMProductDetailViewController>(top);
            ASSERT_TRUE(detail);
            EXPECT_EQ(detail->viewModel->commodityNo.value(), "CN1");
        }
    }
    EXPECT_TRUE(logged("KS630_Product_Open_Detail"));
}

// Tests the long-press menu: favourite and pictures only, the pictures entry only for a row with a
// picture; a guest's favourite toggles, and a full guest list sends the user to log in.
TEST_F(SimilarGoodsTests, MenuFavouritesForAGuest)
{
    std::vector<std::string> offered;
    const auto chooseFavourite = [&] {
        driver->layout();
        auto menu = driver->find<MMProductMenuWindow>();
        offered.clear();
        for (const auto& view : menu->product->stackView.lock()->arrangedSubviews())
            offered.push_back(std::dynamic_pointer_cast<UIButton>(view)->titleForState(UIControlState::Normal).value_or(""));
        EXPECT_TRUE(driver->tap(*menu->product->stackView.lock()->arrangedSubviews().at(0)));
    };
    auto screen = openSimilar();
    then(chooseFavourite);
    screen->viewModel->showMenu(0);
    EXPECT_EQ(offered, (std::vector<std::string> { "收藏", "查看大图" }));
    EXPECT_EQ(toast(), "收藏成功");
    advance(1.5);
    then(chooseFavourite);
    screen->viewModel->showMenu(0);
    EXPECT_EQ(toast(), "取消收藏成功");
    EXPECT_TRUE(logged("KS630_Product_Menu_Like"));

    advance(1.5);
    for (int index = 0; index < 20; ++index)
        toggleGuestFavorite("FULL" + std::to_string(index));
    JSON noPicture = screen->viewModel->data.value();
    noPicture.setAt(0, goodsRow(0, ""));
    screen->viewModel->data.accept(noPicture);
    pump();
    then(chooseFavourite);
    screen->viewModel->showMenu(0);
    EXPECT_EQ(offered, (std::vector<std::string> { "收藏" }));
    EXPECT_EQ(toast(), "请先登录");
    EXPECT_FALSE(std::dynamic_pointer_cast<MMLoginViewController>(topScreen()));
    advance(0.4);
    auto login = std::dynamic_pointer_cast<MMLoginViewController>(topScreen());
    ASSERT_TRUE(login);

    // Logging in there adds the favourite on the server.
    logIn();
    ASSERT_TRUE(login->callBack);
    login->callBack(true);
    settleReplies();
    const auto added = server.requestsTo(favoritePath);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].formValue("CommodityNo"), "CN0");
}

// Tests the picture browser from a row's picture: it opens at that row with the list's rows and
// logs the event; pulled past its end while the list has no more pages it says so and asks nothing.
TEST_F(SimilarGoodsTests, PictureBrowserFollowsTheList)
{
    auto screen = openSimilar();
    screen->tableView->productImageCallBack(1);
    pump();
    auto browser = screen->viewModel->productImageAlert();
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->productVc()->index, 1);
    EXPECT_TRUE(logged("KS630_Product_Menu_Show_Image"));

    browser->lCallBack();
    settleReplies();
    EXPECT_EQ(listRequests().back().queryValue("p"), "2");
    EXPECT_EQ(browser->productVc()->viewModel->products.value().count(), 6u);

    screen->tableView->refreshFooter()->endRefreshingWithNoMoreData();
    const auto asked = listRequests().size();
    browser->lCallBack();
    pump();
    EXPECT_EQ(toast(), "已经是最后一张了，上滑查看下个商品");
    EXPECT_EQ(listRequests().size(), asked);

    advance(1.5);
    EXPECT_TRUE(driver->tap(*browser->productVc()->closeButton));
    EXPECT_FALSE(screen->viewModel->productImageAlert());
}

} // namespace
