#include <gtest/gtest.h>

#include <tuple>

#include "app/Class/Alert/ReleaseEdit/MMReleaseEditBackView.h"
#include "app/Class/Alert/ReleaseEdit/MMReleaseEditView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"
#include "tests/support/AppHarness.h"

namespace {

class ReleaseEditWindowTests : public AppHarness {
protected:
    void SetUp() override
    {
        AppHarness::SetUp();
        driver->makeKeyWindow();
    }
    void TearDown() override
    {
        if (window)
            window->setHidden(true);
        AppHarness::TearDown();
    }

    // The window as the bridge opens it for 金币 in 万, recording its closures in `log`.
    MMReleaseEditBackView& open(const std::string& count, const std::string& spei, const std::string& price,
        const std::string& focus)
    {
        window = MMReleaseEditView::show("金币", "万", count, spei, price, focus);
        window->hcallBack = [this] { log.push_back("hidden"); };
        window->callBack = [this](const std::string& unit, const std::string& pieces, const std::string& quantity,
                               const std::string& amount) { log.push_back(unit + "|" + pieces + "|" + quantity + "|" + amount); };
        pump();
        return *window->backView;
    }

    // Taps the keys of `keys` in turn: digits, "." and "<" for delete.
    void type(MMReleaseEditBackView& panel, const std::string& keys)
    {
        driver->layout();
        for (const char key : keys) {
            std::shared_ptr<UIView> button;
            if (key == '<')
                button = panel.deleteButton.lock();
            else if (key == '.')
                button = panel.viewWithTag(MMReleaseEditBackView::pointKeyTag);
            else if (key == '0')
                button = panel.viewWithTag(MMReleaseEditBackView::zeroKeyTag);
            else
                button = panel.viewWithTag(MMReleaseEditBackView::firstDigitKeyTag + (key - '1'));
            ASSERT_TRUE(button && driver->tap(*button)) << key;
        }
        pump();
    }

    void tapDone()
    {
        driver->layout();
        ASSERT_TRUE(driver->tap(*driver->findByText("确定")));
        pump();
    }

    static std::string prompt(const MMReleaseEditBackView& panel) { return panel.titleLabel.lock()->text(); }
    static std::pair<std::string, std::string> rates(const MMReleaseEditBackView& panel)
    {
        return { panel.scaleMoneyLabel.lock()->text(), panel.scaleSpeiyLabel.lock()->text() };
    }

