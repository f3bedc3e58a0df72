#pragma once

#include "platform/ui/Geometry.h"

// An sRGB colour. Components are stored in single precision, as the platform's were, so a colour
// made from 51/255.0 compares equal to the float the app expects and equality is exact.
class UIColor {
public:
    constexpr UIColor() = default;
    UIColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha = 1.0)
        : red_(static_cast<float>(red)), green_(static_cast<float>(green)), blue_(static_cast<float>(blue)),
          alpha_(static_cast<float>(alpha))
    {
    }

    // colorWithRed:green:blue:alpha: with 0...255 components (divided by 255.0 first).
    static UIColor fromRGB255(int red, int green, int blue, CGFloat alpha = 1.0)
    {
        return UIColor(red / 255.0, green / 255.0, blue / 255.0, alpha);
    }
    // colorWithWhite:alpha:; white() alone is opaque white.
    static UIColor white(CGFloat white = 1.0, CGFloat alpha = 1.0) { return UIColor(white, white, white, alpha); }
    static UIColor black() { return UIColor(0, 0, 0, 1); }
    static UIColor clear() { return UIColor(0, 0, 0, 0); }
    static UIColor red() { return UIColor(1, 0, 0, 1); }
    static UIColor green() { return UIColor(0, 1, 0, 1); }
    static UIColor blue() { return UIColor(0, 0, 1, 1); }
    static UIColor gray() { return UIColor(0.5, 0.5, 0.5, 1); }
    static UIColor lightGray() { return UIColor(2 / 3.0, 2 / 3.0, 2 / 3.0, 1); }
    static UIColor darkGray() { return UIColor(1 / 3.0, 1 / 3.0, 1 / 3.0, 1); }
    static UIColor systemRed() { return fromRGB255(255, 59, 48); }
    static UIColor systemBlue() { return fromRGB255(0, 122, 255); }

    // getRed:green:blue:alpha:; any pointer may be null. Always succeeds for these colours.
    bool getRed(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const;
    UIColor withAlphaComponent(CGFloat alpha) const { return UIColor(red_, green_, blue_, alpha); }

    float redComponent() const { return red_; }
    float greenComponent() const { return green_; }
    float blueComponent() const { return blue_; }
    float alphaComponent() const { return alpha_; }

    friend bool operator==(const UIColor&, const UIColor&) = default;

private:
    float red_ = 0;
    float green_ = 0;
    float blue_ = 0;
    float alpha_ = 0;
};
