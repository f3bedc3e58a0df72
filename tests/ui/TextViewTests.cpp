#include "TextInputTestSupport.h"

#include "platform/ui/UITextView.h"
#include "tests/rx/Recorder.h"

#include <gtest/gtest.h>

namespace {

using namespace TextInputTestSupport;

// Records what a text view tells its delegate; refuses edits as configured.
class RecordingTextViewDelegate : public UITextViewDelegate {
public:
    std::vector<std::string> calls;
    std::vector<ChangeQuestion> changes;
    std::function<bool(const std::string&)> allowReplacement;

    void textViewDidBeginEditing(UITextView&) override { calls.push_back("didBegin"); }
    void textViewDidEndEditing(UITextView&) override { calls.push_back("didEnd"); }
    void textViewDidChange(UITextView& view) override { calls.push_back("didChange:" + view.text()); }
    bool textViewShouldChangeTextInRange(UITextView&, NSRange range, const std::string& text) override
    {
        changes.push_back({range, text});
        return !allowReplacement || allowReplacement(text);
    }
};

// A parent that counts the touches that reach it.
class TouchCountingView : public UIView {
public:
    using UIView::UIView;
    int touches = 0;
    void touchesEnded(const UITouchSet&, const UIEvent*) override { ++touches; }
};

class TextViewTests : public TextInputTest {
protected:
    std::shared_ptr<UITextView> addTextView()
    {
        auto view = UITextView::create({20, 100, 200, 120});
        view->setDelegate(viewDelegate);
        parent->addSubview(view);
        driver.layout();
        return view;
    }
    void SetUp() override
    {
        TextInputTest::SetUp();
        window->addSubview(parent);
    }
    std::shared_ptr<TouchCountingView> parent = std::make_shared<TouchCountingView>(CGRect{0, 0, 375, 600});
    std::shared_ptr<RecordingTextViewDelegate> viewDelegate = std::make_shared<RecordingTextViewDelegate>();
};

// Tests that a tap focuses the text view without reaching the view behind, that the return key is
// a line break offered to the delegate, and that the delegate hears each user edit but not text
// set from code.
TEST_F(TextViewTests, TypingLineBreaksAndDelegateEvents)
{
    auto view = addTextView();
    Recorder<std::string> texts;
    auto subscription = texts.subscribeTo(view->rxText());
    EXPECT_TRUE(driver.tap(*view));
    EXPECT_TRUE(view->isFirstResponder());
    EXPECT_EQ(parent->touches, 0);

    driver.typeText(*view, "a\nb");
    EXPECT_EQ(view->text(), "a\nb");
    EXPECT_EQ(viewDelegate->changes[1], (ChangeQuestion{{1, 0}, "\n"}));
    view->setText("code");
    viewDelegate->allowReplacement = [](const std::string& text) { return text != "\n"; };
    driver.pressReturn(*view);
    driver.deleteBackward(*view);
    EXPECT_EQ(view->text(), "cod");
    view->resignFirstResponder();
    EXPECT_EQ(viewDelegate->calls, (std::vector<std::string>{"didBegin", "didChange:a", "didChange:a\n",
                                                              "didChange:a\nb", "didChange:cod", "didEnd"}));
    EXPECT_EQ(texts.values(), (std::vector<std::string>{"", "a", "a\n", "a\nb", "cod"}));
}

// Tests that a text view that is not editable takes no focus and no typing, and that composing
// works as in a field.
TEST_F(TextViewTests, ReadOnlyViewsRefuseAndComposingWorks)
{
    auto view = addTextView();
    view->setEditable(false);
    EXPECT_FALSE(driver.typeText(*view, "x"));
    EXPECT_EQ(view->text(), "");
    view->setEditable(true);
    driver.compose(*view, "zhong");
    EXPECT_EQ(nonMarkedText(*view), "");
    driver.commitComposition(*view, "中");
    EXPECT_EQ(view->text(), "中");
    EXPECT_EQ(viewDelegate->changes, (std::vector<ChangeQuestion>{{{0, 5}, "中"}}));
}

// Tests that the text wraps at the view's width: a longer text needs more height, and the drawn
// text reaches lines below the first.
TEST_F(TextViewTests, TextWrapsAtTheWidth)
{
    auto view = addTextView();
    view->setFont(UIFont::systemFont(15));
    view->setText("短");
    const CGFloat oneLine = view->sizeThatFits({200, 0}).height;
    view->setText(std::string(40, 'w') + "简单描述您的问题,至少10个字");
    const CGFloat wrapped = view->sizeThatFits({200, 0}).height;
    EXPECT_GT(wrapped, oneLine * 2);
    EXPECT_LE(wrapped, 120) << "fits the view, so the drawing below shows all of it";

    const auto picture = driver.renderView(*view);
    view->setText(std::string(40, 'w'));
    EXPECT_NE(driver.renderView(*view), picture) << "the last line is drawn";
}

} // namespace
