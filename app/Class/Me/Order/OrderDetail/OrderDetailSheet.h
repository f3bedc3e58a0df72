#pragma once

#include <memory>

#include "platform/ui/UIButton.h"

class NSLayoutConstraint;
class ScrollContentView;
class UIImageView;
class UILabel;
class UIView;

// The interface files of the card, phone, video and activation details share one look: a
// scrolling page of white blocks on the page grey, the status (picture and texts) on top, then
// lines of a grey caption and a dark value, and under them a wide theme-blue button. These build
// its parts; each file places its own lines.
namespace OrderDetailSheet {

// A vertical scroll view filling `root`, and its content (as wide as the returned constraint says).
struct Page {
    std::shared_ptr<ScrollContentView> content;
    std::shared_ptr<NSLayoutConstraint> contentWidth;
};
Page addPage(UIView& root);

// A white block under `above` (at the top without it).
std::shared_ptr<UIView> addBlock(UIView& content, const std::shared_ptr<UIView>& above);

// The status block: the picture on the left, the status text and, under it, a reason line.
struct StatusBlock {
    std::shared_ptr<UIView> block;
    std::shared_ptr<UIImageView> picture;
    std::shared_ptr<UILabel> status;
    std::shared_ptr<UILabel> reason;
};
StatusBlock addStatusBlock(UIView& content);

// A line of a block under the line `above` (the block's first without it): its caption and its
// value, which wraps; the line grows with the value.
struct Line {
    std::shared_ptr<UIView> row;
    std::shared_ptr<UILabel> caption;
    std::shared_ptr<UILabel> value;
};
Line addLine(UIView& block, const std::shared_ptr<UIView>& above, const char* caption);
// The block ends with its last line.
void closeBlock(UIView& block, UIView& lastLine);

// The lines a phone or video order starts with: its number, goods, quantity and amount (with the
// captions of a video order).
struct OrderLines {
    Line number;
    Line title;
    Line count;
    Line money;
};
OrderLines addOrderLines(UIView& block);

// A tap on the button calls the owner's action while the owner exists.
template <class Owner>
void sendOnTap(UIButton& button, const std::shared_ptr<Owner>& owner, void (Owner::*action)())
{
    const std::weak_ptr<Owner> weakOwner = owner;
    button.addTarget(UIControlEvents::TouchUpInside, [weakOwner, action] {
        if (auto strong = weakOwner.lock())
            (strong.get()->*action)();
    });
}

// A wide button under `above`, hidden or not; the page ends 30 points below it.
std::shared_ptr<UIButton> addWideButton(UIView& content, const std::shared_ptr<UIView>& above, const char* title);
// The page ends 30 points below `last`.
void closePage(UIView& content, UIView& last);

} // namespace OrderDetailSheet
