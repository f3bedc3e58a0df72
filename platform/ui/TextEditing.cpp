#include "platform/ui/TextEditing.h"

#include "platform/foundation/Text.h"

#include <algorithm>

void TextEditing::setText(std::string text)
{
    text_ = std::move(text);
    length_ = Text::utf16Length(text_);
    marked_.reset();
    selection_ = {length_, 0};
    ++changeCount_;
}

std::size_t TextEditing::boundaryAtOrAfter(std::size_t offset) const
{
    offset = std::min(offset, length_);
    // Only the low half of a surrogate pair fails to convert, so the next unit is a boundary.
    return Text::byteOffset(text_, offset) ? offset : offset + 1;
}

void TextEditing::setSelectedRange(NSRange range)
{
    const std::size_t start = boundaryAtOrAfter(range.location);
    const std::size_t end = boundaryAtOrAfter(start + std::min(range.length, length_ - start));
    selection_ = {start, end - start};
}

std::string TextEditing::markedText() const
{
    return marked_ ? textInRange(*marked_).value_or("") : std::string();
}

bool TextEditing::replace(NSRange range, std::string_view replacement)
{
    auto replaced = Text::replacingUTF16Range(text_, range, replacement);
    if (!replaced)
        return false;
    text_ = std::move(*replaced);
    length_ = Text::utf16Length(text_);
    marked_.reset();
    selection_ = {range.location + Text::utf16Length(replacement), 0};
    ++changeCount_;
    return true;
}

void TextEditing::setMarkedText(std::string_view markedText, NSRange selectedRange)
{
    const NSRange target = insertionRange();
    if (!replace(target, markedText))
        return;
    const std::size_t markedLength = Text::utf16Length(markedText);
    if (markedLength > 0)
        marked_ = NSRange{target.location, markedLength};
    const std::size_t caret = std::min(selectedRange.location, markedLength);
    setSelectedRange({target.location + caret, std::min(selectedRange.length, markedLength - caret)});
}

void TextEditing::discardMarkedText()
{
    if (!marked_)
        return;
    const NSRange marked = *marked_;
    replace(marked, "");
}

std::optional<NSRange> TextEditing::rangeForDeleteBackward() const
{
    if (selection_.length > 0)
        return selection_;
    if (selection_.location == 0)
        return std::nullopt;
    const auto caretByte = Text::byteOffset(text_, selection_.location);
    if (!caretByte)
        return std::nullopt;
    const auto characters = Text::characters(std::string_view(text_).substr(0, *caretByte));
    if (characters.empty())
        return std::nullopt;
    const std::size_t lastLength = Text::utf16Length(characters.back());
    return NSRange{selection_.location - lastLength, lastLength};
}

std::optional<std::string> TextEditing::textInRange(NSRange range) const
{
    const auto bytes = Text::byteRange(text_, range);
    if (!bytes)
        return std::nullopt;
    return text_.substr(bytes->first, bytes->second - bytes->first);
}

std::size_t TextEditing::characterCountBefore(std::size_t utf16Offset) const
{
    const auto byte = Text::byteOffset(text_, boundaryAtOrAfter(utf16Offset));
    return Text::characterCount(std::string_view(text_).substr(0, byte.value_or(text_.size())));
}
