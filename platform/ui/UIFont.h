#pragma once

#include "platform/ui/Geometry.h"

#include <string>

typedef struct _PangoFontDescription PangoFontDescription;

enum class UIFontWeight { Regular, Medium, Bold };

// A font of the system family at a size in points. There is one installed family (WenQuanYi
// Micro Hei) so text metrics are the same on every machine; bold is the same family's bold
// (synthesised by the renderer where the family has no bold face).
class UIFont {
public:
    UIFont() = default;
    static UIFont systemFont(CGFloat size, UIFontWeight weight = UIFontWeight::Regular);
    static UIFont boldSystemFont(CGFloat size) { return systemFont(size, UIFontWeight::Bold); }
    // The family every system font uses.
    static const std::string& systemFamilyName();

    CGFloat pointSize() const { return pointSize_; }
    UIFontWeight weight() const { return weight_; }
    bool isBold() const { return weight_ == UIFontWeight::Bold; }
    UIFont withSize(CGFloat size) const { return systemFont(size, weight_); }

    // Metrics of one line, in points (ascender above the baseline, descender as a positive depth).
    CGFloat ascender() const;
    CGFloat descender() const;
    CGFloat lineHeight() const;

    // A new Pango description (absolute size in points); the caller frees it with
    // pango_font_description_free. Used by the text layout and the renderer.
    PangoFontDescription* createPangoDescription() const;

    friend bool operator==(const UIFont&, const UIFont&) = default;

private:
    UIFont(CGFloat size, UIFontWeight weight) : pointSize_(size), weight_(weight) {}
    CGFloat pointSize_ = 17;
    UIFontWeight weight_ = UIFontWeight::Regular;
};
