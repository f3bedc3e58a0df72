/*
 * Follows one listing through the demo service as the demo user. The listing is published with the
 * same request the publish page's script sends, then found in the listings screen's tabs and moved
 * along with its card's buttons. SetUp leaves a plain origin screen titled 我要卖 on top. The test
 * opens the publish page from it and later MMReleaseViewController, and the helpers find rows by
 * commodityNo in each tab's data. Each check on a tab also waits for the tab's refresh header to
 * be idle, so a row is judged only on data from a finished load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Release/MMReleaseViewController.h"
#include "app/Class/Me/Release/View/MMReleaseHeaderMenu.h"
#include "app/Class/Me/Release/View/MMReleaseScrollView.h"
#include "app/Class/Me/Release/View/MMReleaseTableView.h"
#include "app/Class/Me/Release/View/MMReleaseTableViewCell.h"
#include "app/Class/Sell/MMSellOptionsViewModel.h"
#include "app/Expand/MMMenuButton.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIButton.h"
#include "platform/web/HeadlessWebEngine.h"
#include "platform/web/UIWebView.h"
#include "tests/e2e/EndToEndTestCase.h"

namespace {

// The tabs of the listings screen this test visits.
constexpr int allTab = 0;
// Shows listings on sale (上架中).
constexpr int onSaleTab = 1;
// The tab 下架 moves a listing to, labelled 已上架.
constexpr int offSaleTab = 2;

class ListingsAgainstServiceTests : public EndToEndTestCase {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EndToEndTestCase::SetUp());
        ASSERT_NO_FATAL_FAILURE(startServiceAsDemoUser());
        origin = std::make_shared<UIViewController>();
        origin->setTitle("我要卖");
        showScreen(origin);
    }

    // at() throws on a bad index rather than reading past the tables.
    MMReleaseTableView& tab(int index) { return *listings->scrollView->tables.at(static_cast<std::size_t>(index)); }

    // The listing's position in the tab, or none while the tab does not hold it.
    std::optional<int> positionIn(int index, const std::string& commodityNo)
    {
        // A linear scan that returns the first match; a freshly published listing is expected at
        // position 0 under 全部.
        const JSON& rows = tab(index).data;
        for (std::size_t position = 0; position < rows.count(); ++position)
            if (rows[position]["commodityNo"].stringValue() == commodityNo)
                return static_cast<int>(position);
        return std::nullopt;
    }

    bool settled(int index) { return !tab(index).refreshHeader()->isRefreshing(); }

    bool waitUntilListed(int index, const std::string& commodityNo, bool listed)
    {
        // With listed false it waits for the row to go; after 下架, for example, it waits until a
        // finished reload of 上架中 no longer holds the number.
        return waitUntil([&] { return settled(index) && positionIn(index, commodityNo).has_value() == listed; }, replyTimeout);
    }

    void showTab(int index)
    {
        // The header's buttons are held weakly, hence lock(). The pump lets the chosen tab begin
        // its load.
        ASSERT_TRUE(driver->tap(*listings->headerView->buttons.at(static_cast<std::size_t>(index)).lock()));
        pump();
    }

    // Taps a button of the listing's card in the tab.
    void tapRowButton(int index, const std::string& commodityNo, int tag)
    {
        const auto position = positionIn(index, commodityNo);
        ASSERT_TRUE(position) << "no row " << commodityNo;
        auto& list = tab(index);
        // Scrolls the row to the top and lays out, so a cell exists for it before it is fetched.
        list.scrollToRowAtIndexPath(IndexPath::forRow(0, *position), UITableViewScrollPosition::Top, false);
        driver->layout();
        auto row = std::dynamic_pointer_cast<MMReleaseTableViewCell>(list.cellForRowAtIndexPath(IndexPath::forRow(0, *position)));
        ASSERT_TRUE(row);
        // Card buttons are found by tag inside backView; the test taps 102 for 下架 and 103 for 删除.
        auto button = std::dynamic_pointer_cast<UIButton>(row->backView.lock()->viewWithTag(tag));
        ASSERT_TRUE(button) << "no button " << tag << " on " << commodityNo;
        ASSERT_TRUE(driver->tap(*button));
    }

    std::shared_ptr<UIViewController> origin;
    std::shared_ptr<MMReleaseViewController> listings;
};

// Tests a listing's life against the demo service: published through the publish page the sell tab
// opens, it is on sale under 上架中 (and 全部); 下架 on its card moves it to 已上架, where 删除 removes
// it from every tab.
TEST_F(ListingsAgainstServiceTests, PublishTakeOffSaleAndDelete)
{
    const JSON game = JSON::object({ { "id", "1" }, { "name", "剑影江湖" } });
    const JSON type = JSON::object({ { "id", "1" }, { "name", "游戏币" } });
    const JSON area = JSON::object({ { "id", "101" }, { "name", "电信一区" } });
    // The server id 10102 belongs to area 101, the pair the publish address and the request below
    // both use.
    const JSON server = JSON::object({ { "id", "10102" }, { "name", "电信一区2服" } });
    auto page = MMSellH5ViewController::create();
    page->path = MMSellOptionsViewModel::publishPageAddress(game, type, area, server);
    page->setTitle("我要卖");
    origin->show(page, nullptr);
    ASSERT_TRUE(waitForLoadedPage(page->webView)) << "the publish page did not load";
    HeadlessWebEngine& engine = *HeadlessWebEngine::of(*page->webView.lock());
    // Checks that the loaded page posts to /app/submitListing, the endpoint the request below
    // calls in the page's place.
    ASSERT_NE(engine.documentHTML().find("/app/submitListing"), std::string::npos);

    // The page's script: it posts the form with the values of its address and the panel's numbers,
    // then shows the reply's message through the app, which leaves the page.
    std::optional<JSON> published;
    // gm, c, a and srv carry the game, type, area and server ids above; the price is sent as 27.5
    // and expected back as 27.50.
    postWithSession(service->baseURL() + "/app/submitListing",
        { { "gm", "1" }, { "c", "1" }, { "a", "101" }, { "srv", "10102" }, { "b", "4" }, { "count", "2" }, { "perPiece", "800" },
            { "price", "27.5" } },
        [&](const JSON& data, const std::string&) { published = data; },
        [&](const Error&, const std::string& message) { published = JSON(message); });
    ASSERT_TRUE(waitUntil([&] { return published.has_value(); }, replyTimeout));
    const std::string number = (*published)["commodityNo"].stringValue();
    ASSERT_FALSE(number.empty()) << published->dump();
    // Does what the page's script does after the reply: sends an encoded result to the app's
    // appMsgTip address, which the app turns into a toast before leaving the page.
    engine.navigate(service->baseURL() + "/app/appMsgTip?json=%7B%22status%22%3A0%2C%22msg%22%3A%22%E5%8F%91%E5%B8%83%E6%88%90%E5%8A%9F%22%7D",
        UIWebViewNavigationType::Other);
    EXPECT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("发布成功"); }, replyTimeout));
    // Leaving the page brings the origin back on top.
    ASSERT_TRUE(waitUntil([&] { return topScreen() == origin; }, replyTimeout)) << "the page stayed";

    // A new listings screen opens on 全部, whose first load should hold the new listing.
    listings = std::make_shared<MMReleaseViewController>();
    origin->show(listings, nullptr);
    ASSERT_TRUE(waitUntilListed(allTab, number, true)) << "the new listing is not under 全部";
    EXPECT_EQ(positionIn(allTab, number), 0);
    showTab(onSaleTab);
    ASSERT_TRUE(waitUntilListed(onSaleTab, number, true)) << "the new listing is not under 上架中";
    // Copies the row so it is read after the tab's data is next replaced.
    const JSON row = tab(onSaleTab).data[static_cast<std::size_t>(*positionIn(onSaleTab, number))];
    EXPECT_EQ(row["price"].stringValue(), "27.50");
    EXPECT_EQ(row["serverName"].stringValue(), "电信一区2服");

    tapRowButton(onSaleTab, number, 102);
    ASSERT_TRUE(waitUntilListed(onSaleTab, number, false)) << "下架 left it under 上架中";
    showTab(offSaleTab);
    ASSERT_TRUE(waitUntilListed(offSaleTab, number, true)) << "下架 did not put it under 已上架";

    // 删除 on the 已上架 card; the listing must then be gone from that tab and from 全部.
    tapRowButton(offSaleTab, number, 103);
    ASSERT_TRUE(waitUntilListed(offSaleTab, number, false)) << "删除 left it under 已上架";
    ASSERT_TRUE(waitUntilListed(allTab, number, false)) << "删除 left it under 全部";
}

} // namespace
