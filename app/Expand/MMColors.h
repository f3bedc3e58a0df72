#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/UIColor.h"

// The app's shared colours. Views, windows and bars built in code take their colours from here
// rather than from literals. Each is made once, on first use, and the same object is returned on
// every later read.

// An opaque colour from 0...1 components (each kept in single precision, as the palette's are).
UIColor rgbColor(CGFloat red, CGFloat green, CGFloat blue);

// The theme colour: navigation bars, tab tint, selected texts.
const UIColor& kThemeBlueColor();
// The page background of the window and of every screen.
const UIColor& kBackgroundGrayColor();
// Separator lines and borders.
const UIColor& kSeparatorGrayColor();
// Main, secondary and light text.
const UIColor& kTextDarkColor();
const UIColor& kTextMediumColor();
const UIColor& kTextLightColor();

// Amounts of money coming in (green) and going out (orange) in the fund records.
const UIColor& kIncomeGreenColor();
const UIColor& kExpenseOrangeColor();
