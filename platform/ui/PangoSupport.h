#pragma once

#include "platform/ui/NSAttributedString.h"

#include <pango/pango.h>
#include <string>
#include <vector>

// The one Pango context all text is measured and drawn with: unhinted metrics and unrounded glyph
// positions, so a text's size is the same at every scale and drawing matches measurement.
namespace PangoSupport {
PangoContext* sharedContext();
// Makes the shared context on another thread, the system font and `firstFonts` (those the first
// screen sets text in) loaded and measured once, while the caller goes on (reading the font
// configuration takes about as long as opening a window); the first use of sharedContext() waits
// for it. Called once, first thing, by the program.
void prepareInBackground(std::vector<UIFont> firstFonts = {});
// The text with invalid UTF-8 sequences replaced, as Pango requires valid text.
std::string validUTF8(const std::string& text);
// Pango units (as in extents) in points.
CGFloat points(int pangoUnits);
// Pango has no natural alignment; natural and justified text is set flush left.
PangoAlignment pangoAlignment(NSTextAlignment alignment);
// Colours bytes [start, end) of a layout's text, alpha included.
void insertColor(PangoAttrList* list, const UIColor& color, guint start, guint end);
} // namespace PangoSupport
