#include <gtest/gtest.h>

#include "app/Class/Buy/MMProductFliterCollectionView.h"
#include "app/Class/Buy/MMProductFliterFlowLayout.h"
#include "app/Class/Buy/MMProductFliterViewController.h"
#include "app/Class/Buy/MMProductFliterViewModel.h"
#include "app/Class/Buy/ProductFilterRules.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIDevice.h"
#include "tests/app/ProductListTestCase.h"

namespace {

JSON group(const std::string& itemId, std::initializer_list<const char*> values)
{
    JSON filters = JSON::array();
    for (const char* value : values)
        filters.append(JSON::object({ { "optionName", std::string("选项") + value }, { "optionValue", value } }));
    JSON row = JSON::object({ { "name", "组" + itemId }, { "filters", filters } });
    if (!itemId.empty())
        row.set("itemId", itemId);
    return row;
}

JSON service(const std::string& item, const std::string& value)
{
    return JSON::object({ { "item", item }, { "optionName", item }, { "value", value } });
}

// Tests the filter string for choices in several groups, in one group, in a group without an id,
// and without any choice.
TEST(ProductFilterRulesTest, FilterString)
{
    const JSON groups = JSON::array({ group("12", { "3", "5" }), group("15", { "7" }) });
    struct Case {
        OptionChoices choices;
        JSON groups;
        std::string expected;
    };
    for (const Case& c : { Case { { { "3", "5" }, { "7" } }, groups, "12a3|5-15a7" },
             Case { { {}, { "7" } }, groups, "15a7" }, Case { { {}, {} }, groups, "" },
             Case { { { "7" } }, JSON::array({ group("", { "7" }) }), "a7" },
             Case { { { "", "5" }, { "" } }, groups, "12a|5" } })
        EXPECT_EQ(optionFilterString(c.choices, c.groups), c.expected);
}

// Tests that chosen services map their "item" to their "value", and that a name matching no row
// adds nothing.
TEST(ProductFilterRulesTest, ServiceMap)
{
    const JSON services = JSON::array({ service("A", "1"), service("B", "2") });
    EXPECT_EQ(chosenServiceMap({ "B" }, services), (ServiceMap { { "B", "2" } }));
    EXPECT_EQ(chosenServiceMap({ "Z", "A" }, services), (ServiceMap { { "A", "1" } }));
}

// Tests the price check: a low bound at or above the high one is refused; one bound, or a bound
// that is not a number, is not checked.
TEST(ProductFilterRulesTest, PriceRange)
{
    struct Case {
        const char* low;
        const char* high;
        bool refused;
    };
    for (const Case& c : { Case { "100", "50", true }, Case { "50", "50", true }, Case { "50", "", false },
             Case { "", "50", false }, Case { "10", "50.5", false }, Case { "12abc", "5", false } })
        EXPECT_EQ(priceRangeProblem(c.low, c.high).has_value(), c.refused) << c.low << "/" << c.high;
    EXPECT_EQ(priceRangeProblem("9", "1"), std::optional<std::string>("最低价必须小于最高价"));
}

// Tests that restored choices are kept when they fit the groups and start empty otherwise.
TEST(ProductFilterRulesTest, ChoicesFitTheGroups)
{
    const JSON groups = JSON::array({ group("1", { "a" }), group("2", { "b" }) });
    EXPECT_EQ(choicesFittingGroups({ { "a" }, {} }, groups), (OptionChoices { { "a" }, {} }));
    EXPECT_EQ(choicesFittingGroups({ { "a" } }, groups), (OptionChoices { {}, {} }));
    EXPECT_EQ(choicesFittingGroups({}, JSON::null()), OptionChoices {});
}

class ProductFilterTest : public ProductListTestCase {
protected:
    std::shared_ptr<MMProductFliterCollectionView> makePanel(const std::string& typeId, const JSON& services)
    {
        auto panel = UIView::make<MMProductFliterCollectionView>(CGRect { 0, 0, 375, 600 },
            std::make_shared<MMProductFliterFlowLayout>());
        panel->gameTypeId = typeId;
        panel->data = JSON::array({ group("12", { "3", "5" }), group("15", { "7" }) });
        panel->fliter = services;
        panel->sxData = OptionChoices(2);
        panel->reloadData();
        return panel;
    }
    void tap(MMProductFliterCollectionView& panel, int section, int item)
    {
        panel.collectionViewDidSelectItemAtIndexPath(panel, IndexPath::forItem(item, section));
    }

