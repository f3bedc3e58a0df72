#pragma once

#include <memory>
#include <string>

#include "platform/ui/Geometry.h"

class NSLayoutConstraint;
class UIButton;
class UITextField;
class UIView;

// The layout the account forms share: rows stacked down the screen with a side inset, rows of a
// field with a button on its right (the image code, "获取验证码"), and the QQ and WeChat buttons at
// the bottom.

inline constexpr CGFloat kFormSideInset = 15;
inline constexpr CGFloat kFormFieldHeight = 50;
inline constexpr CGFloat kFormButtonHeight = 45;

// Pins `view` (already in its superview) across the superview with the side inset, `spacing`
// below `above` (the superview's top when none), `height` high; returns the height constraint.
std::shared_ptr<NSLayoutConstraint> stackBelow(const std::shared_ptr<UIView>& view,
    const std::shared_ptr<UIView>& above, CGFloat spacing, CGFloat height);

// A row of a field and a button `buttonWidth` wide on its right, both at the row's bottom and 45
// high, the field `leading` points from the row's left (room for an icon). The row clips its
// content, so it can collapse to no height.
struct FieldButtonRow {
    std::shared_ptr<UIView> row;
    std::shared_ptr<UITextField> field;
    std::shared_ptr<UIButton> button;
};
FieldButtonRow makeFieldButtonRow(const std::string& placeholder, std::shared_ptr<UIButton> button, CGFloat buttonWidth,
    CGFloat leading = 0);

// The QQ and WeChat sign-in buttons side by side near the bottom of `root`. The QQ button's offset
// from the centre and the WeChat button's width are the constraints a screen sets to 0 to show
// QQ alone in the middle.
struct PartnerButtons {
    std::shared_ptr<UIButton> qq;
    std::shared_ptr<UIButton> wechat;
    std::shared_ptr<NSLayoutConstraint> qqCenterX;
    std::shared_ptr<NSLayoutConstraint> wechatWidth;
};
PartnerButtons addPartnerButtons(UIView& root);
