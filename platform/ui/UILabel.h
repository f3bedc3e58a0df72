#pragma once

#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIView.h"

#include <optional>
#include <string>

// A read-only text: one style set on the label, or attributed text with its own runs. Text is
// measured and drawn with Pango through TextLayout; the text block is centred vertically in the
// label's bounds, as the platform's labels do.
//
// Setting `text` drops attributed text. While attributed text is set, setting the font, colour or
// alignment applies that attribute over the whole attributed text, as the platform does.
class UILabel : public UIView {
public:
    static std::shared_ptr<UILabel> create(const CGRect& frame = CGRectZero);
    explicit UILabel(const CGRect& frame = CGRectZero);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const std::optional<NSAttributedString>& attributedText() const { return attributedText_; }
    void setAttributedText(const std::optional<NSAttributedString>& text);

    const UIFont& font() const { return font_; }
    void setFont(const UIFont& font);
    const UIColor& textColor() const { return textColor_; }
    void setTextColor(const UIColor& color);
    NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    // 0 = as many lines as the text needs.
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);
    NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(NSLineBreakMode mode);
    // The width a multi-line label wraps at when it sizes itself; 0 = its current width once laid
    // out (unlimited before that).
    CGFloat preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
    void setPreferredMaxLayoutWidth(CGFloat width);

    // The text's size within `size` (width ≤ 0: no wrapping), rounded up to whole points.
    CGSize sizeThatFits(CGSize size) const override;
    CGSize intrinsicContentSize() const override;
    // Where the text is drawn within bounds: its measured block, centred vertically.
    CGRect textRectForBounds(const CGRect& bounds) const;

    void layoutSubviews() override;
    void draw(CGContext& context, const CGRect& rect) override;
    std::string accessibilityLabel() const override;

private:
    TextLayout makeLayout() const;
    CGRect centredTextRect(const TextLayout& layout, const CGRect& area) const;
    TextStyle style() const;
    void textDidChange();
    void applyToAttributedText(const TextAttributes& attributes);
    bool wrapsAtOwnWidth() const;

    std::string text_;
    std::optional<NSAttributedString> attributedText_;
    UIFont font_ = UIFont::systemFont(17);
    UIColor textColor_ = UIColor::black();
    NSTextAlignment alignment_ = NSTextAlignment::Natural;
    int numberOfLines_ = 1;
    NSLineBreakMode lineBreakMode_ = NSLineBreakMode::ByTruncatingTail;
    CGFloat preferredMaxLayoutWidth_ = 0;
    // The width the last natural size was measured at, for a label that wraps at its own width.
    mutable CGFloat measuredWrapWidth_ = -1;
};
