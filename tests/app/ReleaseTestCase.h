#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Class/Me/Release/MMReleaseViewController.h"
#include "app/Class/Me/Release/MMReleaseViewModel.h"
#include "app/Class/Me/Release/View/MMReleaseFooterView.h"
#include "app/Class/Me/Release/View/MMReleaseHeaderMenu.h"
#include "app/Class/Me/Release/View/MMReleaseScrollView.h"
#include "app/Class/Me/Release/View/MMReleaseTableView.h"
#include "app/Class/Me/Release/View/MMReleaseTableViewCell.h"
#include "app/Expand/MMMenuButton.h"
#include "app/Expand/MMNoDataView.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "tests/app/MoneyListTestCase.h"
#include "tests/support/CanonicalReplies.h"

// The seller's listings against a stub service that keeps listing rows per status, ten a page;
// single pages can be made to fail (with a server status, or with no reply at all). The operation
// and orders endpoints answer with what a test sets. The clock stands on a known day.
class ReleaseTestCase : public MoneyListTestCase {
protected:
    static constexpr const char* listPath = "/api/UserCenter/userCommotidyList";
    static constexpr const char* operationPath = "/api/UserCenter/operCommoditys";
    static constexpr const char* tradingPath = "/api/UserCenter/getTradingCommodity";

    void SetUp() override
    {
        MoneyListTestCase::SetUp();
        server.route(listPath, [this](const RecordedRequest& request) { return pageReply(request); });
        server.route(operationPath, [this](const RecordedRequest&) { return operationReply; });
        server.route(tradingPath, [this](const RecordedRequest&) { return tradingReply; });
    }

    // A listing: goods of business type 4 with a number, a title, a price and its place; `extra`
    // keys are written over these.
    static JSON listing(const std::string& number, const std::vector<std::pair<std::string, JSON>>& extra = {})
    {
        JSON row = JSON::object({
            { "commodityNo", number },
            { "title", "商品" + number },
            { "statusName", "出售中" },
            { "price", 12.5 },
            { "gameName", "剑影江湖" },
            { "areaName", "电信一区" },
            { "serverName", "一区1服" },
            { "number", "3" },
            { "images", "//img.example/" + number + ".png" },
            { "businessType", 4 },
            { "game", "1" },
            { "server", "10101" },
            { "commodityType", "1" },
        });
        for (const auto& [key, value] : extra)
            row.set(key, value);
        return row;
    }

    // `count` listings numbered prefix1, prefix2, ...
    static std::vector<JSON> listings(const std::string& prefix, int count,
        const std::vector<std::pair<std::string, JSON>>& extra = {})
    {
        std::vector<JSON> rows;
        for (int index = 1; index <= count; ++index)
            rows.push_back(listing(prefix + std::to_string(index), extra));
        return rows;
    }

