// An amount field (a text field whose delegate answers with the money filter, as the price, top-up
// and withdrawal fields do) with keys, input-method composition, backspace, pastes and caret moves
// in any order: the bytes are steps (a step byte, then a piece of text up to the next step).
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
#include "fuzz/FuzzInput.h"
#include "platform/foundation/Text.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIPasteboard.h"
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

    for (const auto& [step, piece] : fuzzSteps(fuzzText(data, size), 8)) {
        const std::string committedBefore = committedText(field);
        bool putsTextIn = true;
        switch (step) {
        case 0: // keys
            for (const std::string_view key : Text::characters(piece))
                typeKey(field, std::string(key));
            break;
        case 1: // the input method composes
            putsTextIn = false;
            field.setMarkedText(piece, { Text::utf16Length(piece), 0 });
            break;
        case 2: // the input method commits (an empty commit removes the selection)
            putsTextIn = !piece.empty();
            field.insertText(piece);
            break;
        case 3: // backspace (the composition's own while composing)
            putsTextIn = false;
            field.deleteBackward();
            break;
        case 4:
            UIPasteboard::general().setString(piece);
            field.paste();
            break;
        case 5: // the caret moves or a part is selected
            putsTextIn = false;
            field.setSelectedRange({ piece.size() % 8, piece.size() % 3 });
            break;
        case 6: // focus leaves (committing a composition) and comes back
            field.resignFirstResponder();
            field.becomeFirstResponder();
            break;
        default:
            field.unmarkText();
            break;
        }

        FUZZ_REQUIRE(Text::isValidUTF8(field.text()));
        if (putsTextIn)
            FUZZ_REQUIRE(leftAnAmount(field, committedBefore));
    }
    return 0;
}
