#pragma once

#include <string>

#include "platform/foundation/Text.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UITextField.h"

// The steps the text-field targets share, by their step byte: what an input method, the edit menu
// and the focus do to a focused field. Keys and a target's own step are the target's to make.
enum FieldStep : unsigned {
    Keys = 0,
    Compose = 1,
    Commit = 2,
    // The composition's own backspace while composing.
    Backspace = 3,
    Paste = 4,
    OwnStep = 5,
    // The caret moves or a part is selected.
    Select = 6,
    // The focus leaves (committing a composition) and comes back.
    Refocus = 7,
    Unmark = 8,
};
constexpr unsigned fieldStepKinds = 9;

// Makes a shared step in the field; false (and nothing done) for keys and the target's own step.
inline bool makeFieldStep(UITextField& field, unsigned step, const std::string& piece)
{
    switch (step) {
    case Keys:
    case OwnStep:
        return false;
    case Compose:
        field.setMarkedText(piece, { Text::utf16Length(piece), 0 });
        break;
    case Commit:
        field.insertText(piece);
        break;
    case Backspace:
        field.deleteBackward();
        break;
    case Paste:
        UIPasteboard::general().setString(piece);
        field.paste();
        break;
    case Select:
        field.setSelectedRange({ piece.size() % 16, piece.size() % 3 });
        break;
    case Refocus:
        field.resignFirstResponder();
        field.becomeFirstResponder();
        break;
    default:
        field.unmarkText();
        break;
    }
    return true;
}
