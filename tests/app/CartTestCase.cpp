/*
 * Builds the cart screen tests' shared fixture: a logged-in session whose cart-info route replies
 * with whatever `cartData` holds, JSON builders for goods entries, carts and change replies, and
 * helpers that open the cart, tap views and read rows and labels. `openCart` must run before the
 * row, list and tap helpers, since they act on the screen it stores in `cartScreen`.
 */
#include "tests/app/CartTestCase.h"

#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "tests/support/CanonicalReplies.h"

void CartTestCase::SetUp()
{
    ProductActionsTestCase::SetUp();
    logIn();
    // The lambda reads `cartData` at each request, so a test can assign a new cart and call
    // `loadCart` to get a different reply.
    server.route(cartInfoPath, [this](const RecordedRequest&) { return StubReply::json(CanonicalReplies::okEnvelope(cartData)); });
    routeData(removePath, JSON::null());
    routeData(checkOutPath, JSON::null());
}

JSON CartTestCase::entry(const std::string& number, const JSON& price, int count, int limit,
    const std::string& statusInfo, const std::string& proportion)
{
    return JSON::object({
        { "commodityNo", number },
        { "title", "商品" + number },
        { "proportion", proportion },
        { "statusInfo", statusInfo },
        { "choicenumber", count },
        { "price", price },
        { "number", limit },
    });
}

JSON CartTestCase::buyableEntries()
{
    // Mixes a numeric and a string price ("0.99") and ends with D, whose count already equals its
    // limit of 1.
    return JSON::array({ entry("A", 15.5, 2, 5), entry("B", "0.99", 1, 3, "", ""), entry("C", 12.5, 3, 9),
        entry("D", 8, 1, 1, "库存不足") });
}

JSON CartTestCase::unbuyableEntries()
{
    return JSON::array({ entry("E", 20, 1, 1, "已售出"), entry("F", 6, 2, 2, "已下架", "") });
}

JSON CartTestCase::cart(const JSON& buyable, const JSON& unbuyable)
{
    return JSON::object({
        { "serverlist", JSON::array({ JSON::object({ { "id", serverId }, { "title", "电信一区/一区1服" } }) }) },
        { "canbuydata", buyable },
        { "notbuydata", unbuyable },
    });
}

JSON CartTestCase::figures(int count, int limit)
{
    // `cartCount` is fixed at 6; only the count and limit vary.
    return JSON::object({ { "cartCount", 6 }, { "choicenumber", count }, { "number", limit } });
}

JSON CartTestCase::refusal(int count, int limit, const std::string& message)
{
    JSON reply = CanonicalReplies::failureEnvelope(-200006, message);
    // Attaching figures as `data` gives a -200006 refusal that carries the server's count and
    // limit.
    reply.set("data", figures(count, limit));
    return reply;
}

std::shared_ptr<MMCarViewController> CartTestCase::openCart()
{
    auto origin = std::make_shared<UIViewController>();
    origin->setTitle("我要买");
    showScreen(origin);
    cartScreen = std::make_shared<MMCarViewController>();
    cartScreen->viewModel->serviceId.setValue(serverId);
    origin->show(cartScreen, nullptr);
    pump();
    // Waits for the first cart-info request to reach the server before settling replies, so the
    // list is filled on return.
    waitForRequests(cartInfoPath, 1);
    settleReplies();
    return cartScreen;
}

void CartTestCase::tap(const std::shared_ptr<UIView>& view)
{
    // A failed `ASSERT` here returns only from this helper, not from the calling test.
    ASSERT_TRUE(view);
    driver->layout();
    ASSERT_TRUE(driver->tap(*view));
    settleReplies();
}

void CartTestCase::tap(const std::weak_ptr<UIButton>& button)
{
    tap(button.lock());
}

void CartTestCase::tap(const std::shared_ptr<UIButton>& button)
{
    tap(std::static_pointer_cast<UIView>(button));
}

std::shared_ptr<CartRowCell> CartTestCase::row(int index, int section)
{
    driver->layout();
    // Scrolling without animation, then laying out again, creates the cell, so
    // `cellForRowAtIndexPath` returns it; the result is null if the cell is not a `CartRowCell`.
    list().scrollToRowAtIndexPath(IndexPath::forRow(index, section), UITableViewScrollPosition::None, false);
    driver->layout();
    return std::dynamic_pointer_cast<CartRowCell>(list().cellForRowAtIndexPath(IndexPath::forRow(index, section)));
}

void CartTestCase::tapRow(int index, int section)
{
    ASSERT_TRUE(ProductActionsTestCase::tapRow(list(), index, section));
    settleReplies();
}

std::string CartTestCase::text(const std::weak_ptr<UILabel>& label)
{
    auto shown = label.lock();
    return shown ? shown->text() : "<none>";
}

std::string CartTestCase::title(const std::weak_ptr<UIButton>& button)
{
    auto shown = button.lock();
    return shown ? shown->currentTitle().value_or("") : "<none>";
}

std::vector<std::string> CartTestCase::buyableCounts() const
{
    std::vector<std::string> counts;
    for (const JSON& shown : list().canbuydata.value().arrayValue())
        counts.push_back(shown["commodityNo"].stringValue() + "×" + shown["choicenumber"].stringValue());
    return counts;
}
