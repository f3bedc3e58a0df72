// The phone number field of the recharge page with keys, input-method composition, pastes and
// numbers put in by the page, in any order: the bytes are steps (a step byte, then a piece of text
// up to the next step). Checked after every step:
// - the text is valid UTF-8, and while nothing is composed it is grouped 3-4-4 (the grouping of
//   its own text changes nothing);
// - composing changes nothing but the composing text: the text around it is what was there;
// - the keyboard (keys and commits) puts in ASCII digits only, and no insertion goes into a field
//   that already holds more than ten characters besides spaces;
// - an edit that leaves 13 characters or more ends the editing.
#include <memory>
#include <string>

#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileReaContentView.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MobileNumberEntry.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MobileNumberField.h"
#include "app/Expand/KSMMMoneyInputControl.h"
#include "fuzz/FieldSteps.h"
#include "fuzz/FuzzInput.h"
#include "platform/foundation/Text.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIWindow.h"

namespace {

struct Form {
    HeadlessDriver driver;
    std::shared_ptr<UIWindow> window = driver.makeKeyWindow();
    std::shared_ptr<MMMobileReaContentView> view = [this] {
        auto made = UIView::make<MMMobileReaContentView>(CGRect { 0, 100, 375, 310 });
        window->addSubview(made);
        return made;
    }();
};

Form& form()
{
    static Form made;
    return made;
}

std::size_t count(std::string_view text, bool (*matches)(char))
{
    std::size_t found = 0;
    for (char c : text)
        found += matches(c) ? 1 : 0;
    return found;
}

bool isNonDigit(char c) { return c != ' ' && (c < '0' || c > '9'); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Form& shown = form();
    auto& field = *shown.view->textField;
    field.resignFirstResponder();
    field.setText("");
    field.becomeFirstResponder();

    for (const auto& [step, piece] : fuzzSteps(fuzzText(data, size), fieldStepKinds)) {
        const std::string before = field.text();
        const std::string committedBefore = textOutsideMarkedRange(field).value_or(before);
        // Composing text goes in place of the composition, or of the selection when it starts.
        const bool replacesNothing = field.markedTextRange().has_value() || field.selectedRange().length == 0;
        const bool keyboard = step == Keys || step == Commit;
        bool inserts = !piece.empty();
        if (keyboard)
            inserts = !MobileNumberEntry::keypadDigits(piece).empty();
        else if (step != Paste && step != OwnStep)
            inserts = false;
        if (step == Keys) {
            for (const std::string_view key : Text::characters(piece))
                field.insertText(std::string(key));
        } else if (step == OwnStep) { // a contact's or history row's number
            shown.view->enterNumber(piece);
        } else {
            makeFieldStep(field, step, piece);
        }

        const std::string& after = field.text();
        const std::string committed = textOutsideMarkedRange(field).value_or(after);
        FUZZ_REQUIRE(Text::isValidUTF8(after));
        if (!field.markedTextRange())
            FUZZ_REQUIRE(KSMMMoneyInputControl::groupedMobileNumber(after) == after);
        else if ((step == Compose || step == Backspace) && replacesNothing)
            FUZZ_REQUIRE(committed == committedBefore);
        if (keyboard || step >= Refocus)
            FUZZ_REQUIRE(count(committed, isNonDigit) <= count(committedBefore, isNonDigit));
        if (inserts && step != OwnStep && MobileNumberEntry::length(MobileNumberEntry::withoutSpaces(committedBefore)) > 10)
            FUZZ_REQUIRE(MobileNumberEntry::withoutSpaces(committed) == MobileNumberEntry::withoutSpaces(committedBefore));
        if (after != before && step != Select && step != Refocus && !field.markedTextRange()
            && MobileNumberEntry::length(after) >= MobileNumberEntry::groupedLength)
            FUZZ_REQUIRE(!field.isFirstResponder());
    }
    return 0;
}