    std::shared_ptr<MMReleaseEditView> window;
    std::vector<std::string> log;
};

struct FocusCase {
    std::string focus;
    std::string field;
    std::string prompt;
};

// Tests the field the window opens on, with its prompt and only its underline showing; the
// fields show the values handed in and the quantity's label names the unit.
TEST_F(ReleaseEditWindowTests, OpensOnTheAskedField)
{
    const FocusCase cases[] { { "1", "spei", "请输入您要出售的金币数量" }, { "2", "price", "请输入您要出售的单件价格" },
        { "3", "count", "请输入您的发布数量" }, { "", "count", "请输入您的发布数量" }, { "x", "count", "请输入您的发布数量" } };
    for (const auto& item : cases) {
        auto& panel = open("2", "100", "9.5", item.focus);
        EXPECT_FALSE(window->isHidden());
        EXPECT_EQ(window->windowLevel(), UIWindowLevelAlert);
        EXPECT_EQ(panel.speiTextField.lock()->isFirstResponder(), item.field == "spei") << item.focus;
        EXPECT_EQ(panel.priceTextField.lock()->isFirstResponder(), item.field == "price") << item.focus;
        EXPECT_EQ(panel.countTextField.lock()->isFirstResponder(), item.field == "count") << item.focus;
        EXPECT_EQ(prompt(panel), item.prompt);
        EXPECT_EQ(!panel.speiLine.lock()->isHidden(), item.field == "spei");
        EXPECT_EQ(!panel.priceLinue.lock()->isHidden(), item.field == "price");
        EXPECT_EQ(!panel.countLine.lock()->isHidden(), item.field == "count");
        EXPECT_EQ(panel.countTextField.lock()->text(), "2");
        EXPECT_EQ(panel.speiTextField.lock()->text(), "100");
        EXPECT_EQ(panel.priceTextField.lock()->text(), "9.5");
        EXPECT_EQ(panel.speiUnitLabel.lock()->text(), "单件数量(万)");
        window->close();
        pump();
    }
    EXPECT_EQ(log, std::vector<std::string>(std::size(cases), "hidden"));
}

// Tests the rates both ways as the values change: two decimals and the unit; "--" when either
// value is empty, not a number or zero.
TEST_F(ReleaseEditWindowTests, RatesFollowTheValues)
{
    auto& panel = open("1", "10", "5", "2");
    EXPECT_EQ(rates(panel), std::make_pair(std::string("1元=2.00万"), std::string("1万=0.50元")));
    type(panel, "<");
    EXPECT_EQ(rates(panel), std::make_pair(std::string("--"), std::string("--")));
    type(panel, "0");
    EXPECT_EQ(rates(panel), std::make_pair(std::string("--"), std::string("--"))) << "a zero price has no rate";
    type(panel, "<3");
    EXPECT_EQ(rates(panel), std::make_pair(std::string("1元=3.33万"), std::string("1万=0.30元")));
    EXPECT_EQ(MMReleaseEditView::ratioTexts("abc", "5", "万"), std::make_pair(std::string("--"), std::string("--")));
    // Exact quotients rounded once, half away from zero, as money is: 1 ÷ 8 is 0.13 (a binary
    // float's printing gives 0.12), 1.005 ÷ 1 is 1.01 (1.00 through a double).
    const std::vector<std::tuple<const char*, const char*, const char*, const char*>> exact {
        { "1", "8", "1元=0.13万", "1万=8.00元" },
        { "1.005", "1", "1元=1.01万", "1万=1.00元" },
        { "8", "1", "1元=8.00万", "1万=0.13元" },
        { "2", "3", "1元=0.67万", "1万=1.50元" },
        { "9999999999", "0.00001", "1元=999999999900000.00万", "1万=0.00元" },
    };
    for (const auto& [quantity, price, perYuan, perUnit] : exact)
        EXPECT_EQ(MMReleaseEditView::ratioTexts(quantity, price, "万"), std::make_pair(std::string(perYuan), std::string(perUnit)))
            << quantity << " / " << price;
    EXPECT_EQ(MMReleaseEditView::ratioTexts("0", "5", "万"), std::make_pair(std::string("--"), std::string("--")));
}

// Tests the keypad's rules per field: pieces take no "." and four characters, the price one "."
// and seven, the quantity one "." and ten; delete takes the last character and does nothing on an
// empty value. Typing on a keyboard follows the same rules.
TEST_F(ReleaseEditWindowTests, KeypadKeepsEachFieldsRules)
{
    auto& panel = open("", "", "", "3");
    type(panel, "1.2345");
    EXPECT_EQ(panel.count.value(), "1234");
    type(panel, "<<<<<");
    EXPECT_EQ(panel.count.value(), "");

    panel.focus(panel.priceTextField.lock());
    type(panel, "12.3.4567");
    EXPECT_EQ(panel.price.value(), "12.3456");
    type(panel, "<<<<<<<12345678");
    EXPECT_EQ(panel.price.value(), "1234567");
    panel.focus(panel.speiTextField.lock());
    type(panel, "1234567.8.901");
    EXPECT_EQ(panel.spei.value(), "1234567.89");
    EXPECT_EQ(panel.speiTextField.lock()->text(), "1234567.89");

    panel.focus(panel.countTextField.lock());
    ASSERT_TRUE(driver->typeText(*panel.countTextField.lock(), "9.9a99"));
    pump();
    EXPECT_EQ(panel.count.value(), "9999");

    // With no field focused, delete takes from the quantity.
    panel.countTextField.lock()->resignFirstResponder();
    type(panel, "<");
    EXPECT_EQ(panel.spei.value(), "1234567.8");
    EXPECT_EQ(panel.count.value(), "9999");
}

// Tests that delete takes a whole character of a value the page handed in (never half of a
// Chinese character) and that the most characters count characters, not bytes.
TEST_F(ReleaseEditWindowTests, DeleteTakesWholeCharacters)
{
    auto& panel = open("", "5万金", "价9", "1");
    type(panel, "<");
    EXPECT_EQ(panel.spei.value(), "5万");
    type(panel, "12345678");
    EXPECT_EQ(panel.spei.value(), "5万12345678") << "ten characters, though more bytes";
    type(panel, "9");
    EXPECT_EQ(panel.spei.value(), "5万12345678");
    panel.focus(panel.priceTextField.lock());
    type(panel, "<<");
    EXPECT_EQ(panel.price.value(), "");
    EXPECT_EQ(panel.priceTextField.lock()->text(), "");
}

// Tests an input method in the keypad's fields: what it composes changes no value, and its commit
// goes through the keypad's rules (letters and characters dropped, digits typed as keys).
TEST_F(ReleaseEditWindowTests, InputMethodCommitsThroughTheKeypadRules)
{
    auto& panel = open("1", "10", "5", "2");
    auto price = panel.priceTextField.lock();
    ASSERT_TRUE(driver->compose(*price, "zhong"));
    EXPECT_EQ(panel.price.value(), "5");
    EXPECT_EQ(rates(panel), std::make_pair(std::string("1元=2.00万"), std::string("1万=0.50元")));
    ASSERT_TRUE(driver->commitComposition(*price, "中"));
    EXPECT_EQ(panel.price.value(), "5");
    EXPECT_EQ(price->text(), "5");
    EXPECT_FALSE(price->markedTextRange());
    ASSERT_TRUE(driver->compose(*price, "wu"));
    ASSERT_TRUE(driver->commitComposition(*price, "0.5"));
    EXPECT_EQ(panel.price.value(), "50.5");
    EXPECT_EQ(price->text(), "50.5");
    EXPECT_FALSE(price->markedTextRange());
}

// Tests a commit of exactly what the keypad appends: the field already shows the composed text
// after the value, and the commit still goes in (the field then shows it as ordinary text), also
// when ending the editing commits it.
TEST_F(ReleaseEditWindowTests, InputMethodCommitOfWhatTheKeypadAppends)
{
    struct Case {
        const char* quantity;
        const char* composed;
        const char* value;
    };
    const Case cases[] { { "a", "1", "a1" }, { "5", "1", "51" }, { "", "12", "12" }, { "5", ".", "5." },
        { "5.", ".", "5." }, { "123456789", "0", "1234567890" }, { "1234567890", "1", "1234567890" } };
    for (const auto& item : cases) {
        auto& panel = open("1", item.quantity, "5", "1");
        auto quantity = panel.speiTextField.lock();
        ASSERT_TRUE(driver->compose(*quantity, item.composed));
        EXPECT_EQ(panel.spei.value(), item.quantity);
        ASSERT_TRUE(driver->commitComposition(*quantity, item.composed));
        EXPECT_EQ(panel.spei.value(), item.value) << item.quantity << " + " << item.composed;
        EXPECT_EQ(quantity->text(), item.value) << item.quantity << " + " << item.composed;
        EXPECT_FALSE(quantity->markedTextRange());
        window->close();
        pump();
    }

    auto& panel = open("1", "2", "5", "1");
    ASSERT_TRUE(driver->compose(*panel.speiTextField.lock(), "0"));
    panel.focus(panel.priceTextField.lock());
    EXPECT_EQ(panel.spei.value(), "20");
    EXPECT_EQ(panel.speiTextField.lock()->text(), "20");
}

// Tests done: it walks quantity → price → pieces and waits on an empty value; on the pieces it
// confirms up to 100 (the window hides first, then the values as typed), and refuses 101.
TEST_F(ReleaseEditWindowTests, DoneWalksTheFieldsAndChecksThePieces)
{
    auto& panel = open("101", "", "", "1");
    tapDone();
    EXPECT_TRUE(panel.speiTextField.lock()->isFirstResponder()) << "an empty quantity stays";
    type(panel, "5");
    tapDone();
    EXPECT_TRUE(panel.priceTextField.lock()->isFirstResponder());
    EXPECT_EQ(prompt(panel), "请输入您要出售的单件价格");
    tapDone();
    EXPECT_TRUE(panel.priceTextField.lock()->isFirstResponder());
    type(panel, "9.5");
    tapDone();
    EXPECT_TRUE(panel.countTextField.lock()->isFirstResponder());
    EXPECT_EQ(prompt(panel), "请输入您的发布数量");

    tapDone();
    EXPECT_EQ(visibleToastText(), "发布件数不能大于100");
    EXPECT_FALSE(window->isHidden());
    EXPECT_TRUE(log.empty());
    advance(2);
    type(panel, "<<<100");
    tapDone();
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(log, (std::vector<std::string> { "hidden", "万|100|5|9.5" }));
}

// Tests that done tests only emptiness and the pieces: a lone "." is a quantity and a price that
// are no numbers (both rates "--") and is confirmed as typed.
TEST_F(ReleaseEditWindowTests, DoneTestsOnlyEmptinessAndThePieces)
{
    auto& panel = open("3", "", "", "1");
    type(panel, ".");
    tapDone();
    EXPECT_TRUE(panel.priceTextField.lock()->isFirstResponder());
    type(panel, ".");
    tapDone();
    EXPECT_TRUE(panel.countTextField.lock()->isFirstResponder());
    EXPECT_EQ(panel.scaleMoneyLabel.lock()->text(), "--");
    EXPECT_EQ(panel.scaleSpeiyLabel.lock()->text(), "--");
    tapDone();
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(log, (std::vector<std::string> { "hidden", "万|3|.|." }));
}

// Tests the ways out without a result: the hide key, and a touch above the sheet (one on the
// sheet keeps it).
TEST_F(ReleaseEditWindowTests, HideKeyAndTouchAboveCloseWithoutAResult)
{
    auto& panel = open("1", "1", "1", "3");
    driver->layout();
    ASSERT_TRUE(driver->tap(*panel.viewWithTag(MMReleaseEditBackView::hideKeyTag)));
    pump();
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(log, (std::vector<std::string> { "hidden" }));

    auto& again = open("1", "1", "1", "3");
    driver->layout();
    driver->tap(again.titleLabel.lock()->convertPointToScreen(CGPoint { 5, 5 }));
    EXPECT_FALSE(window->isHidden());
    driver->tap(CGPoint { 187, 40 });
    pump();
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(log, (std::vector<std::string> { "hidden", "hidden" }));
}

} // namespace
