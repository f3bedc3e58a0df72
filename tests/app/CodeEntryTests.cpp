#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Class/Alert/PayValid/Vaild/MMPassWordView.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/CAShapeLayer.h"
#include "platform/ui/UIWindow.h"
#include "tests/support/AppHarness.h"
#include "tests/ui/ControlsTestSupport.h"

using namespace ControlsTestSupport;

namespace {

// Records what the boxes ask and tell, in order, answering the focus questions as set.
class RecordingDelegate : public MMPassWordDelete {
public:
    std::optional<bool> passwordBeginInputWithPwView(MMPassWordView&) override
    {
        events.push_back("begin");
        return allowsFocus;
    }
    std::optional<bool> passwordDidInputWithPwView(MMPassWordView&) override
    {
        events.push_back("did");
        return givesUpFocus;
    }
    void passwordCancelWithText(const std::string& text) override { events.push_back("code " + text); }

    std::optional<bool> allowsFocus;
    std::optional<bool> givesUpFocus;
    std::vector<std::string> events;
};

class CodeEntryTests : public AppHarness {
protected:
    void SetUp() override
    {
        AppHarness::SetUp();
        window = driver->makeKeyWindow();
        boxes = UIView::make<MMPassWordView>(CGRect { 10, 100, 300, 50 });
        window->addSubview(boxes);
        boxes->delegate = delegate;
    }

    void type(std::initializer_list<const char*> digits)
    {
        for (const char* digit : digits)
            boxes->insertText(digit);
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<MMPassWordView> boxes;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

// Tests that the sixth digit starts the running outline and asks the delegate before handing it
// the code, that a delegate answering NO keeps the focus, and that a seventh digit changes nothing
// and does not hand the code over again.
TEST_F(CodeEntryTests, SixthDigitCompletesTheCode)
{
    delegate->givesUpFocus = false;
    ASSERT_TRUE(boxes->becomeFirstResponder());
    type({ "1", "2", "3", "4", "5" });
    EXPECT_EQ(boxes->animationLayer, nullptr);
    EXPECT_EQ(delegate->events, (std::vector<std::string> { "begin" }));

    type({ "6" });
    EXPECT_EQ(boxes->text(), "123456");
    EXPECT_EQ(delegate->events, (std::vector<std::string> { "begin", "did", "code 123456" }));
    EXPECT_TRUE(boxes->isFirstResponder());
    ASSERT_NE(boxes->animationLayer, nullptr);
    const CABasicAnimation* loading = boxes->animationLayer->animationForKey(MMPassWordView::loadingAnimationKey);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->keyPath, "strokeEnd");
    EXPECT_DOUBLE_EQ(loading->duration, 1.5);
    EXPECT_EQ(loading->repeatCount, 100);
    EXPECT_EQ(loading->timingFunction, CAMediaTimingFunction::easeInEaseOut);

    type({ "7" });
    EXPECT_EQ(boxes->text(), "123456");
    EXPECT_EQ(delegate->events, (std::vector<std::string> { "begin", "did", "code 123456", "did" }));
}

// Tests the focus rules: a delegate refusing the focus keeps it away, one that does not answer
// lets the boxes take it, and a complete code gives it up unless the delegate says otherwise; the
// boxes never bring up a keyboard.
TEST_F(CodeEntryTests, FocusFollowsTheDelegate)
{
    delegate->allowsFocus = false;
    EXPECT_FALSE(boxes->becomeFirstResponder());
    delegate->allowsFocus.reset();
    EXPECT_TRUE(boxes->becomeFirstResponder());
    EXPECT_NE(boxes->inputView(), nullptr);
    EXPECT_NE(boxes->inputView(), boxes->inputView());

    type({ "1", "2", "3", "4", "5", "6" });
    EXPECT_FALSE(boxes->isFirstResponder());
    EXPECT_TRUE(boxes->hasText());
}

// Tests deleting: nothing on an empty code; one digit off a complete code, which stops the
// outline; a new sixth digit hands the code over again.
TEST_F(CodeEntryTests, DeleteTakesOffTheLastDigit)
{
    boxes->deleteBackward();
    EXPECT_EQ(boxes->text(), "");
    type({ "9", "8", "7", "6", "5", "4" });
    ASSERT_NE(boxes->animationLayer, nullptr);
    boxes->deleteBackward();
    EXPECT_EQ(boxes->text(), "98765");
    EXPECT_EQ(boxes->animationLayer, nullptr);
    type({ "0" });
    EXPECT_EQ(delegate->events.back(), "code 987650");
}

// Tests that pasted or typed text gives only its digits, never more than fill the boxes, and that
// text without digits changes nothing.
TEST_F(CodeEntryTests, PastedTextFillsOnlyTheFreeBoxes)
{
    const std::pair<std::vector<const char*>, std::string> cases[] {
        { { "12 34-56" }, "123456" },
        { { "9", "12345678" }, "912345" },
        { { "ab\n", "7" }, "7" },
        { { "１２3" }, "3" },
    };
    for (const auto& [inserts, expected] : cases) {
        SCOPED_TRACE(expected);
        while (!boxes->text().empty())
            boxes->deleteBackward();
        delegate->events.clear();
        for (const char* text : inserts)
            boxes->insertText(text);
        EXPECT_EQ(boxes->text(), expected);
        EXPECT_EQ(delegate->events.size(), expected.size() == 6 ? 2u : 0u);
    }
}

// Tests the drawing: one dot per digit, never the digits, and an underline under the filled
// boxes and the next one (the first box only while empty, to the right edge when complete).
TEST_F(CodeEntryTests, DrawsDotsAndUnderline)
{
    const auto isThemeBlue = [](const Pixel& pixel) { return pixel.red < 20 && pixel.green > 120 && pixel.blue > 220; };
    const auto isDot = [](const Pixel& pixel) { return pixel.red < 70 && pixel.green < 70 && pixel.blue < 70; };
    // Box width 50 at two pixels per point; the underline's upper half lies on pixel row 97.
    const auto underlineAt = [&](const UIImage& image, int pointX) { return isThemeBlue(pixelAt(image, pointX * 2, 97)); };

    auto image = ViewRenderer::snapshot(*boxes, 2);
    EXPECT_TRUE(underlineAt(*image, 25));
    EXPECT_FALSE(underlineAt(*image, 75));
    EXPECT_FALSE(isDot(pixelAt(*image, 50, 50)));

    type({ "1", "2", "3" });
    image = ViewRenderer::snapshot(*boxes, 2);
    EXPECT_TRUE(underlineAt(*image, 175));
    EXPECT_FALSE(underlineAt(*image, 225));
    for (int box = 0; box < 6; ++box)
        EXPECT_EQ(isDot(pixelAt(*image, (box * 50 + 25) * 2, 50)), box < 3) << "box " << box;

    type({ "4", "5", "6" });
    image = ViewRenderer::snapshot(*boxes, 2);
    EXPECT_TRUE(underlineAt(*image, 290));
    EXPECT_TRUE(isDot(pixelAt(*image, 275 * 2, 50)));
}

// Tests that the boxes hold their delegate weakly: a delegate that is gone is not called.
TEST_F(CodeEntryTests, DelegateIsHeldWeakly)
{
    std::weak_ptr<RecordingDelegate> weakDelegate = delegate;
    delegate.reset();
    EXPECT_TRUE(weakDelegate.expired());
    type({ "1", "2", "3", "4", "5", "6" });
    EXPECT_EQ(boxes->text(), "123456");
}

} // namespace
