#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/ui/Geometry.h"

class NSLayoutConstraint;
class UIButton;
class UILabel;
class UIView;

// What the goods and the game-account content views show alike.

// Rebuilds the guarantee badges in the container from the record's "creditImg" rows, up to the
// first null one (so a value that is not an array gives none): each the image "baozhang" 15 points
// wide and the row's "title" 2 points after it (12-point, dark), left to right, 4 points apart,
// as tall as the container.
void showGuaranteeBadges(UIView& container, const JSON& rows);

// The seller's description: the label shows `text`; the expand button shows only when the whole
// text, laid out at `width`, is taller than two lines (42 points); the label shows all its lines
// while the button is selected, else 2.
void showDescription(UILabel& label, UIButton& expandButton, const std::string& text, CGFloat width);
// The expand button's tap: flips its selected state and the label's lines with it.
void toggleDescription(UILabel& label, UIButton& expandButton);
inline constexpr CGFloat kCollapsedDescriptionHeight = 42;

// The picture count under a carousel: "点击查看(共" count "张图片)".
std::string pictureCountText(std::size_t count);

// The layout priorities the content views switch between.
inline constexpr float kLowPriority = 250;
inline constexpr float kHighPriority = 750;
inline constexpr float kCollapsedPriority = 999;
// The height of a collapsed row: a hairline.
inline constexpr CGFloat kCollapsedRowHeight = 0.5;

// Outlets are held weakly; these act on one while it is there.
void hideOutlet(const std::weak_ptr<UIView>& view, bool hidden);
void setOutletText(const std::weak_ptr<UILabel>& label, const std::string& text);
void setOutletPriority(const std::weak_ptr<NSLayoutConstraint>& constraint, float priority);
void setOutletConstant(const std::weak_ptr<NSLayoutConstraint>& constraint, CGFloat constant);
