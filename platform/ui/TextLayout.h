#pragma once

#include "platform/ui/NSAttributedString.h"

#include <memory>
#include <string>

class CGContext;
typedef struct _PangoLayout PangoLayout;

// How a block of text is set when the text itself does not say otherwise.
struct TextStyle {
    UIFont font = UIFont::systemFont(17);
    UIColor color = UIColor::black();
    NSTextAlignment alignment = NSTextAlignment::Natural;
    NSLineBreakMode lineBreakMode = NSLineBreakMode::ByTruncatingTail;
    // 0 = as many lines as the text needs.
    int numberOfLines = 1;
    CGFloat lineSpacing = 0;
};

// A laid-out block of text (Pango underneath). Measurement and drawing use the same unhinted
// layout, so sizes do not depend on the screen scale and drawn text fits its measured box.
// Sizes are in points and not rounded; callers that size views round up.
class TextLayout {
public:
    TextLayout(const std::string& text, const TextStyle& style);
    // A paragraph style in the text's first run overrides the style's alignment, line break mode
    // and line spacing, as the platform's labels do.
    TextLayout(const NSAttributedString& text, const TextStyle& style);
    ~TextLayout();
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;

    // The size of the text laid out within `width` (≤ 0 or infinite: no wrapping), limited to the
    // style's number of lines. Empty text measures zero.
    CGSize sizeThatFits(CGFloat width) const;
    // How many lines the text takes within `width`, before the line limit applies.
    int lineCount(CGFloat width) const;
    // Draws the text inside rect: wrapped to its width, aligned within it, top at its top.
    void draw(CGContext& context, const CGRect& rect) const;

    // The usual one-off measurement: text in a font, within a width and a number of lines.
    static CGSize measure(const std::string& text, const UIFont& font, CGFloat maxWidth = 0, int numberOfLines = 0,
                          CGFloat lineSpacing = 0);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
