#include "TextInputTestSupport.h"

#include "platform/ui/UIApplication.h"
#include "platform/ui/UIPasteboard.h"
#include "tests/rx/Recorder.h"

#include <gtest/gtest.h>

namespace {

using namespace TextInputTestSupport;

class TextFieldTests : public TextInputTest {};

// A field that offers no edit menu and takes no pasted items.
class NoPasteField : public UITextField {
public:
    using UITextField::UITextField;
    bool canPerformAction(UIEditAction) const override { return false; }
    bool canPasteItemProviders(const std::vector<std::string>&) const override { return false; }
};

// Tests that typing goes through a delegate that refuses and rewrites, ending with the amounts a
// money filter allows.
TEST_F(TextFieldTests, TypingThroughAMoneyFilterRefusesAndRewrites)
{
    struct Case {
        std::string start;
        std::string typed;
        std::string expected;
    };
    const Case cases[] = {
        {"", ".", "0."},           {"0", "5", "0"},        {"0", ".", "0."},     {"1.25", "3", "1.25"},
        {"12", ".5.3", "12.53"},   {"", "a1b2", "12"},     {"", "007", "0"},     {"9", "9.999", "99.99"},
    };
    auto field = addField();
    delegate->changeAnswer = moneyFilter;
    for (const Case& c : cases) {
        field->setText(c.start);
        EXPECT_TRUE(driver.typeText(*field, c.typed));
        EXPECT_EQ(field->text(), c.expected) << "'" << c.typed << "' typed into '" << c.start << "'";
    }
}

// Tests that each typed character is one delegate question with its UTF-16 range, that emoji and
// Chinese characters count as the platform counts them, and that backspace removes whole
// characters.
TEST_F(TextFieldTests, EditsAreReportedInUTF16Ranges)
{
    auto field = addField();
    ASSERT_TRUE(driver.typeText(*field, "价格👍🏽a"));
    const std::vector<ChangeQuestion> typed{{{0, 0}, "价"}, {{1, 0}, "格"}, {{2, 0}, "👍🏽"}, {{6, 0}, "a"}};
    EXPECT_EQ(delegate->changes, typed);
    EXPECT_EQ(field->selectedRange(), (NSRange{7, 0}));

    delegate->changes.clear();
    ASSERT_TRUE(driver.deleteBackward(*field, 2));
    const std::vector<ChangeQuestion> deleted{{{6, 1}, ""}, {{2, 4}, ""}};
    EXPECT_EQ(delegate->changes, deleted);
    EXPECT_EQ(field->text(), "价格");

    // A caret placed inside a surrogate pair moves past the pair; typing goes in there.
    field->setText("a😀b");
    field->setSelectedRange({2, 0});
    EXPECT_EQ(field->selectedRange(), (NSRange{3, 0}));
    driver.typeText(*field, "中");
    EXPECT_EQ(field->text(), "a😀中b");
}

// Tests that a delegate that sets the text itself and refuses the edit keeps its text, and that
// no editing-changed is sent for it (only the field's own edits are announced).
TEST_F(TextFieldTests, DelegateThatRewritesAndRefusesKeepsItsText)
{
    auto field = addField();
    int changed = 0;
    field->addTarget(UIControlEvents::EditingChanged, [&] { ++changed; });
    delegate->changeAnswer = [](UITextField& f, NSRange range, const std::string& text) {
        f.setText(Text::replacingUTF16Range(f.text(), range, text).value_or("") + "-");
        return false;
    };
    driver.typeText(*field, "ab");
    EXPECT_EQ(field->text(), "a-b-");
    EXPECT_EQ(changed, 0);
}

// Tests that a paste is one edit (a delegate refusing single spaces lets pasted spaces in), that
// a field refusing the paste action or pasted items keeps its text, and that copy and cut take the
// selection, never from secure text.
TEST_F(TextFieldTests, PasteCopyAndCut)
{
    auto field = addField();
    delegate->changeAnswer = [](UITextField&, NSRange, const std::string& text) { return text != " "; };
    driver.typeText(*field, "a b");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_TRUE(driver.pasteText(*field, " c d"));
    EXPECT_EQ(field->text(), "ab c d");
    EXPECT_EQ(delegate->changes.back(), (ChangeQuestion{{2, 0}, " c d"}));

    auto guarded = std::make_shared<NoPasteField>(CGRect{20, 200, 200, 40});
    window->addSubview(guarded);
    driver.typeText(*guarded, "x");
    EXPECT_FALSE(driver.pasteText(*guarded, "pasted"));
    EXPECT_EQ(guarded->text(), "x");
    EXPECT_FALSE(field->canPerformAction(UIEditAction::Copy)) << "nothing selected";
    EXPECT_FALSE(field->copy());
    field->setSelectedRange({0, 2});
    ASSERT_TRUE(field->copy());
    EXPECT_EQ(UIPasteboard::general().string(), "ab");
    EXPECT_EQ(field->text(), "ab c d");
    field->setSelectedRange({2, 2});
    ASSERT_TRUE(field->cut());
    EXPECT_EQ(UIPasteboard::general().string(), " c");
    EXPECT_EQ(field->text(), "ab d");
    EXPECT_EQ(delegate->changes.back(), (ChangeQuestion{{2, 2}, ""})) << "a cut is one user edit";

    UIPasteboard::general().setString("kept");
    field->setSecureTextEntry(true);
    field->setSelectedRange({0, 2});
    EXPECT_FALSE(field->canPerformAction(UIEditAction::Copy)) << "secure text is not copied";
    EXPECT_FALSE(field->copy());
    EXPECT_FALSE(field->cut());
    EXPECT_EQ(UIPasteboard::general().string(), "kept");
    EXPECT_EQ(field->text(), "ab d");
}

// Tests that the text stream gives the text at once and after every user edit, in registration
// order with the other editing-changed targets, and never for text set from code.
TEST_F(TextFieldTests, TextStreamFollowsUserEditsOnly)
{
    auto field = addField();
    field->setText("1");
    std::vector<std::string> order;
    field->addTarget(UIControlEvents::EditingChanged, [&] { order.push_back("target"); });
    Recorder<std::string> texts;
    auto subscription = texts.subscribeTo(field->rxText());
    field->rxText().subscribe([&](const std::string&) { order.push_back("stream"); });
    order.clear();

    driver.typeText(*field, "2");
    field->setText("from code");
    driver.deleteBackward(*field);
    driver.pasteText(*field, "!");
    EXPECT_EQ(texts.values(), (std::vector<std::string>{"1", "12", "from cod", "from cod!"}));
    EXPECT_EQ(order, (std::vector<std::string>{"target", "stream", "target", "stream", "target", "stream"}));

    // The sink sets the text silently and leaves an equal text (and its caret) alone.
    auto binding = rx::Observable<std::string>::create([](auto observer) {
                       observer("bound");
                       observer("bound");
                       return rx::Disposable();
                   }).bind(field->textBinder());
    EXPECT_EQ(field->text(), "bound");
    EXPECT_EQ(texts.values().size(), 4u);
    field->setSelectedRange({1, 0});
    rx::Observable<std::string>::create([](auto observer) {
        observer("bound");
        return rx::Disposable();
    }).bind(field->textBinder());
    EXPECT_EQ(field->selectedRange(), (NSRange{1, 0}));
}

// Tests focus: a tap focuses the field with begin events, the delegate can keep the focus out or
// in, ending editing by force still asks it, and focusing another field ends the first's editing.
TEST_F(TextFieldTests, FocusFollowsTheDelegateAndTheWindowTracksIt)
{
    auto field = addField();
    std::vector<std::string> events;
    field->addTarget(UIControlEvents::EditingDidBegin, [&] { events.push_back("begin"); });
    field->addTarget(UIControlEvents::EditingDidEnd, [&] { events.push_back("end"); });

    delegate->allowBegin = false;
    EXPECT_TRUE(driver.tap(*field));
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_FALSE(driver.typeText(*field, "x")) << "typing needs the focus";
    delegate->allowBegin = true;
    EXPECT_TRUE(driver.tap(*field));
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(window->firstResponder(), field);

    delegate->allowEnd = false;
    EXPECT_FALSE(field->resignFirstResponder());
    EXPECT_FALSE(window->endEditing(false));
    EXPECT_TRUE(field->isEditing());
    EXPECT_TRUE(window->endEditing(true));
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"shouldBegin", "shouldBegin", "shouldBegin", "didBegin",
                                                          "shouldEnd", "shouldEnd", "shouldEnd", "didEnd"}));
    delegate->allowEnd = true;

    auto other = UITextField::create({20, 200, 200, 40});
    window->addSubview(other);
    other->setEnabled(false);
    EXPECT_FALSE(driver.tap(*other) && other->isFirstResponder()) << "a disabled field takes no focus";
    other->setEnabled(true);
    field->becomeFirstResponder();
    EXPECT_TRUE(driver.tap(*other));
    EXPECT_TRUE(other->isFirstResponder());
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end", "begin", "end"}));
}

