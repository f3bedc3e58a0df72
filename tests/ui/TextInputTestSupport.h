#pragma once

#include "platform/dispatch/ManualClock.h"
#include "platform/foundation/Text.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Helpers shared by the text-input tests.
namespace TextInputTestSupport {

// One question a field asked its delegate about an edit.
struct ChangeQuestion {
    NSRange range;
    std::string replacement;
    bool operator==(const ChangeQuestion&) const = default;
};

// A delegate that records what it is asked and told, and answers as configured.
class RecordingFieldDelegate : public UITextFieldDelegate {
public:
    std::vector<std::string> calls;
    std::vector<ChangeQuestion> changes;
    bool allowBegin = true;
    bool allowEnd = true;
    bool allowReturn = true;
    bool allowClear = true;
    // Answers change questions; allows everything when empty.
    std::function<bool(UITextField&, NSRange, const std::string&)> changeAnswer;

    bool textFieldShouldBeginEditing(UITextField&) override { return record("shouldBegin", allowBegin); }
    void textFieldDidBeginEditing(UITextField&) override { calls.push_back("didBegin"); }
    bool textFieldShouldEndEditing(UITextField&) override { return record("shouldEnd", allowEnd); }
    void textFieldDidEndEditing(UITextField&) override { calls.push_back("didEnd"); }
    bool textFieldShouldReturn(UITextField&) override { return record("shouldReturn", allowReturn); }
    bool textFieldShouldClear(UITextField&) override { return record("shouldClear", allowClear); }
    bool textFieldShouldChangeCharactersInRange(UITextField& field, NSRange range, const std::string& text) override
    {
        changes.push_back({range, text});
        return changeAnswer ? changeAnswer(field, range, text) : true;
    }

private:
    bool record(const char* name, bool answer)
    {
        calls.emplace_back(name);
        return answer;
    }
};

// The money amount filter the app's price fields answer with: digits and one point, "." in an
// empty field becomes "0.", no leading zero except before the point, at most two decimals behind
// the point. It both refuses and rewrites, which is what the field has to support.
inline bool moneyFilter(UITextField& field, NSRange range, const std::string& replacement)
{
    const std::string before = field.text();
    const auto point = before.find('.');
    if (replacement.empty())
        return true;
    const char c = replacement.front();
    if ((c == '.' && point != std::string::npos) || (c != '.' && (c < '0' || c > '9')))
        return false;
    if (c == '.' && before.empty())
        field.setText("0");
    const std::string now = field.text();
    if (!now.empty() && now.front() == '0') {
        if (now.size() > 1 && now[1] != '.')
            return false;
        if (now.size() == 1 && replacement != ".")
            return false;
    }
    if (point != std::string::npos && range.location > now.rfind('.'))
        return now.size() - now.rfind('.') - 1 < 2;
    return true;
}

// The text without its composing part, the way the app's two-way binding reads a field.
inline std::optional<std::string> nonMarkedText(const UITextInput& input)
{
    return textOutsideMarkedRange(input);
}

// A headless screen with a manual clock and a key window.
class TextInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::install(clock);
        window = driver.makeKeyWindow();
    }
    void TearDown() override { Clock::install(nullptr); }

    // A field in the window, with a recording delegate.
    std::shared_ptr<UITextField> addField(const CGRect& frame = {20, 100, 200, 40})
    {
        auto field = UITextField::create(frame);
        field->setDelegate(delegate);
        window->addSubview(field);
        driver.layout();
        return field;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    HeadlessDriver driver;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<RecordingFieldDelegate> delegate = std::make_shared<RecordingFieldDelegate>();
};

} // namespace TextInputTestSupport
