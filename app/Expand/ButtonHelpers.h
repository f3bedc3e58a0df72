#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Geometry.h"

class UIButton;

// Counts down on the button's title once a second: the button is disabled and shows
// prefix + (seconds − 1) + suffix at once, then one less every second; when the count drops below
// 1 it shows `finalTitle` and is enabled again, and then `finished` runs (a countdown replaced by
// another never finishes). Starting a countdown on a button that is already counting down replaces
// the running one.
void startCountdown(UIButton& button, int seconds, const std::string& prefix, const std::string& suffix,
    const std::string& finalTitle, std::function<void()> finished = {});

// Puts the button's image above its title, both centred, through the title and image insets;
// `spacing` moves the image further up (centred content moves by half an inset, so the gap grows
// by half of it). The button must already have its image and title.
void layoutImageAboveTitle(UIButton& button, CGFloat spacing);
// The same for a button whose constraints have not been solved yet (or whose image or title has
// just changed): it is laid out at `size` without insets first, so the sizes are there to read.
void layoutImageAboveTitle(UIButton& button, CGSize size, CGFloat spacing);

// Puts the button's image to the right of its title, `spacing` points after it, through the title
// and image insets. Sizes come from the image and the title text, so the button need not have been
// laid out yet. The button must already have its image and title.
void layoutImageRightOfTitle(UIButton& button, CGFloat spacing);

// A key of the app's own keypads (the verification window's, the listing input window's): white,
// a 22-point dark title, told apart by its tag.
std::shared_ptr<UIButton> makeKeypadKey(int tag, const std::string& title);
