#pragma once

#include <string>

class UIView;

// The waiting indicator and the short text toast every screen uses, both progress HUDs over a
// view. A view shows at most one of each at a time: the one that is up stays, with its own text.

// The view tags that mark the two HUDs.
inline constexpr int kLoadingHudTag = 121910151;
inline constexpr int kToastHudTag = 12188;

// Shows the loading HUD (a spinner and `text`) over the view, unless the view or one of its
// subviews already shows one.
void showLoading(UIView& view, const std::string& text);

// Hides the loading HUD of the view, animated; a toast on the same view stays. Reply closures call
// this in both their success and failure paths. False when no loading HUD was up.
bool hideLoading(UIView& view);

// Shows `text` as a toast over the view for `delay` seconds, placed in the lower part of the
// screen. An empty text shows nothing; while a toast is up on the view (or one of its subviews)
// a new text is dropped.
void showMessage(UIView& view, const std::string& text, double delay = 1.0);

// How far below the view's centre a toast's box sits on the current screen.
double toastVerticalOffset();