    void routeFilterData()
    {
        server.route("/api/Commodity/getAccountFilter",
            StubReply::json(CanonicalReplies::okEnvelope(JSON::array({ group("12", { "3", "5" }), group("15", { "7" }) }))));
        server.route("/api/Commodity/getCommoditySevice",
            StubReply::json(CanonicalReplies::okEnvelope(JSON::array({ service("A", "1"), service("B", "2") }))));
    }

    // Opens the filter screen from a loaded list and waits until its panel has both replies.
    std::shared_ptr<MMProductFliterViewController> openFilter(MMProductListViewController& list)
    {
        list.viewModel->showFliter();
        pump();
        auto screen = std::dynamic_pointer_cast<MMProductFliterViewController>(topScreen());
        if (screen)
            waitUntil([&] { return screen->collectionView.lock()->data.isArray(); });
        return screen;
    }
    void pressDone(MMProductFliterViewController& screen)
    {
        screen.doneButton.lock()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        pump();
    }
};

// Tests the panel's sections for goods and game accounts, with and without services.
TEST_F(ProductFilterTest, PanelSections)
{
    using Kind = MMProductFliterCollectionView::SectionKind;
    const JSON services = JSON::array({ service("A", "1") });
    auto goods = makePanel("1", services);
    EXPECT_EQ(goods->numberOfSections(), 5);
    EXPECT_EQ(goods->sectionAt(1).kind, Kind::tradeType);
    EXPECT_EQ(goods->sectionAt(3).group, 0);
    EXPECT_EQ(goods->headerTitle(2), "商品服务");
    EXPECT_EQ(goods->headerTitle(4), "组15");
    EXPECT_EQ(makePanel("1", JSON::null())->sectionAt(2).group, 0);
    auto account = makePanel("-6", services);
    EXPECT_EQ(account->numberOfSections(), 4);
    EXPECT_EQ(account->sectionAt(1).kind, Kind::services);
    EXPECT_FALSE(account->sectionIndexOf(Kind::tradeType));
    EXPECT_EQ(makePanel("-6", JSON::array())->sectionAt(1).group, 0);
    EXPECT_EQ(goods->numberOfItemsInSection(0), 1);
    EXPECT_EQ(goods->numberOfItemsInSection(1), 2);
}

// Tests the panel's choices: one trade type that a second tap keeps, toggled services, options
// kept per group in the order tapped, and no option drawn chosen when the lists do not fit.
TEST_F(ProductFilterTest, PanelChoices)
{
    auto panel = makePanel("1", JSON::array({ service("A", "1"), service("B", "2") }));
    tap(*panel, 1, 0);
    EXPECT_EQ(panel->b["optionValue"].stringValue(), "4");
    tap(*panel, 1, 0);
    EXPECT_EQ(panel->b["optionValue"].stringValue(), "4");
    tap(*panel, 1, 1);
    EXPECT_EQ(panel->b["optionName"].stringValue(), "寄售交易");
    tap(*panel, 2, 1);
    tap(*panel, 2, 0);
    tap(*panel, 2, 1);
    EXPECT_EQ(panel->selectedFliter, (std::vector<std::string> { "A" }));
    tap(*panel, 3, 1);
    tap(*panel, 3, 0);
    tap(*panel, 4, 0);
    EXPECT_EQ(panel->sxData, (OptionChoices { { "5", "3" }, { "7" } }));
    tap(*panel, 4, 0);
    EXPECT_EQ(panel->sxData[1], std::vector<std::string> {});

    panel->sxData = OptionChoices { { "3" } };
    panel->reloadData();
    panel->layoutIfNeeded();
    tap(*panel, 4, 0);
    EXPECT_EQ(panel->sxData, (OptionChoices { { "3" } }));
}

// Tests a first opening closed with done untouched: it counts as changed, the list gets one empty
// list per group and an empty filter string and reloads; reopening and pressing done again
// changes nothing and does not reload.
TEST_F(ProductFilterTest, DoneUntouchedThenUnchanged)
{
    routeFilterData();
    servePages(2);
    auto list = openList();
    ASSERT_TRUE(waitForListRequests(1));
    auto screen = openFilter(*list);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->title(), std::optional<std::string>("筛选"));
    const auto groupsRequest = server.requestsTo("/api/Commodity/getAccountFilter").front();
    EXPECT_EQ(groupsRequest.formValue("gameId"), "7");
    EXPECT_EQ(groupsRequest.formValue("commodityType"), "1");
    const auto servicesRequest = server.requestsTo("/api/Commodity/getCommoditySevice").front();
    EXPECT_EQ(servicesRequest.queryValue("areaId"), "-1");
    EXPECT_EQ(servicesRequest.formValue("serverId"), "-1");
    EXPECT_FALSE(awaitEvent("KS630_Product_Open_Filter").empty());

