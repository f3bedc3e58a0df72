#include <memory>
#include <string>
#include <vector>

#include "app/Class/Alert/CarAlert/MMCarAlertWindow.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "tests/app/CartTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class CartRowsTests : public CartTestCase {
protected:
    void routeChange(const JSON& reply, double delay = 0)
    {
        server.route(changePath, StubReply::json(reply).after(delay));
    }
    std::vector<RecordedRequest> changes() const { return server.requestsTo(changePath); }
};

// Tests plus and minus: each sends a step of the goods' count with the cart's server, showing
// "正在添加..." until the reply; the server's count and limit then show in the row, the list and
// the total, and the selection stays.
TEST_F(CartRowsTests, StepsChangeTheCountThroughTheServer)
{
    openCart();
    routeChange(CanonicalReplies::okEnvelope(figures(3, 6)), 5);
    auto first = row(0);
    ASSERT_TRUE(first);
    tap(first->addButton);
    EXPECT_EQ(visibleLoadingText(), "正在添加...");
    EXPECT_EQ(first->textField.lock()->text(), "2");
    advance(6);
    settleReplies();
    ASSERT_EQ(changes().size(), 1u);
    EXPECT_EQ(changes()[0].formValue("serverid"), serverId);
    EXPECT_EQ(changes()[0].formValue("commodityno"), "A");
    EXPECT_EQ(changes()[0].formValue("commoditynumber"), "1");
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_EQ(toast(), "");
    EXPECT_EQ(row(0)->textField.lock()->text(), "3");
    EXPECT_EQ(text(row(0)->priceLabel), "¥46.50");
    EXPECT_EQ(list().canbuydata.value()[0]["number"].intValue(), 6);
    EXPECT_EQ(buyableCounts(), (std::vector<std::string> { "A×3", "B×1", "C×3", "D×1" }));
    EXPECT_EQ(text(bars().totalMoneyLabel), "84.99元");
    EXPECT_EQ(selection(), (std::vector<std::string> { "A", "B", "C" }));

    routeChange(CanonicalReplies::okEnvelope(figures(2, 9)));
    tap(row(2)->reductButton);
    ASSERT_EQ(changes().size(), 2u);
    EXPECT_EQ(changes()[1].formValue("commoditynumber"), "-1");
    EXPECT_EQ(buyableCounts(), (std::vector<std::string> { "A×3", "B×1", "C×2", "D×1" }));
}

// Tests the buttons' bounds: minus at 1 sends nothing and says nothing; plus at the limit (or a
// limit of 0) sends nothing and names the limit.
TEST_F(CartRowsTests, StepsStopAtTheBounds)
{
    cartData = cart(JSON::array({ entry("A", 1, 1, 1), entry("B", 1, 2, 0) }), JSON::array());
    openCart();
    tap(row(0)->reductButton);
    EXPECT_EQ(toast(), "");
    tap(row(0)->addButton);
    EXPECT_EQ(toast(), "最大可购买数量为1");
    advance(2);
    tap(row(1)->addButton);
    EXPECT_EQ(toast(), "最大可购买数量为0");
    EXPECT_TRUE(changes().empty());
}

// Tests refusals: -200006 shows the message and then the server's count and limit; any other
// failure shows the message and changes nothing.
TEST_F(CartRowsTests, RefusalsShowTheServersFigures)
{
    openCart();
    routeChange(refusal(5, 5, "超出可购买数量"));
    tap(row(0)->addButton);
    EXPECT_EQ(toast(), "超出可购买数量");
    EXPECT_EQ(row(0)->textField.lock()->text(), "5");
    EXPECT_EQ(buyableCounts()[0], "A×5");
    EXPECT_EQ(text(bars().totalMoneyLabel), "115.99元");
    advance(2);

    routeChange(CanonicalReplies::failureEnvelope(7, "系统繁忙"));
    tap(row(0)->reductButton);
    EXPECT_EQ(toast(), "系统繁忙");
    EXPECT_EQ(buyableCounts()[0], "A×5");
    advance(2);

    JSON noData = CanonicalReplies::failureEnvelope(-200006, "超出可购买数量");
    routeChange(noData);
    tap(row(0)->reductButton);
    EXPECT_EQ(toast(), "超出可购买数量");
    EXPECT_EQ(buyableCounts()[0], "A×5");
}

