#pragma once

#include <string>

typedef struct _PangoContext PangoContext;

// The one Pango context all text is measured and drawn with: unhinted metrics and unrounded glyph
// positions, so a text's size is the same at every scale and drawing matches measurement.
namespace PangoSupport {
PangoContext* sharedContext();
// The text with invalid UTF-8 sequences replaced, as Pango requires valid text.
std::string validUTF8(const std::string& text);
} // namespace PangoSupport