    pressDone(*screen);
    ASSERT_TRUE(waitForListRequests(2));
    EXPECT_EQ(topScreen(), list);
    EXPECT_EQ(list->viewModel->sxData, (std::optional<OptionChoices>(OptionChoices(2))));
    EXPECT_EQ(list->viewModel->filterData, (std::optional<std::vector<std::string>>(std::vector<std::string> {})));
    EXPECT_EQ(listRequests()[1].queryValue("sx"), "");

    screen = openFilter(*list);
    ASSERT_TRUE(screen);
    pressDone(*screen);
    EXPECT_EQ(listRequests().size(), 2u);
    EXPECT_EQ(topScreen(), list);
}

// Tests the price event: logged with both bounds when a bound that was set at opening changes (also
// when it is cleared), never for a bound set for the first time or for unchanged bounds.
TEST_F(ProductFilterTest, PriceEventOnlyForChangedBounds)
{
    struct Case {
        const char* openLow;
        const char* openHigh;
        const char* low;
        const char* high;
        std::optional<std::string> event;
    };
    const Case cases[] = {
        { "", "", "5", "", std::nullopt },
        { "", "50", "5", "50", std::nullopt },
        { "10", "", "20", "", R"({"price":"20-"})" },
        { "10", "50", "10", "60", R"({"price":"10-60"})" },
        { "10", "50", "", "50", R"({"price":"-50"})" },
        { "10", "50", "10", "50", std::nullopt },
    };
    routeFilterData();
    servePages(2);
    auto list = openList();
    ASSERT_TRUE(waitForListRequests(1));
    const std::string prefix = "analytics.event KS630_Product_Filter_Price";
    for (const auto& check : cases) {
        SCOPED_TRACE(std::string(check.openLow) + "_" + check.openHigh + " to " + check.low + "_" + check.high);
        list->viewModel->low = check.openLow;
        list->viewModel->high = check.openHigh;
        auto screen = openFilter(*list);
        ASSERT_TRUE(screen);
        auto panel = screen->collectionView.lock();
        panel->lowPrice.setValue(check.low);
        panel->highPrice.setValue(check.high);
        const auto before = sdks->log->callsStartingWith(prefix).size();
        pressDone(*screen);
        ASSERT_EQ(topScreen(), list);
        const auto events = sdks->log->callsStartingWith(prefix);
        ASSERT_EQ(events.size(), before + (check.event ? 1 : 0));
        if (check.event) {
            EXPECT_EQ(events.back(), prefix + " " + *check.event);
        }
    }
}

// Tests the step as the screen is about to appear: on systems before 11 its view is placed below
// the navigation bar (88 points down on a screen with a home indicator, else 64), on later systems
// it is left where it was.
TEST_F(ProductFilterTest, ViewBelowTheBarBeforeSystem11)
{
    struct Case {
        const char* system;
        CGSize screen;
        CGRect frame;
    };
    const CGRect elsewhere { 0, 0, 10, 10 };
    const Case cases[] = {
        { "10.3", phoneScreen, CGRect { 0, 64, 375, 603 } },
        { "9.0", tallPhoneScreen, CGRect { 0, 88, 375, 724 } },
        { "11.0", phoneScreen, elsewhere },
    };
    routeFilterData();
    for (const auto& check : cases) {
        SCOPED_TRACE(check.system);
        UIDevice::current().setSystemVersion(check.system);
        useScreenSize(check.screen);
        auto screen = MMProductFliterViewController::create();
        showScreen(screen);
        screen->view()->setFrame(elsewhere);
        screen->viewWillAppear(false);
        EXPECT_EQ(screen->view()->frame(), check.frame);
    }
}