// Tests a reply that lands after its row view shows another goods: the goods it was sent for gets
// the count, the row view keeps showing the other goods as it is.
TEST_F(CartRowsTests, AReplyChangesTheGoodsItWasSentFor)
{
    cartData = cart(JSON::array({ entry("A", 15.5, 2, 5) }), JSON::array());
    openCart();
    routeChange(CanonicalReplies::okEnvelope(figures(4, 5)), 5);
    auto first = row(0);
    tap(first->addButton);
    // The cart reloads meanwhile with C first (A now shows in a row of the other kind), so the
    // view that sent the change now shows C.
    cartData = cart(JSON::array({ entry("C", 12.5, 3, 9), entry("A", 15.5, 2, 5, "", "") }), JSON::array());
    cartScreen->viewModel->loadCart();
    settleReplies();
    ASSERT_EQ(row(0), first);
    EXPECT_EQ(first->model["commodityNo"].stringValue(), "C");
    advance(6);
    settleReplies();
    EXPECT_EQ(buyableCounts(), (std::vector<std::string> { "C×3", "A×4" }));
    EXPECT_EQ(row(0)->textField.lock()->text(), "3");
    EXPECT_EQ(row(1)->textField.lock()->text(), "4");
}

// Tests that a change reported by an unbuyable row stays in the unbuyable list: the buyable list
// and the total are untouched.
TEST_F(CartRowsTests, AnUnbuyableRowsChangeStaysInItsSection)
{
    cartData = cart(JSON::array({ entry("A", 15.5, 2, 5) }), JSON::array({ entry("E", 20, 1, 4) }));
    openCart();
    routeChange(CanonicalReplies::okEnvelope(figures(2, 4)));
    auto unbuyable = row(0, 1);
    ASSERT_TRUE(unbuyable);
    EXPECT_FALSE(unbuyable->addView.lock()->isHidden());
    tap(unbuyable->addButton);
    EXPECT_EQ(changes().size(), 1u);
    EXPECT_EQ(buyableCounts(), (std::vector<std::string> { "A×2" }));
    EXPECT_EQ(text(bars().totalMoneyLabel), "31.00元");
    EXPECT_EQ(list().notbuydata[0]["choicenumber"].intValue(), 2);
    EXPECT_EQ(row(0, 1)->textField.lock()->text(), "2");
}

// Tests the count field: a tap opens the quantity window instead of a keyboard; its result
// reaches the row, the list and the total; closing without a change changes nothing.
TEST_F(CartRowsTests, TheCountFieldOpensTheQuantityWindow)
{
    openCart();
    auto first = row(0);
    tap(first->textField.lock());
    EXPECT_FALSE(first->textField.lock()->isFirstResponder());
    auto window = driver->find<MMCarAlertWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(first->alert, window);
    EXPECT_EQ(window->text.value(), "2");
    EXPECT_EQ(window->max, 5);
    EXPECT_EQ(window->serId, serverId);
    EXPECT_EQ(window->commId, "A");
    window->cancelButtonClick();
    settleReplies();
    EXPECT_FALSE(first->alert);
    EXPECT_FALSE(driver->find<MMCarAlertWindow>());
    EXPECT_EQ(buyableCounts()[0], "A×2");

    routeChange(CanonicalReplies::okEnvelope(figures(4, 5)));
    tap(first->textField.lock());
    window = driver->find<MMCarAlertWindow>();
    ASSERT_TRUE(window);
    window->text.setValue("4");
    window->doneButtonClick();
    settleReplies();
    EXPECT_EQ(changes().back().formValue("commoditynumber"), "2");
    EXPECT_FALSE(first->alert);
    EXPECT_EQ(buyableCounts()[0], "A×4");
    EXPECT_EQ(row(0)->textField.lock()->text(), "4");
    EXPECT_EQ(text(bars().totalMoneyLabel), "100.49元");
}

} // namespace
