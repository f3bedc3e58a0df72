#pragma once

#include <memory>
#include <string>

#include "platform/ui/Geometry.h"

class NSLayoutConstraint;
class UIButton;
class UIColor;
class UILabel;
class UIView;

// The pieces the recharge order forms are built from: white rows with a caption at the left, a
// quantity stepper and the blue submit button.
namespace RechargeFormRows {

inline constexpr CGFloat rowHeight = 45;
inline constexpr CGFloat captionWidth = 90;

std::shared_ptr<UILabel> makeLabel(const std::string& text, CGFloat size, const UIColor& color);

// A white row under `above` (or at the form's top) after `gap` points, `height` high (its height
// constraint returned through `heightConstraint` when asked), with a caption at the left and a
// hairline at its bottom. Rows clip, so a row of height 0 shows nothing.
std::shared_ptr<UIView> addRow(UIView& form, const std::shared_ptr<UIView>& above, CGFloat gap,
    const std::string& caption, CGFloat height, std::shared_ptr<NSLayoutConstraint>* heightConstraint = nullptr);

// A label filling the row right of its caption, its text at the right end.
std::shared_ptr<UILabel> addRowValue(UIView& row, const std::string& text, CGFloat size, const UIColor& color);

// The stepper at the right end of a row: a bordered box with "-", the count and "+".
struct Stepper {
    std::shared_ptr<UIView> box;
    std::shared_ptr<UIButton> minus;
    std::shared_ptr<UILabel> count;
    std::shared_ptr<UIButton> plus;
};
Stepper addStepper(UIView& row);

// `title` in white on the theme blue, 45 high, 20 in from the sides, 20 under `above`, and 20
// above the form's bottom unless the form is held higher.
std::shared_ptr<UIButton> addSubmitButton(UIView& form, const std::shared_ptr<UIView>& above, const std::string& title);

// The orange of amounts to pay.
UIColor amountColor();

} // namespace RechargeFormRows