    StubReply pageReply(const RecordedRequest& request)
    {
        const std::string status = request.formValue("status").value_or("");
        const int page = std::stoi(request.formValue("pageIndex").value_or("1"));
        if (auto found = failing.find({ status, page }); found != failing.end()) {
            if (!found->second)
                return StubReply::dropped();
            return StubReply::json(CanonicalReplies::failureEnvelope(*found->second, "服务繁忙"));
        }
        const auto& rows = tabs[status];
        JSON pageRows = JSON::array();
        for (std::size_t index = static_cast<std::size_t>(page - 1) * 10;
             index < rows.size() && index < static_cast<std::size_t>(page) * 10; ++index)
            pageRows.append(rows[index]);
        const auto totalPage = static_cast<std::int64_t>((rows.size() + 9) / 10);
        return StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "totalPage", totalPage }, { "list", pageRows } })));
    }

    // The page requests of one status.
    std::vector<RecordedRequest> pageRequests(const std::string& status) const
    {
        std::vector<RecordedRequest> found;
        for (const auto& request : server.requestsTo(listPath))
            if (request.formValue("status") == status)
                found.push_back(request);
        return found;
    }

    // The listings screen pushed over a first screen "我的", with its pages built.
    std::shared_ptr<MMReleaseViewController> openListings(bool isFilter = false)
    {
        auto origin = std::make_shared<UIViewController>();
        origin->setTitle("我的");
        showScreen(origin);
        auto screen = std::make_shared<MMReleaseViewController>();
        screen->isFilter = isFilter;
        origin->show(screen, nullptr);
        shown_ = screen;
        settle();
        return screen;
    }

    // Pumps until the requests in flight are answered: no list of the screen refreshing, no
    // loading HUD up.
    void settle()
    {
        pump();
        waitUntil([this] {
            if (visibleLoadingHUD())
                return false;
            auto screen = shown_.lock();
            if (!screen || !screen->scrollView)
                return true;
            for (const auto& list : screen->scrollView->tables)
                if (list->refreshHeader()->isRefreshing() || list->refreshFooter()->isRefreshing())
                    return false;
            return true;
        });
    }

    static MMReleaseTableView& table(const MMReleaseViewController& screen, int tab)
    {
        return *screen.scrollView->tables.at(static_cast<std::size_t>(tab));
    }
    static MMReleaseFooterView& footer(const MMReleaseViewController& screen, int tab)
    {
        return *screen.scrollView->foots.at(static_cast<std::size_t>(tab));
    }

    // The card of the listing at `section`, laid out.
    std::shared_ptr<MMReleaseTableViewCell> cell(MMReleaseTableView& list, int section)
    {
        driver->layout();
        list.scrollToRowAtIndexPath(IndexPath::forRow(0, section), UITableViewScrollPosition::Top, false);
        driver->layout();
        return std::dynamic_pointer_cast<MMReleaseTableViewCell>(list.cellForRowAtIndexPath(IndexPath::forRow(0, section)));
    }

    // The titles of the card's buttons, from the right.
    static std::vector<std::string> buttonTitles(const MMReleaseTableViewCell& row)
    {
        std::vector<std::string> titles;
        for (const auto& view : row.backView.lock()->subviews())
            if (auto button = std::dynamic_pointer_cast<UIButton>(view))
                titles.push_back(button->currentTitle().value_or(""));
        return titles;
    }

    void tapRowButton(MMReleaseTableView& list, int section, int tag)
    {
        auto row = cell(list, section);
        ASSERT_TRUE(row);
        auto button = std::dynamic_pointer_cast<UIButton>(row->backView.lock()->viewWithTag(tag));
        ASSERT_TRUE(button) << "no button " << tag;
        ASSERT_TRUE(driver->tap(*button));
        settle();
    }

    // Taps the card at `section` (in its middle, away from its buttons).
    void tapCard(MMReleaseTableView& list, int section)
    {
        auto row = cell(list, section);
        ASSERT_TRUE(row);
        ASSERT_TRUE(driver->tap(*row));
        settle();
    }

    void tapMenu(const MMReleaseViewController& screen, int tab)
    {
        ASSERT_TRUE(driver->tap(*screen.headerView->buttons.at(static_cast<std::size_t>(tab)).lock()));
        settle();
    }

    void tap(const std::shared_ptr<UIButton>& button)
    {
        ASSERT_TRUE(button);
        ASSERT_TRUE(driver->tap(*button));
        settle();
    }

    // Shows the page as a swipe that comes to rest there does.
    void swipeTo(MMReleaseViewController& screen, int page)
    {
        screen.scrollView->setContentOffset(CGPoint { page * 375.0, 0 }, false);
        screen.scrollView->scrollViewDidEndDecelerating(*screen.scrollView);
        settle();
    }

    void pullUp(MMReleaseTableView& list)
    {
        list.refreshFooter()->beginRefreshing();
        settle();
    }

    void pullDown(MMReleaseTableView& list)
    {
        list.refreshHeader()->beginRefreshing();
        settle();
    }

    std::map<std::string, std::vector<JSON>> tabs;
    // (status, page) → the server status of its failure, or none for a dropped connection.
    std::map<std::pair<std::string, int>, std::optional<int>> failing;
    StubReply operationReply = StubReply::json(CanonicalReplies::okEnvelope());
    StubReply tradingReply = StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "orderCount", 0 } })));

private:
    std::weak_ptr<MMReleaseViewController> shown_;
};
