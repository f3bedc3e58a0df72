#pragma once

#include "platform/foundation/NSRange.h"
#include "platform/ui/TextEditing.h"
#include "platform/ui/UIKeyInput.h"

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A place in an editable text, as a UTF-16 offset from its beginning.
struct UITextPosition {
    std::size_t offset = 0;
    friend auto operator<=>(const UITextPosition&, const UITextPosition&) = default;
};

// A span of an editable text between two positions (start never after end).
struct UITextRange {
    UITextPosition start;
    UITextPosition end;
    bool isEmpty() const { return start == end; }
    NSRange nsRange() const { return {start.offset, end.offset - start.offset}; }
    friend bool operator==(const UITextRange&, const UITextRange&) = default;
};

// The commands of the edit menu that a text input can be asked about.
enum class UIEditAction { Cut, Copy, Paste, Select, SelectAll };

// The editing side of an editable text, the way keyboards, input methods and the edit menu use it.
// The operations live here once, over the state the view keeps in a TextEditing; the view says
// whether an edit may happen (its delegate) and what to announce after one.
//
// Every edit made here is a user edit: it is offered to the view's delegate first and announced
// afterwards. A delegate may refuse it, or set the text itself and answer yes; then the edit goes
// in at the caret of the text the delegate left (so a filter that turns an empty field into "0"
// and allows "." ends with "0.", also when the field held only a composed "0"). Composing text (setMarkedText) is provisional and is not offered
// to the delegate; committing it is, as one replacement of the marked range. A refused commit
// takes the composed text out again.
class UITextInput : public UIKeyInput {
public:
    // --- Keys ---
    bool hasText() const override;
    // Replaces the marked text or the selection with what the keyboard types of the text (see
    // typedText). A lone "\n" is the return key: the view decides whether it ends editing or
    // inserts a line break.
    void insertText(const std::string& text) override;
    // Removes the selection or the character before the caret; while composing, the last composed
    // character instead (the input method's own backspace).
    void deleteBackward() override;

    // --- Positions and ranges ---
    UITextPosition beginningOfDocument() const { return {0}; }
    UITextPosition endOfDocument() const;
    // None when the result would leave the text.
    std::optional<UITextPosition> positionFromPosition(UITextPosition position, std::ptrdiff_t offset) const;
    // None when a position lies outside the text or inside a character's code units.
    std::optional<UITextRange> textRange(UITextPosition from, UITextPosition to) const;
    std::optional<std::string> textInRange(const UITextRange& range) const;
    UITextRange selectedTextRange() const;
    void setSelectedTextRange(const UITextRange& range);
    NSRange selectedRange() const;
    void setSelectedRange(NSRange range);
    // Replaces a range as the user would (offered to the delegate, then announced).
    void replaceRange(const UITextRange& range, const std::string& text);

    // --- Composition ---
    // None while nothing is being composed.
    std::optional<UITextRange> markedTextRange() const;
    std::string markedText() const;
    void setMarkedText(const std::string& markedText, NSRange selectedRange);
    // Commits the composed text as it stands (as the keyboard types it).
    void unmarkText();

    // --- Edit menu ---
    // Whether the edit menu offers the action. By default: paste while the text is editable and
    // the pasteboard holds text; cut and copy with a selection; select with text.
    virtual bool canPerformAction(UIEditAction action) const;
    // Whether items from the pasteboard may be pasted or dropped in (each item's text).
    virtual bool canPasteItemProviders(const std::vector<std::string>& items) const;
    // Pastes the pasteboard's text in place of the selection as one edit. False when an answer
    // above refuses, the pasteboard holds no text or the delegate refuses the edit.
    bool paste();
    // Puts the selected text on the pasteboard. False when the edit menu would not offer it.
    bool copy();
    // Copies the selection, then removes it as one user edit. False (and nothing copied) when the
    // edit menu would not offer it.
    bool cut();

protected:
    virtual TextEditing& editingState() = 0;
    virtual const TextEditing& editingState() const = 0;
    virtual bool isTextEditable() const = 0;
    // Asks the delegate whether a range of the current text may become `replacement`.
    virtual bool shouldChangeText(NSRange range, const std::string& replacement) = 0;
    // Announces a user edit (editing-changed, did-change, the text stream).
    virtual void textDidChangeByUser() = 0;
    // What the keyboard types of a text: typed text and every commit of a composition (also the one
    // made when editing ends) go through it; pastes and replaced ranges do not. A keyboard with
    // fewer keys (a number pad) types less; a commit of which nothing is left takes the composition
    // out. The text itself unless a view says otherwise.
    virtual std::string typedText(const std::string& text) const { return text; }
    // The return key; true when it was handled and nothing is to be inserted.
    virtual bool handleReturnKey() = 0;
    // The caret, selection or composition moved or changed: redraw.
    virtual void editingDisplayDidChange() = 0;

private:
    // Offers one replacement to the delegate and applies it when allowed.
    bool applyUserEdit(NSRange range, const std::string& replacement);
};

// The text without its composing (marked) part, read through the text-input operations only; none
// when the input cannot give its whole text.
std::optional<std::string> textOutsideMarkedRange(const UITextInput& input);
