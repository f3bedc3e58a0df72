#include "platform/ui/UILabel.h"

#include "platform/ui/CGContext.h"

#include <cmath>

std::shared_ptr<UILabel> UILabel::create(const CGRect& frame) { return std::make_shared<UILabel>(frame); }

UILabel::UILabel(const CGRect& frame) : UIView(frame)
{
    // Labels let touches through to the view they sit on, as the platform's do.
    setUserInteractionEnabled(false);
    setOpaque(false);
}

void UILabel::setText(const std::string& text)
{
    if (!attributedText_ && text == text_)
        return;
    text_ = text;
    attributedText_.reset();
    textDidChange();
}

void UILabel::setAttributedText(const std::optional<NSAttributedString>& text)
{
    if (text == attributedText_)
        return;
    attributedText_ = text;
    text_ = text ? text->string() : std::string();
    if (attributedText_ && attributedText_->length() == 0)
        attributedText_.reset();
    textDidChange();
}

void UILabel::applyToAttributedText(const TextAttributes& attributes)
{
    if (attributedText_)
        attributedText_->addAttributes(attributes);
}

void UILabel::setFont(const UIFont& font)
{
    font_ = font;
    applyToAttributedText({.font = font});
    textDidChange();
}

void UILabel::setTextColor(const UIColor& color)
{
    textColor_ = color;
    applyToAttributedText({.foregroundColor = color});
    setNeedsDisplay();
}

void UILabel::setTextAlignment(NSTextAlignment alignment)
{
    alignment_ = alignment;
    if (attributedText_) {
        // Alignment lives in the paragraph style; keep the rest of each run's paragraph style.
        NSAttributedString updated = *attributedText_;
        for (const NSAttributedString::Run& run : attributedText_->runs()) {
            NSParagraphStyle paragraph = run.attributes.paragraphStyle.value_or(NSParagraphStyle{});
            paragraph.alignment = alignment;
            updated.addAttributes({.paragraphStyle = paragraph}, run.location, run.length);
        }
        attributedText_ = updated;
    }
    setNeedsDisplay();
}

void UILabel::setNumberOfLines(int lines)
{
    numberOfLines_ = std::max(0, lines);
    textDidChange();
}

void UILabel::setLineBreakMode(NSLineBreakMode mode)
{
    lineBreakMode_ = mode;
    textDidChange();
}

void UILabel::setPreferredMaxLayoutWidth(CGFloat width)
{
    preferredMaxLayoutWidth_ = std::max<CGFloat>(0, width);
    textDidChange();
}

void UILabel::textDidChange()
{
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

TextStyle UILabel::style() const
{
    TextStyle style;
    style.font = font_;
    style.color = textColor_;
    style.alignment = alignment_;
    style.lineBreakMode = lineBreakMode_;
    style.numberOfLines = numberOfLines_;
    return style;
}

TextLayout UILabel::makeLayout() const
{
    return attributedText_ ? TextLayout(*attributedText_, style()) : TextLayout(text_, style());
}

CGSize UILabel::sizeThatFits(CGSize size) const
{
    if (text_.empty())
        return CGSizeZero;
    const CGSize fitted = makeLayout().sizeThatFits(size.width);
    return {std::ceil(fitted.width), std::ceil(fitted.height)};
}

CGSize UILabel::intrinsicContentSize() const
{
    CGFloat wrapWidth = 0;
    if (wrapsAtOwnWidth()) {
        wrapWidth = frame().size.width;
        measuredWrapWidth_ = wrapWidth;
    } else if (numberOfLines_ != 1) {
        wrapWidth = preferredMaxLayoutWidth_;
    }
    return sizeThatFits({wrapWidth, 0});
}

CGRect UILabel::textRectForBounds(const CGRect& area) const { return centredTextRect(makeLayout(), area); }

CGRect UILabel::centredTextRect(const TextLayout& layout, const CGRect& area) const
{
    if (text_.empty())
        return {area.origin.x, area.midY(), area.size.width, 0};
    const CGFloat height = std::min(std::ceil(layout.sizeThatFits(area.size.width).height), area.size.height);
    return {area.origin.x, area.origin.y + (area.size.height - height) / 2, area.size.width, height};
}

void UILabel::layoutSubviews()
{
    UIView::layoutSubviews();
    // A multi-line label without a preferred width wraps at its own width. When layout has given
    // it another width than its natural height was measured at, that height is stale: ask for
    // another pass, which measures it again at the new width.
    // Asking once per width keeps a label laid out by frame from asking on every pass.
    if (wrapsAtOwnWidth() && measuredWrapWidth_ != frame().size.width) {
        measuredWrapWidth_ = frame().size.width;
        invalidateIntrinsicContentSize();
    }
}

bool UILabel::wrapsAtOwnWidth() const { return numberOfLines_ != 1 && preferredMaxLayoutWidth_ <= 0; }

void UILabel::draw(CGContext& context, const CGRect&)
{
    if (text_.empty())
        return;
    const TextLayout layout = makeLayout();
    // Lines that do not fit the label's height are cut off at its edge.
    context.saveGState();
    context.clipToRect(bounds());
    layout.draw(context, centredTextRect(layout, bounds()));
    context.restoreGState();
}

std::string UILabel::accessibilityLabel() const
{
    const std::string own = UIView::accessibilityLabel();
    return own.empty() ? text_ : own;
}