// Tests a reopening with earlier choices: choosing an option and choosing it again counts as
// unchanged; choosing other options builds the filter string and the services map the list sends.
TEST_F(ProductFilterTest, ReopenedChoicesAndFilterString)
{
    routeFilterData();
    servePages(2);
    auto list = openList();
    ASSERT_TRUE(waitForListRequests(1));
    list->viewModel->sxData = OptionChoices { { "3" }, {} };
    list->viewModel->filterData = std::vector<std::string> {};
    auto screen = openFilter(*list);
    auto panel = screen->collectionView.lock();
    EXPECT_EQ(panel->sxData, (OptionChoices { { "3" }, {} }));
    tap(*panel, 3, 1);
    tap(*panel, 3, 1);
    EXPECT_TRUE(screen->viewModel->choicesUnchanged(*panel));
    tap(*panel, 3, 1);
    tap(*panel, 4, 0);
    tap(*panel, 2, 1);
    pressDone(*screen);
    ASSERT_TRUE(waitForListRequests(2));
    EXPECT_EQ(listRequests()[1].queryValue("sx"), "12a3|5-15a7");
    EXPECT_EQ(listRequests()[1].queryValue("B"), "2");
    EXPECT_EQ(list->viewModel->filterData, (std::optional<std::vector<std::string>>(std::vector<std::string> { "B" })));
}

// Tests the price check on done (toast, the screen stays, nothing handed back) and reset, which
// clears prices, trade type and options but keeps the chosen services.
TEST_F(ProductFilterTest, PriceCheckAndReset)
{
    routeFilterData();
    servePages(2);
    auto list = openList();
    ASSERT_TRUE(waitForListRequests(1));
    auto screen = openFilter(*list);
    auto panel = screen->collectionView.lock();
    panel->lowPrice.setValue("100");
    panel->highPrice.setValue("50");
    pressDone(*screen);
    EXPECT_EQ(visibleToastText(), "最低价必须小于最高价");
    EXPECT_EQ(topScreen(), screen);
    EXPECT_EQ(listRequests().size(), 1u);

    tap(*panel, 1, 0);
    tap(*panel, 2, 0);
    tap(*panel, 3, 0);
    screen->resetButton.lock()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(panel->lowPrice.value(), "");
    EXPECT_EQ(panel->highPrice.value(), "");
    EXPECT_TRUE(panel->b.isNull());
    EXPECT_EQ(panel->sxData, OptionChoices(2));
    EXPECT_EQ(panel->selectedFliter, (std::vector<std::string> { "A" }));
    EXPECT_EQ(topScreen(), screen);
}

// Tests that a failed option-group request toasts its message and leaves a panel without groups,
// and that done then counts as changed.
TEST_F(ProductFilterTest, FailedGroupsLeaveAUsablePanel)
{
    server.route("/api/Commodity/getAccountFilter", StubReply::json(CanonicalReplies::failureEnvelope(3001, "游戏不存在")));
    server.route("/api/Commodity/getCommoditySevice", StubReply::json(CanonicalReplies::failureEnvelope(3001, "x")));
    servePages(2);
    auto list = openList(choice("-6", "游戏账号"));
    ASSERT_TRUE(waitForListRequests(1));
    list->viewModel->showFliter();
    pump();
    auto screen = std::dynamic_pointer_cast<MMProductFliterViewController>(topScreen());
    ASSERT_TRUE(screen);
    auto panel = screen->collectionView.lock();
    waitUntil([&] { return visibleToastText().has_value(); });
    EXPECT_EQ(visibleToastText(), "游戏不存在");
    pump();
    EXPECT_TRUE(panel->data.isNull());
    EXPECT_EQ(panel->numberOfSections(), 1);
    pressDone(*screen);
    ASSERT_TRUE(waitForListRequests(2));
}

} // namespace
