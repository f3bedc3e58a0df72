#include "platform/ui/TextLayout.h"

#include "platform/ui/CGContext.h"
#include "platform/ui/PangoSupport.h"

#include <algorithm>
#include <cmath>
#include <pango/pangocairo.h>

namespace {

void insertFont(PangoAttrList* list, const UIFont& font, guint start, guint end)
{
    PangoFontDescription* description = font.createPangoDescription();
    PangoAttribute* attribute = pango_attr_font_desc_new(description);
    pango_font_description_free(description);
    attribute->start_index = start;
    attribute->end_index = end;
    pango_attr_list_insert(list, attribute);
}

PangoEllipsizeMode ellipsizeMode(NSLineBreakMode mode)
{
    switch (mode) {
    case NSLineBreakMode::ByTruncatingHead:
        return PANGO_ELLIPSIZE_START;
    case NSLineBreakMode::ByTruncatingMiddle:
        return PANGO_ELLIPSIZE_MIDDLE;
    case NSLineBreakMode::ByTruncatingTail:
        return PANGO_ELLIPSIZE_END;
    default:
        return PANGO_ELLIPSIZE_NONE;
    }
}

using PangoSupport::insertColor;
using PangoSupport::points;

} // namespace

struct TextLayout::Impl {
    PangoLayout* layout = nullptr;
    TextStyle style;
    bool empty = true;

    ~Impl()
    {
        if (layout)
            g_object_unref(layout);
    }

    void build(const NSAttributedString& text)
    {
        layout = pango_layout_new(PangoSupport::sharedContext());
        const std::string valid = PangoSupport::validUTF8(text.string());
        empty = valid.empty();
        pango_layout_set_text(layout, valid.c_str(), static_cast<int>(valid.size()));
        PangoFontDescription* description = style.font.createPangoDescription();
        pango_layout_set_font_description(layout, description);
        pango_font_description_free(description);

        PangoAttrList* list = pango_attr_list_new();
        // A paragraph style in the first run sets the paragraph, as a label reads it.
        const TextAttributes first = text.attributesAt(0);
        if (first.paragraphStyle) {
            style.alignment = first.paragraphStyle->alignment;
            style.lineBreakMode = first.paragraphStyle->lineBreakMode;
            style.lineSpacing = first.paragraphStyle->lineSpacing;
        }
        insertColor(list, style.color, 0, static_cast<guint>(valid.size()));
        if (valid == text.string()) {
            for (const NSAttributedString::Run& run : text.runs()) {
                const auto start = static_cast<guint>(text.utf8Offset(run.location));
                const auto end = static_cast<guint>(text.utf8Offset(run.location + run.length));
                if (run.attributes.font)
                    insertFont(list, *run.attributes.font, start, end);
                if (run.attributes.foregroundColor)
                    insertColor(list, *run.attributes.foregroundColor, start, end);
            }
        }
        pango_layout_set_attributes(layout, list);
        pango_attr_list_unref(list);

        pango_layout_set_alignment(layout, PangoSupport::pangoAlignment(style.alignment));
        pango_layout_set_justify(layout, style.alignment == NSTextAlignment::Justified);
        pango_layout_set_spacing(layout, static_cast<int>(std::lround(style.lineSpacing * PANGO_SCALE)));
        pango_layout_set_wrap(layout, style.lineBreakMode == NSLineBreakMode::ByCharWrapping ? PANGO_WRAP_CHAR
                                                                                             : PANGO_WRAP_WORD_CHAR);
    }

    void configure(CGFloat width, bool limitLines)
    {
        const bool wraps = width > 0 && std::isfinite(width) && width < 1e7;
        pango_layout_set_width(layout, wraps ? static_cast<int>(std::floor(width * PANGO_SCALE)) : -1);
        const bool truncates = limitLines && style.numberOfLines > 0 && wraps;
        pango_layout_set_ellipsize(layout, truncates ? ellipsizeMode(style.lineBreakMode) : PANGO_ELLIPSIZE_NONE);
        pango_layout_set_height(layout, truncates ? -style.numberOfLines : -1);
    }

    // The logical box of the first `lines` lines (all when lines ≤ 0).
    CGSize measureLines(int lines) const
    {
        if (empty)
            return CGSizeZero;
        const int count = pango_layout_get_line_count(layout);
        if (lines <= 0 || lines >= count) {
            PangoRectangle logical;
            pango_layout_get_extents(layout, nullptr, &logical);
            return {points(logical.width), points(logical.height)};
        }
        PangoLayoutIter* iter = pango_layout_get_iter(layout);
        int width = 0;
        int bottom = 0;
        for (int line = 0; line < lines; ++line) {
            PangoRectangle logical;
            pango_layout_iter_get_line_extents(iter, nullptr, &logical);
            width = std::max(width, logical.width);
            bottom = logical.y + logical.height;
            pango_layout_iter_next_line(iter);
        }
        pango_layout_iter_free(iter);
        return {points(width), points(bottom)};
    }
};

TextLayout::TextLayout(const std::string& text, const TextStyle& style) : TextLayout(NSAttributedString(text), style) {}

TextLayout::TextLayout(const NSAttributedString& text, const TextStyle& style) : impl_(std::make_unique<Impl>())
{
    impl_->style = style;
    impl_->build(text);
}

TextLayout::~TextLayout() = default;
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;

CGSize TextLayout::sizeThatFits(CGFloat width) const
{
    impl_->configure(width, true);
    return impl_->measureLines(impl_->style.numberOfLines);
}

int TextLayout::lineCount(CGFloat width) const
{
    if (impl_->empty)
        return 0;
    impl_->configure(width, false);
    return pango_layout_get_line_count(impl_->layout);
}

void TextLayout::draw(CGContext& context, const CGRect& rect) const
{
    if (impl_->empty)
        return;
    impl_->configure(rect.size.width, true);
    cairo_t* cr = context.cairo();
    cairo_save(cr);
    if (impl_->style.numberOfLines > 0) {
        // Lines past the limit are not shown when the mode does not truncate with an ellipsis.
        const CGSize shown = impl_->measureLines(impl_->style.numberOfLines);
        cairo_rectangle(cr, rect.origin.x, rect.origin.y, std::max(rect.size.width, shown.width), shown.height);
        cairo_clip(cr);
    }
    cairo_move_to(cr, rect.origin.x, rect.origin.y);
    pango_cairo_show_layout(cr, impl_->layout);
    cairo_restore(cr);
}

CGSize TextLayout::measure(const std::string& text, const UIFont& font, CGFloat maxWidth, int numberOfLines,
                           CGFloat lineSpacing)
{
    TextStyle style;
    style.font = font;
    style.numberOfLines = numberOfLines;
    style.lineSpacing = lineSpacing;
    style.lineBreakMode = NSLineBreakMode::ByWordWrapping;
    return TextLayout(text, style).sizeThatFits(maxWidth);
}
