// An amount field (a text field whose delegate answers with the money filter, as the price, top-up
// and withdrawal fields do) with keys, input-method composition, backspace, pastes and caret moves
// in any order: the bytes are steps (a step byte, then a piece of text up to the next step; the
// steps of fuzz/FieldSteps.h, the own step doing nothing here).
// Checked after every step:
// - an edit that puts text in (keys, commits, pastes) leaves a well-formed amount outside the
//   composition (deletions are always allowed, so they may leave "05" or ".5");
// - a key whose edit leaves a well-formed amount is taken: the text is the one the key makes in
//   place of the composition or the selection; a point typed into a field that holds nothing but
//   composing text gives "0.".
#include <memory>
#include <optional>
#include <string>

#include "app/Expand/KSMMMoneyInputControl.h"
#include "fuzz/FieldSteps.h"
#include "fuzz/FuzzInput.h"
#include "platform/foundation/Text.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

namespace {

// Forwards every change question to the money filter, as the amount fields' delegates do.
class MoneyFieldDelegate : public UITextFieldDelegate {
public:
    bool textFieldShouldChangeCharactersInRange(UITextField& field, NSRange range, const std::string& text) override
    {
        return KSMMMoneyInputControl::textFieldShouldChangeCharactersInRange(field, range, text);
    }
};

struct Form {
    HeadlessDriver driver;
    std::shared_ptr<UIWindow> window = driver.makeKeyWindow();
    std::shared_ptr<MoneyFieldDelegate> delegate = std::make_shared<MoneyFieldDelegate>();
    std::shared_ptr<UITextField> field = [this] {
        auto made = UITextField::create(CGRect { 20, 100, 300, 40 });
        made->setDelegate(delegate);
        window->addSubview(made);
        return made;
    }();
};

Form& form()
{
    static Form made;
    return made;
}

std::string committedText(const UITextField& field) { return textOutsideMarkedRange(field).value_or(field.text()); }

// Whether an edit that put text in left a well-formed amount (or changed nothing).
bool leftAnAmount(const UITextField& field, const std::string& committedBefore)
{
    const std::string committed = committedText(field);
    return committed == committedBefore || KSMMMoneyInputControl::isWellFormedAmount(committed);
}

// Types one key and checks what it left.
void typeKey(UITextField& field, const std::string& key)
{
    const std::string committedBefore = committedText(field);
    const NSRange target = field.markedTextRange() ? field.markedTextRange()->nsRange() : field.selectedRange();
    const auto made = committedBefore.empty() && key == "." ? std::optional<std::string>("0.")
                                                            : Text::replacingUTF16Range(field.text(), target, key);
    field.insertText(key);
    FUZZ_REQUIRE(leftAnAmount(field, committedBefore));
    if (key != "\n" && made && KSMMMoneyInputControl::isWellFormedAmount(*made))
        FUZZ_REQUIRE(field.text() == *made && !field.markedTextRange());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Form& shown = form();
    auto& field = *shown.field;
    field.resignFirstResponder();
    field.setText("");
    field.becomeFirstResponder();

    for (const auto& [step, piece] : fuzzSteps(fuzzText(data, size), fieldStepKinds)) {
        const std::string committedBefore = committedText(field);
        if (step == Keys) {
            for (const std::string_view key : Text::characters(piece))
                typeKey(field, std::string(key));
        }
        makeFieldStep(field, step, piece);

        FUZZ_REQUIRE(Text::isValidUTF8(field.text()));
        // Composing, backspace and the caret put nothing in; an empty commit removes the selection.
        const bool putsTextIn = step == Paste || step >= Refocus || (step == Commit && !piece.empty());
        if (putsTextIn)
            FUZZ_REQUIRE(leftAnAmount(field, committedBefore));
    }
    return 0;
}