// Tests the return key: the delegate is asked, editing-did-end-on-exit is sent, and the field
// resigns only when something listens to that event; a refusing delegate stops both.
TEST_F(TextFieldTests, ReturnKeyEndsEditingOnExit)
{
    auto field = addField();
    field->setReturnKeyType(UIReturnKeyType::Done);
    int exits = 0;
    driver.pressReturn(*field);
    EXPECT_TRUE(field->isFirstResponder()) << "no listener: the field stays focused";
    EXPECT_EQ(field->text(), "") << "return inserts nothing";

    field->addTarget(UIControlEvents::EditingDidEndOnExit, [&] { ++exits; });
    delegate->allowReturn = false;
    driver.pressReturn(*field);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(field->isFirstResponder());
    delegate->allowReturn = true;
    EXPECT_TRUE(driver.typeText("ok\n")) << "typed into the first responder";
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_FALSE(driver.typeText("x")) << "nothing has the focus";
    EXPECT_EQ(field->text(), "ok");
    EXPECT_EQ(field->returnKeyType(), UIReturnKeyType::Done);
}

// Tests the clear button and side-view modes: shown by mode and editing state, a tap on the clear
// button asks the delegate and empties the field as a user edit.
TEST_F(TextFieldTests, ClearButtonAndSideViewsFollowTheirModes)
{
    auto field = addField();
    auto left = UIView::create({0, 0, 20, 0});
    auto right = UIView::create({0, 0, 24, 15});
    field->setLeftView(left);
    field->setLeftViewMode(UITextFieldViewMode::Always);
    field->setRightView(right);
    field->setRightViewMode(UITextFieldViewMode::UnlessEditing);
    field->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    field->setText("abc");
    driver.layout();
    EXPECT_FALSE(left->isHidden());
    EXPECT_FALSE(right->isHidden());
    EXPECT_EQ(right->frame(), (CGRect{176, 12.5, 24, 15}));
    EXPECT_EQ(field->textRectForBounds(field->bounds()).minX(), 20);
    EXPECT_FALSE(field->isClearButtonVisible());

    Recorder<std::string> texts;
    auto subscription = texts.subscribeTo(field->rxText());
    field->becomeFirstResponder();
    driver.layout();
    EXPECT_TRUE(right->isHidden());
    ASSERT_TRUE(field->isClearButtonVisible());
    const CGRect clear = field->clearButtonRectForBounds(field->bounds());
    delegate->allowClear = false;
    driver.tap(field->convertPointToScreen(clear.center()));
    EXPECT_EQ(field->text(), "abc");
    delegate->allowClear = true;
    driver.tap(field->convertPointToScreen(clear.center()));
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(texts.values(), (std::vector<std::string>{"abc", ""}));
    EXPECT_TRUE(field->isFirstResponder());
}

// Tests that a secure field draws one bullet per character (as a plain field showing bullets
// does) and that the caret is drawn only while the field has the focus.
TEST_F(TextFieldTests, SecureEntryDrawsBulletsAndTheCaretShowsWithTheFocus)
{
    auto secure = addField();
    secure->setSecureTextEntry(true);
    secure->setText("ab中😀");
    auto bullets = addField({20, 200, 200, 40});
    bullets->setText("\u2022\u2022\u2022\u2022");
    auto plain = addField({20, 300, 200, 40});
    plain->setText("ab中😀");

    const auto securePicture = driver.renderView(*secure);
    ASSERT_FALSE(securePicture.empty());
    EXPECT_EQ(securePicture, driver.renderView(*bullets));
    EXPECT_NE(securePicture, driver.renderView(*plain));

    secure->becomeFirstResponder();
    const auto focused = driver.renderView(*secure);
    EXPECT_NE(focused, securePicture) << "the caret is drawn";
    secure->resignFirstResponder();
    EXPECT_EQ(driver.renderView(*secure), securePicture);
}

} // namespace
