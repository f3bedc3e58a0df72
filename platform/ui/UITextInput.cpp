#include "platform/ui/UITextInput.h"

#include "platform/foundation/Text.h"
#include "platform/ui/UIPasteboard.h"

bool UITextInput::hasText() const { return editingState().length() > 0; }

UITextPosition UITextInput::endOfDocument() const { return {editingState().length()}; }

std::optional<UITextPosition> UITextInput::positionFromPosition(UITextPosition position, std::ptrdiff_t offset) const
{
    const std::size_t length = editingState().length();
    if (position.offset > length)
        return std::nullopt;
    // The offset's size without negating it, which would overflow for the most negative value.
    const std::size_t magnitude
        = offset < 0 ? static_cast<std::size_t>(-(offset + 1)) + 1 : static_cast<std::size_t>(offset);
    if (offset < 0) {
        if (magnitude > position.offset)
            return std::nullopt;
        return UITextPosition{position.offset - magnitude};
    }
    if (magnitude > length - position.offset)
        return std::nullopt;
    return UITextPosition{position.offset + magnitude};
}

std::optional<UITextRange> UITextInput::textRange(UITextPosition from, UITextPosition to) const
{
    const UITextRange range{std::min(from, to), std::max(from, to)};
    if (!Text::isValidUTF16Range(editingState().text(), range.nsRange()))
        return std::nullopt;
    return range;
}

std::optional<std::string> UITextInput::textInRange(const UITextRange& range) const
{
    if (range.end < range.start)
        return std::nullopt;
    return editingState().textInRange(range.nsRange());
}

UITextRange UITextInput::selectedTextRange() const
{
    const NSRange selection = editingState().selectedRange();
    return {{selection.location}, {selection.end()}};
}

void UITextInput::setSelectedTextRange(const UITextRange& range)
{
    if (range.end < range.start)
        return;
    setSelectedRange(range.nsRange());
}

NSRange UITextInput::selectedRange() const { return editingState().selectedRange(); }

void UITextInput::setSelectedRange(NSRange range)
{
    editingState().setSelectedRange(range);
    editingDisplayDidChange();
}

void UITextInput::replaceRange(const UITextRange& range, const std::string& text)
{
    if (range.end < range.start)
        return;
    applyUserEdit(range.nsRange(), text);
}

std::optional<UITextRange> UITextInput::markedTextRange() const
{
    const auto marked = editingState().markedRange();
    if (!marked)
        return std::nullopt;
    return UITextRange{{marked->location}, {marked->end()}};
}

std::string UITextInput::markedText() const { return editingState().markedText(); }

void UITextInput::insertText(const std::string& text)
{
    if (text == "\n" && handleReturnKey())
        return;
    const std::string typed = typedText(text);
    // Keys the keyboard does not have type nothing; a composition still ends with its commit.
    if (typed.empty() && !text.empty() && !editingState().markedRange())
        return;
    applyUserEdit(editingState().insertionRange(), typed);
}

void UITextInput::deleteBackward()
{
    TextEditing& state = editingState();
    if (state.markedRange()) {
        const std::string composed = Text::droppingLastCharacter(state.markedText());
        setMarkedText(composed, {Text::utf16Length(composed), 0});
        return;
    }
    if (const auto range = state.rangeForDeleteBackward())
        applyUserEdit(*range, "");
}

void UITextInput::setMarkedText(const std::string& markedText, NSRange selectedRange)
{
    if (!isTextEditable())
        return;
    TextEditing& state = editingState();
    const std::string before = state.text();
    state.setMarkedText(markedText, selectedRange);
    editingDisplayDidChange();
    if (state.text() != before)
        textDidChangeByUser();
}

void UITextInput::unmarkText()
{
    const auto marked = editingState().markedRange();
    if (marked)
        applyUserEdit(*marked, typedText(editingState().markedText()));
}

bool UITextInput::canPerformAction(UIEditAction action) const
{
    switch (action) {
    case UIEditAction::Paste:
        return isTextEditable() && UIPasteboard::general().string().has_value();
    case UIEditAction::Cut:
        return isTextEditable() && editingState().selectedRange().length > 0;
    case UIEditAction::Copy:
        return editingState().selectedRange().length > 0;
    case UIEditAction::Select:
    case UIEditAction::SelectAll:
        return hasText();
    }
    return false;
}

bool UITextInput::canPasteItemProviders(const std::vector<std::string>&) const { return isTextEditable(); }

bool UITextInput::paste()
{
    if (!canPerformAction(UIEditAction::Paste))
        return false;
    const auto pasted = UIPasteboard::general().string();
    if (!pasted || pasted->empty() || !canPasteItemProviders({*pasted}))
        return false;
    return applyUserEdit(editingState().insertionRange(), *pasted);
}

bool UITextInput::copy()
{
    if (!canPerformAction(UIEditAction::Copy))
        return false;
    const auto selected = editingState().textInRange(editingState().selectedRange());
    if (!selected)
        return false;
    UIPasteboard::general().setString(*selected);
    return true;
}

bool UITextInput::cut()
{
    if (!canPerformAction(UIEditAction::Cut))
        return false;
    const NSRange range = editingState().selectedRange();
    const auto selected = editingState().textInRange(range);
    if (!selected)
        return false;
    UIPasteboard::general().setString(*selected);
    applyUserEdit(range, "");
    return true;
}

bool UITextInput::applyUserEdit(NSRange range, const std::string& replacement)
{
    if (!isTextEditable())
        return false;
    TextEditing& state = editingState();
    const bool wasComposing = state.markedRange().has_value();
    const std::size_t changesBefore = state.changeCount();
    if (!shouldChangeText(range, replacement)) {
        // A refused commit ends the composition without its text.
        if (wasComposing && state.markedRange()) {
            state.discardMarkedText();
            editingDisplayDidChange();
            textDidChangeByUser();
        }
        return false;
    }
    // A delegate that set the text itself has moved the caret to the end of its text. Its text may
    // be the one the field showed (a filter's "0" in place of a composed "0"), so the change is
    // what tells, not the text.
    const NSRange target = state.changeCount() == changesBefore ? range : state.selectedRange();
    if (!state.replace(target, replacement))
        return false;
    editingDisplayDidChange();
    textDidChangeByUser();
    return true;
}

std::optional<std::string> textOutsideMarkedRange(const UITextInput& input)
{
    const auto whole = input.textRange(input.beginningOfDocument(), input.endOfDocument());
    if (!whole)
        return std::nullopt;
    const auto text = input.textInRange(*whole);
    if (!text)
        return std::nullopt;
    const auto marked = input.markedTextRange();
    if (!marked)
        return text;
    const auto before = input.textRange(input.beginningOfDocument(), marked->start);
    const auto after = input.textRange(marked->end, input.endOfDocument());
    if (!before || !after)
        return text;
    return input.textInRange(*before).value_or("") + input.textInRange(*after).value_or("");
}
