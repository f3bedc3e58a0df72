#include "TextInputTestSupport.h"

#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"
#include "tests/rx/Recorder.h"

#include <gtest/gtest.h>

namespace {

using namespace TextInputTestSupport;

class MarkedTextTests : public TextInputTest {};

// Tests that composing text is shown and marked but kept out of the non-marked text, that it is
// not offered to the delegate, and that the commit is one delegate question and one announced
// edit after which the whole text is ordinary.
TEST_F(MarkedTextTests, CompositionIsShownThenCommitted)
{
    auto field = addField();
    field->setText("价");
    Recorder<std::string> texts;
    auto subscription = texts.subscribeTo(field->rxText());
    std::vector<std::optional<std::string>> nonMarked;
    field->addTarget(UIControlEvents::EditingChanged, [&] { nonMarked.push_back(nonMarkedText(*field)); });

    ASSERT_TRUE(driver.compose(*field, "g"));
    ASSERT_TRUE(driver.compose(*field, "ge"));
    EXPECT_EQ(field->text(), "价ge");
    ASSERT_TRUE(field->markedTextRange());
    EXPECT_EQ(field->markedTextRange()->nsRange(), (NSRange{1, 2}));
    EXPECT_EQ(field->markedText(), "ge");
    EXPECT_EQ(field->selectedRange(), (NSRange{3, 0}));
    EXPECT_TRUE(delegate->changes.empty());

    ASSERT_TRUE(driver.commitComposition(*field, "格"));
    EXPECT_EQ(field->text(), "价格");
    EXPECT_FALSE(field->markedTextRange());
    EXPECT_EQ(delegate->changes, (std::vector<ChangeQuestion>{{{1, 2}, "格"}}));
    EXPECT_EQ(texts.values(), (std::vector<std::string>{"价", "价g", "价ge", "价格"}));
    EXPECT_EQ(nonMarked, (std::vector<std::optional<std::string>>{"价", "价", "价格"}));
}

// Tests composition in the middle of the text, the input method's backspace inside the
// composition, and that removing every composed character ends the composition.
TEST_F(MarkedTextTests, CompositionInTheMiddleAndItsBackspace)
{
    auto field = addField();
    field->setText("ab");
    field->setSelectedRange({1, 0});
    driver.compose(*field, "ni");
    EXPECT_EQ(field->text(), "anib");
    EXPECT_EQ(nonMarkedText(*field), "ab");

    driver.deleteBackward(*field);
    EXPECT_EQ(field->text(), "anb");
    EXPECT_EQ(field->markedText(), "n");
    driver.deleteBackward(*field);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_FALSE(field->markedTextRange());
    EXPECT_EQ(field->selectedRange(), (NSRange{1, 0}));
    EXPECT_TRUE(delegate->changes.empty()) << "the composition never reached the delegate";

    driver.compose(*field, "hao");
    driver.commitComposition(*field, "好");
    EXPECT_EQ(field->text(), "a好b");
    EXPECT_EQ(field->selectedRange(), (NSRange{2, 0}));
}

// Tests that a refused commit takes the composed text out again and says so, and that ending
// editing while composing commits what was composed.
TEST_F(MarkedTextTests, RefusedCommitAndEndingEditingWhileComposing)
{
    auto field = addField();
    delegate->changeAnswer = moneyFilter;
    driver.typeText(*field, "12");
    Recorder<std::string> texts;
    auto subscription = texts.subscribeTo(field->rxText());
    driver.compose(*field, "ge");
    driver.commitComposition(*field, "格");
    EXPECT_EQ(field->text(), "12");
    EXPECT_FALSE(field->markedTextRange());
    EXPECT_EQ(texts.values(), (std::vector<std::string>{"12", "12ge", "12"}));

    delegate->changeAnswer = nullptr;
    driver.compose(*field, "3");
    EXPECT_TRUE(field->resignFirstResponder());
    EXPECT_EQ(field->text(), "123");
    EXPECT_FALSE(field->markedTextRange());
    EXPECT_EQ(delegate->changes.back(), (ChangeQuestion{{2, 1}, "3"}));
    EXPECT_EQ(texts.values().back(), "123");
}

// Tests a delegate that sets the text itself and allows the edit: the edit goes in at the caret of
// the text it set, also when that text is the same as the composition it replaces (a filter that
// turns a field holding only a composed "0" into "0" before a point).
TEST_F(MarkedTextTests, DelegateThatSetsTheTextGetsTheEditAtItsCaret)
{
    struct Case {
        const char* before;
        const char* composed;
        const char* set;
        const char* typed;
        const char* after;
    };
    const Case cases[] { { "", "0", "0", ".", "0." }, { "", "5", "0", ".", "0." }, { "", "", "0", ".", "0." },
        { "ab", "c", "abc", "d", "abcd" }, { "ab", "", "ab", "d", "abd" } };
    for (const auto& item : cases) {
        auto field = addField();
        field->setText(item.before);
        ASSERT_TRUE(driver.compose(*field, item.composed));
        const std::string set = item.set;
        delegate->changeAnswer = [set](UITextField& asked, NSRange, const std::string&) {
            asked.setText(set);
            return true;
        };
        driver.typeText(*field, item.typed);
        EXPECT_EQ(field->text(), item.after) << item.before << " + " << item.composed << " + " << item.typed;
        EXPECT_FALSE(field->markedTextRange());
        delegate->changeAnswer = nullptr;
        field->removeFromSuperview();
    }
}

// Tests the text binder while an input method composes: a value equal to the committed text
// leaves the composition alone; any other value is set as ordinary text, also one that equals
// the committed text followed by what is composed.
TEST_F(MarkedTextTests, TextBinderComparesTheCommittedText)
{
    auto field = addField();
    rx::BehaviorRelay<std::string> value("a");
    rx::DisposeBag bag;
    bag.insert(value.asObservable().bind(field->textBinder()));
    driver.compose(*field, "1");
    value.accept("a");
    EXPECT_EQ(field->text(), "a1");
    EXPECT_EQ(field->markedText(), "1") << "the committed text is the value already";

    value.accept("a1");
    EXPECT_EQ(field->text(), "a1");
    EXPECT_FALSE(field->markedTextRange()) << "the value is ordinary text";

    driver.compose(*field, "2");
    value.accept("b");
    EXPECT_EQ(field->text(), "b");
    EXPECT_FALSE(field->markedTextRange());
}

// A field whose keyboard is a number pad: it types digits only.
class DigitPadField : public UITextField {
public:
    using UITextField::UITextField;

protected:
    std::string typedText(const std::string& text) const override
    {
        std::string digits;
        for (char c : text)
            if (c >= '0' && c <= '9')
                digits.push_back(c);
        return digits;
    }
};

// Tests that a view's keyboard decides what keys and commits type, the commit made when editing
// ends included (a commit without anything typed takes the composition out), while a paste and a
// replaced range go in as they are.
TEST_F(MarkedTextTests, KeyboardTypesWhatItsKeysHave)
{
    auto field = UIView::make<DigitPadField>(CGRect { 20, 100, 200, 40 });
    field->setDelegate(delegate);
    window->addSubview(field);
    driver.layout();
    driver.typeText(*field, "1a2");
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(delegate->changes, (std::vector<ChangeQuestion>{{{0, 0}, "1"}, {{1, 0}, "2"}})) << "a key it lacks is no edit";
    driver.compose(*field, "zhong");
    driver.commitComposition(*field, "中");
    EXPECT_EQ(field->text(), "12");
    EXPECT_FALSE(field->markedTextRange());
    driver.compose(*field, "x3");
    EXPECT_TRUE(field->resignFirstResponder());
    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(delegate->changes.back(), (ChangeQuestion{{2, 2}, "3"}));

    driver.pasteText(*field, "+4");
    EXPECT_EQ(field->text(), "123+4");
    field->replaceRange({{0}, {0}}, "a");
    EXPECT_EQ(field->text(), "a123+4");
}

// Tests the position and range operations: ranges are ordered, and a range outside the text or
// through the middle of an emoji cannot be made.
TEST_F(MarkedTextTests, TextRangesFailOutsideCharacterBoundaries)
{
    auto field = addField();
    field->setText("a😀b");
    EXPECT_EQ(field->endOfDocument().offset, 4u);
    const auto whole = field->textRange(field->endOfDocument(), field->beginningOfDocument());
    ASSERT_TRUE(whole);
    EXPECT_EQ(field->textInRange(*whole), "a😀b");
    EXPECT_FALSE(field->textRange({0}, {2})) << "ends inside the emoji";
    EXPECT_FALSE(field->textRange({0}, {5})) << "past the end";
    EXPECT_FALSE(field->positionFromPosition({4}, 1));
    EXPECT_FALSE(field->positionFromPosition({0}, -1));
    EXPECT_EQ(field->positionFromPosition({1}, 2)->offset, 3u);
    EXPECT_EQ(field->textInRange({{1}, {3}}), "😀");
    EXPECT_FALSE(field->textInRange({{1}, {2}}));
}

// Tests the two-way binding the app builds on these operations: the value keeps the existing text
// while a syllable is composed, takes the committed text, and a value set from code shows in the
// field without being written back.
TEST_F(MarkedTextTests, TwoWayBindingSkipsComposingText)
{
    auto field = addField();
    rx::BehaviorRelay<std::string> value("价");
    Recorder<std::string> writes;
    rx::DisposeBag bag;
    bag.insert(value.asObservable().skip(1).subscribe(writes.observer()));
    bag.insert(value.asObservable().bind(field->textBinder()));
    std::weak_ptr<UITextField> weakField = field;
    bag.insert(field->rxText().subscribe([weakField, value](const std::string&) {
        auto bound = weakField.lock();
        const auto text = bound ? nonMarkedText(*bound) : std::nullopt;
        if (text && *text != value.value())
            value.accept(*text);
    }));
    EXPECT_EQ(field->text(), "价");

    driver.compose(*field, "ge");
    EXPECT_TRUE(writes.values().empty());
    EXPECT_EQ(field->text(), "价ge") << "the composition survives the binding";
    driver.commitComposition(*field, "格");
    EXPECT_EQ(writes.values(), (std::vector<std::string>{"价格"}));

    value.accept("新值");
    EXPECT_EQ(field->text(), "新值");
    EXPECT_EQ(writes.values(), (std::vector<std::string>{"价格", "新值"}));
}

} // namespace
