#pragma once

#include "platform/foundation/NSRange.h"
#include "platform/ui/NSAttributedString.h"

#include <optional>
#include <string>

class CGContext;
typedef struct _PangoLayout PangoLayout;

// What an editable text draws besides its characters.
struct EditableTextMarks {
    // The composing range, underlined.
    std::optional<NSRange> marked;
    // Highlighted when not empty; its end is where the caret is.
    NSRange selection;
    // The caret is drawn only while the text has the focus.
    bool showsCaret = false;
    UIColor caretColor = UIColor::systemBlue();
};

// Text being edited, laid out with Pango the same way labels are: one line (wrapWidth 0) for text
// fields, wrapped at a width for text views. Knows where a UTF-16 offset sits, so the caret,
// selection and composition underline can be drawn.
class EditableTextLayout {
public:
    EditableTextLayout(const std::string& text, const UIFont& font, const UIColor& color, CGFloat wrapWidth = 0,
                       NSTextAlignment alignment = NSTextAlignment::Natural);
    ~EditableTextLayout();
    EditableTextLayout(const EditableTextLayout&) = delete;
    EditableTextLayout& operator=(const EditableTextLayout&) = delete;

    // The laid-out text's size; an empty text is one line high (the caret still needs a line).
    CGSize size() const;
    // The caret at a UTF-16 offset, relative to the layout's top left.
    CGRect caretRect(std::size_t utf16Offset) const;
    // Draws with the layout's top left at `origin`.
    void draw(CGContext& context, CGPoint origin, const EditableTextMarks& marks) const;

private:
    // Byte index of a UTF-16 offset, or none when the text had to be repaired for drawing.
    std::optional<int> byteIndex(std::size_t utf16Offset) const;
    void drawSelection(CGContext& context, CGPoint origin, NSRange selection) const;

    std::string text_;
    bool textIsValid_ = true;
    CGFloat lineHeight_ = 0;
    PangoLayout* layout_ = nullptr;
};
