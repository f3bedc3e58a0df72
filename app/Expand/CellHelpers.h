#pragma once

#include <memory>

#include "platform/ui/Geometry.h"
#include "platform/ui/UIColor.h"

class UIImageView;
class UILabel;
class UIView;

// A system-font label of `fontSize` points in `colour`, added to `parent`.
std::shared_ptr<UILabel> addLabel(UIView& parent, CGFloat fontSize, const UIColor& colour);

// A list row's title: 15-point dark text from 15 points in on the left to `rightInset` points
// short of the right edge, centred vertically.
std::shared_ptr<UILabel> addRowTitle(UIView& content, CGFloat rightInset);

// A list row's icon: an aspect-fit square of `side` points, 15 points in on the left, centred
// vertically.
std::shared_ptr<UIImageView> addRowIcon(UIView& content, CGFloat side);

// A menu row's content: a 22-point icon, the title 12 points right of it and a disclosure arrow
// 15 points from the right edge, all centred vertically, over the bottom hairline.
struct MenuRowParts {
    std::shared_ptr<UIImageView> icon;
    std::shared_ptr<UILabel> title;
    std::shared_ptr<UILabel> arrow;
};
MenuRowParts addMenuRowParts(UIView& content);

// A list row's bottom hairline, from 15 points in on the left to the right edge.
void addBottomSeparator(UIView& content);
