#include "platform/ui/EditableTextLayout.h"

#include "platform/foundation/Text.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/PangoSupport.h"

#include <algorithm>
#include <cmath>
#include <pango/pangocairo.h>

namespace {

constexpr CGFloat caretWidth = 2;

using PangoSupport::points;

void insertRanged(PangoAttrList* list, PangoAttribute* attribute, int start, int end)
{
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

} // namespace

EditableTextLayout::EditableTextLayout(const std::string& text, const UIFont& font, const UIColor& color,
                                       CGFloat wrapWidth, NSTextAlignment alignment)
    : text_(PangoSupport::validUTF8(text)), textIsValid_(text_ == text), lineHeight_(font.lineHeight()),
      layout_(pango_layout_new(PangoSupport::sharedContext()))
{
    pango_layout_set_text(layout_, text_.c_str(), static_cast<int>(text_.size()));
    PangoFontDescription* description = font.createPangoDescription();
    pango_layout_set_font_description(layout_, description);
    pango_font_description_free(description);
    if (wrapWidth > 0) {
        pango_layout_set_width(layout_, static_cast<int>(std::floor(wrapWidth * PANGO_SCALE)));
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout_, PangoSupport::pangoAlignment(alignment));
    } else {
        pango_layout_set_single_paragraph_mode(layout_, TRUE);
    }
    PangoAttrList* list = pango_attr_list_new();
    PangoSupport::insertColor(list, color, 0, static_cast<guint>(text_.size()));
    pango_layout_set_attributes(layout_, list);
    pango_attr_list_unref(list);
}

EditableTextLayout::~EditableTextLayout() { g_object_unref(layout_); }

std::optional<int> EditableTextLayout::byteIndex(std::size_t utf16Offset) const
{
    if (!textIsValid_)
        return std::nullopt;
    const auto byte = Text::byteOffset(text_, utf16Offset);
    if (!byte)
        return std::nullopt;
    return static_cast<int>(*byte);
}

CGSize EditableTextLayout::size() const
{
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    return {points(logical.width), std::max(points(logical.height), lineHeight_)};
}

CGRect EditableTextLayout::caretRect(std::size_t utf16Offset) const
{
    const int index = byteIndex(utf16Offset).value_or(static_cast<int>(text_.size()));
    PangoRectangle strong;
    pango_layout_get_cursor_pos(layout_, index, &strong, nullptr);
    const CGFloat height = strong.height > 0 ? points(strong.height) : lineHeight_;
    return {points(strong.x) - caretWidth / 2, points(strong.y), caretWidth, height};
}

void EditableTextLayout::drawSelection(CGContext& context, CGPoint origin, NSRange selection) const
{
    const auto start = byteIndex(selection.location);
    const auto end = byteIndex(selection.end());
    if (!start || !end)
        return;
    PangoLayoutIter* iter = pango_layout_get_iter(layout_);
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        const int lineStart = pango_layout_line_get_start_index(line);
        const int lineEnd = lineStart + pango_layout_line_get_length(line);
        if (*end < lineStart || *start > lineEnd)
            continue;
        PangoRectangle lineBox;
        pango_layout_iter_get_line_extents(iter, nullptr, &lineBox);
        int* ranges = nullptr;
        int count = 0;
        pango_layout_line_get_x_ranges(line, *start, *end, &ranges, &count);
        // The ranges are measured from the layout's left edge.
        for (int i = 0; i < count; ++i) {
            const CGFloat left = points(ranges[2 * i]);
            const CGFloat right = points(ranges[2 * i + 1]);
            context.fillRect({origin.x + left, origin.y + points(lineBox.y), right - left, points(lineBox.height)});
        }
        g_free(ranges);
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
}

void EditableTextLayout::draw(CGContext& context, CGPoint origin, const EditableTextMarks& marks) const
{
    if (marks.selection.length > 0) {
        context.saveGState();
        context.setFillColor(marks.caretColor.withAlphaComponent(0.2));
        drawSelection(context, origin, marks.selection);
        context.restoreGState();
    }
    const auto markedStart = marks.marked ? byteIndex(marks.marked->location) : std::nullopt;
    const auto markedEnd = marks.marked ? byteIndex(marks.marked->end()) : std::nullopt;
    if (markedStart && markedEnd) {
        PangoAttrList* list = pango_attr_list_copy(pango_layout_get_attributes(layout_));
        insertRanged(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), *markedStart, *markedEnd);
        pango_layout_set_attributes(layout_, list);
        pango_attr_list_unref(list);
    }
    cairo_t* cr = context.cairo();
    cairo_save(cr);
    cairo_move_to(cr, origin.x, origin.y);
    pango_cairo_show_layout(cr, layout_);
    cairo_restore(cr);
    if (marks.showsCaret && marks.selection.length == 0) {
        context.saveGState();
        context.setFillColor(marks.caretColor);
        context.fillRect(caretRect(marks.selection.location).offsetBy(origin.x, origin.y));
        context.restoreGState();
    }
}
