#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Class/Buy/ProductListQuery.h"
#include "tests/app/ProductListTestCase.h"

namespace {

std::map<std::string, std::string> asMap(const RequestParameters& parameters)
{
    std::map<std::string, std::string> map;
    for (const auto& [name, value] : parameters)
        map[name] = value.stringValue();
    return map;
}

// Tests that the parameters come in the documented order, with the page and page size as numbers
// and every other value as text.
TEST(ProductListQueryTest, ParametersInOrder)
{
    ProductListQuery query;
    query.gameId = "7";
    const auto parameters = query.parameters(3);
    std::vector<std::string> names;
    for (const auto& [name, value] : parameters)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string> { "gm", "area", "srv", "c", "price", "b", "key", "o", "sx", "p", "ps" }));
    EXPECT_TRUE(parameters[9].second.isNumber());
    EXPECT_EQ(parameters[9].second.intValue(), 3);
    EXPECT_EQ(parameters[10].second.intValue(), 20);
    EXPECT_TRUE(parameters[0].second.isString());
}

// Tests the price text for each combination of bounds.
TEST(ProductListQueryTest, PriceRange)
{
    struct Case {
        const char* low;
        const char* high;
        const char* expected;
    };
    for (const Case& c : { Case { "", "", "" }, Case { "10", "", "10_" }, Case { "", "99", "_99" },
             Case { "10.5", "99", "10.5_99" } })
        EXPECT_EQ(ProductListQuery::priceRange(c.low, c.high), c.expected) << c.low << "/" << c.high;
}

// Tests that the services map adds its keys and replaces a standard key of the same name.
TEST(ProductListQueryTest, ServicesMapAddsAndReplacesKeys)
{
    ProductListQuery query;
    query.sort = "2";
    query.filter = { { "zhpf", "1" }, { "o", "0" } };
    auto map = asMap(query.parameters(1));
    EXPECT_EQ(map["zhpf"], "1");
    EXPECT_EQ(map["o"], "0");
    EXPECT_EQ(query.parameters(1).size(), 12u);
}

// Tests the sort menu's rows and codes.
TEST(ProductListQueryTest, SortRows)
{
    const JSON rows = productSortRows();
    ASSERT_EQ(rows.count(), 5u);
    const std::vector<std::pair<std::string, std::string>> expected { { "默认排序", "-1" }, { "单价排序", "5" },
        { "价格最高", "2" }, { "价格最低", "1" }, { "最新发布", "0" } };
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(rows[index]["name"].stringValue(), expected[index].first);
        EXPECT_EQ(rows[index]["id"].stringValue(), expected[index].second);
    }
    EXPECT_EQ(defaultSortRow(), rows[0]);
}

class ProductListQueryScreenTest : public ProductListTestCase {};

// Tests the first request of a freshly opened list: the game's id, placeholders' "-1", the type's
// id, the default sort, page 1 of 20, and empty price, trade type, key and filter string.
TEST_F(ProductListQueryScreenTest, FirstRequest)
{
    servePages(3);
    openList();
    ASSERT_TRUE(waitForListRequests(1));
    const auto request = listRequests().front();
    EXPECT_EQ(request.method, "GET");
    const std::vector<std::pair<std::string, std::string>> expected { { "gm", "7" }, { "area", "-1" }, { "srv", "-1" },
        { "c", "1" }, { "price", "" }, { "b", "" }, { "key", "" }, { "o", "-1" }, { "sx", "" }, { "p", "1" },
        { "ps", "20" } };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(request.queryValue(name), value) << name;
}

// Tests that the filter's price bounds, trade type, filter string and services reach the query,
// and that a new filter reloads page 1.
TEST_F(ProductListQueryScreenTest, FilterResultReachesTheQuery)
{
    servePages(3);
    auto list = openList();
    ASSERT_TRUE(waitForListRequests(1));
    ProductFilterResult result;
    result.low = "10";
    result.tradeType = JSON::object({ { "optionName", "担保交易" }, { "optionValue", "4" } });
    result.sx = "12a3|5-15a7";
    result.sxData = OptionChoices { { "3", "5" }, { "7" } };
    result.services = ServiceMap { { "zhpf", "1" } };
    result.serviceNames = std::vector<std::string> { "zhpf" };
    result.changed = true;
    list->viewModel->applyFilterResult(result);
    ASSERT_TRUE(waitForListRequests(2));
    const auto request = listRequests().back();
    EXPECT_EQ(request.queryValue("price"), "10_");
    EXPECT_EQ(request.queryValue("b"), "4");
    EXPECT_EQ(request.queryValue("sx"), "12a3|5-15a7");
    EXPECT_EQ(request.queryValue("zhpf"), "1");
    EXPECT_EQ(request.queryValue("p"), "1");
    EXPECT_FALSE(awaitEvent("KS630_Product_Filter_Done").empty());

    ProductFilterResult unchanged;
    list->viewModel->applyFilterResult(unchanged);
    pump();
    EXPECT_EQ(listRequests().size(), 2u);
    EXPECT_EQ(list->viewModel->sx, "12a3|5-15a7");
}

} // namespace
