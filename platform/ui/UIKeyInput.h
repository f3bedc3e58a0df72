#pragma once

#include <string>

// What a keyboard needs of the responder that has the focus: it inserts typed text and deletes
// backwards. Text fields and text views take it; so can any custom view that takes keys.
class UIKeyInput {
public:
    virtual ~UIKeyInput() = default;

    virtual bool hasText() const = 0;
    // Typed text; "\n" is the return key.
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
};

// Keyboard settings a text input records; the headless host shows no keyboard, the desktop host
// may use them as hints.
enum class UIKeyboardType {
    Default,
    ASCIICapable,
    NumbersAndPunctuation,
    URL,
    NumberPad,
    PhonePad,
    NamePhonePad,
    EmailAddress,
    DecimalPad,
};

enum class UIReturnKeyType { Default, Go, Join, Next, Route, Search, Send, Done, Continue };

enum class UITextAutocorrectionType { Default, No, Yes };
