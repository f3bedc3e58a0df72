#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Expand/KSMMMoneyInputControl.h"
#include "app/Expand/MMTextField.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

namespace {

// A screen's amount field: its delegate forwards every edit to the money filter unchanged.
class AmountFieldDelegate : public UITextFieldDelegate {
public:
    bool textFieldShouldChangeCharactersInRange(UITextField& field, NSRange range,
                                                const std::string& replacement) override
    {
        return KSMMMoneyInputControl::textFieldShouldChangeCharactersInRange(field, range, replacement);
    }
};

class InputFiltersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = driver.makeKeyWindow();
        field->setFrame({ 20, 100, 200, 40 });
        field->setDelegate(delegate);
        window->addSubview(field);
        driver.layout();
    }

    HeadlessDriver driver;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UITextField> field = UITextField::create();
    std::shared_ptr<AmountFieldDelegate> delegate = std::make_shared<AmountFieldDelegate>();
};

struct AmountEdit {
    std::string before;
    std::string input;
    std::string after;
};

} // namespace

// Tests that typed amounts keep one point, two decimals and no leading zero, character by character.
TEST_F(InputFiltersTest, TypedAmountsStayWellFormed)
{
    const AmountEdit cases[] = {
        { "", ".", "0." },
        { "0", "5", "0" },
        { "0", ".", "0." },
        { "0", "0", "0" },
        { "1.23", "4", "1.23" },
        { "12.5", "0", "12.50" },
        { "1.2", ".", "1.2" },
        { "", "abc", "" },
        { "", "12.345", "12.34" },
        { "", "007", "0" },
        { "", "3.", "3." },
        { "", "１", "" },
    };
    for (const auto& edit : cases) {
        field->setText(edit.before);
        driver.typeText(*field, edit.input);
        EXPECT_EQ(field->text(), edit.after) << "typing \"" << edit.input << "\" into \"" << edit.before << "\"";
    }
}

// Tests that a pasted text is judged as a whole, so one bad character anywhere refuses all of it.
TEST_F(InputFiltersTest, PastedAmountsAreJudgedWhole)
{
    const AmountEdit cases[] = {
        { "", "1abc", "" },
        { "", "12.5", "12.5" },
        { "", ".5", "0.5" },
        { "", ".5x", "" },
        { "", "1.234", "" },
        { "3", "0.25", "30.25" },
        { "5", ".5.", "5" },
        { "0", "12", "0" },
        { "", "08", "" },
    };
    for (const auto& edit : cases) {
        field->setText(edit.before);
        driver.pasteText(*field, edit.input);
        EXPECT_EQ(field->text(), edit.after) << "pasting \"" << edit.input << "\" into \"" << edit.before << "\"";
    }
}

// Tests the filter's answers for edits away from the end of the text and for deletions.
TEST_F(InputFiltersTest, JudgesTheTextTheEditWouldLeave)
{
    struct RangeCase {
        std::string text;
        NSRange range;
        std::string replacement;
        bool allowed;
    };
    const RangeCase cases[] = {
        // A digit before the point of an amount that has its two decimals.
        { "1.23", { 0, 0 }, "5", true },
        { "1.23", { 1, 0 }, "0", true },
        // A leading zero in front of other digits.
        { "5", { 0, 0 }, "0", false },
        { "0.5", { 0, 0 }, "0", false },
        // Replacing a selection.
        { "1.23", { 2, 2 }, "99", true },
        { "1.23", { 0, 1 }, ".", false },
        // Deletions are always allowed, even when they leave an odd text.
        { "0.5", { 0, 1 }, "", true },
        { "12", { 0, 2 }, "", true },
        // A range that does not fit the text.
        { "12", { 5, 1 }, "3", false },
    };
    for (const auto& edit : cases) {
        field->setText(edit.text);
        EXPECT_EQ(KSMMMoneyInputControl::textFieldShouldChangeCharactersInRange(*field, edit.range, edit.replacement),
                  edit.allowed)
            << "\"" << edit.replacement << "\" at " << edit.range.location << " of \"" << edit.text << "\"";
        EXPECT_EQ(field->text(), edit.text);
    }
}

// Tests the 3-4-4 grouping of mobile numbers, spaces typed by the user included.
TEST(MobileNumberFormatTest, GroupsThreeFourFour)
{
    const std::pair<std::string, std::string> cases[] = {
        { "", "" },
        { "138", "138" },
        { "1381", "138 1" },
        { "1381234", "138 1234" },
        { "13812345", "138 1234 5" },
        { "13812345678", "138 1234 5678" },
        { "138 1234 5678", "138 1234 5678" },
        { "138 12 345", "138 1234 5" },
        // A character outside the Basic Multilingual Plane is never split by the space.
        { "12\xF0\x9F\x98\x80" "45678", "12\xF0\x9F\x98\x80 456 78" },
        { "123456\xF0\x9F\x98\x80" "8", "123 456\xF0\x9F\x98\x80 8" },
    };
    for (const auto& [typed, grouped] : cases) {
        auto field = UITextField::create();
        field->setText(typed);
        EXPECT_EQ(KSMMMoneyInputControl::formatMobile(*field), grouped) << typed;
        EXPECT_EQ(field->text(), grouped) << typed;
    }
}

// Tests that markup tags are removed and lone angle brackets stay.
TEST(MarkupStrippingTest, RemovesTagsOnly)
{
    const std::pair<std::string, std::string> cases[] = {
        { "没有标签", "没有标签" },
        { "<p>订单<b>已发货</b></p>", "订单已发货" },
        { "1 < 2", "1 < 2" },
        { "a<br/>b", "ab" },
        { "价格 > 100", "价格 > 100" },
        { "", "" },
    };
    for (const auto& [text, stripped] : cases)
        EXPECT_EQ(KSMMMoneyInputControl::getZZwithString(text), stripped) << text;
}

// Tests that the no-paste field offers no edit menu and takes nothing pasted, where a plain one does.
TEST_F(InputFiltersTest, NoPasteFieldRefusesTheEditMenuAndPaste)
{
    auto noPaste = MMTextField::create({ 20, 200, 200, 40 });
    window->addSubview(noPaste);
    driver.layout();
    noPaste->setText("12");
    for (auto action : { UIEditAction::Cut, UIEditAction::Copy, UIEditAction::Paste, UIEditAction::Select,
                         UIEditAction::SelectAll })
        EXPECT_FALSE(noPaste->canPerformAction(action));
    EXPECT_FALSE(noPaste->canPasteItemProviders({ "34" }));
    EXPECT_FALSE(driver.pasteText(*noPaste, "34"));
    EXPECT_EQ(noPaste->text(), "12");
    EXPECT_TRUE(driver.typeText(*noPaste, "3"));
    EXPECT_EQ(noPaste->text(), "123");

    field->setDelegate(nullptr);
    field->setText("12");
    EXPECT_TRUE(driver.pasteText(*field, "34"));
    EXPECT_EQ(field->text(), "1234");
}
