#pragma once

#include "platform/foundation/NSRange.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The editable state of a text: the text itself, the selection (a caret when empty) and the marked
// range an input method is composing in. Ranges count UTF-16 code units, as the platform's text
// views report them. Pure state with no view and no delegate, shared by text fields and text views;
// whether an edit is allowed is decided by the caller before it changes anything here.
class TextEditing {
public:
    const std::string& text() const { return text_; }
    // Length in UTF-16 code units.
    std::size_t length() const { return length_; }
    // Replaces the whole text, as an assignment from code does: nothing stays marked and the caret
    // moves to the end.
    void setText(std::string text);

    NSRange selectedRange() const { return selection_; }
    // Clamped to the text; an end inside a surrogate pair moves past the pair.
    void setSelectedRange(NSRange range);

    // Counts the changes of the text (assignments, replacements, compositions): a caller can tell
    // that the text was changed meanwhile, also when it was set to the text it had.
    std::size_t changeCount() const { return changeCount_; }

    std::optional<NSRange> markedRange() const { return marked_; }
    std::string markedText() const;
    // Where typed text goes: the marked range while composing, else the selection.
    NSRange insertionRange() const { return marked_.value_or(selection_); }

    // Replaces a range with text and puts the caret after it; the composition ends. False (and no
    // change) when the range does not lie on character boundaries inside the text.
    bool replace(NSRange range, std::string_view replacement);
    // Puts composing text in place of the marked range (or the selection) and marks it; the
    // selection is `selectedRange` inside it. Empty text ends the composition with nothing marked.
    void setMarkedText(std::string_view markedText, NSRange selectedRange);
    // Ends the composition, keeping its text as ordinary text.
    void unmarkText() { marked_.reset(); }
    // Ends the composition and takes its text out again (a refused commit).
    void discardMarkedText();

    // What a backspace removes: the selection when there is one, else the user-perceived
    // character before the caret (a whole emoji, not half of it). None at the start of the text.
    std::optional<NSRange> rangeForDeleteBackward() const;
    // The text of a range; none when the range does not lie on character boundaries inside it.
    std::optional<std::string> textInRange(NSRange range) const;
    // The number of user-perceived characters before a UTF-16 offset (a secure field shows one
    // bullet for each).
    std::size_t characterCountBefore(std::size_t utf16Offset) const;

private:
    // The nearest offset at or after `offset` that is a character boundary, within the text.
    std::size_t boundaryAtOrAfter(std::size_t offset) const;

    std::string text_;
    std::size_t length_ = 0;
    NSRange selection_;
    std::optional<NSRange> marked_;
    std::size_t changeCount_ = 0;
};
