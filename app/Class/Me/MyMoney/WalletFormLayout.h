#pragma once

#include <memory>
#include <string>

#include "platform/ui/Geometry.h"

class MMMenuButton;
class NSLayoutConstraint;
class UIButton;
class UILabel;
class UITextField;
class UIView;

// The layout the wallet's forms share: white panels stacked down a grey page, each made of
// 50-point rows with a caption on the left and a value or a field beside it, grey captions between
// the panels and a wide blue button.

inline constexpr CGFloat kWalletRowHeight = 50;
inline constexpr CGFloat kWalletInset = 15;

// A white panel across `parent`, `spacing` below `above` (the parent's top when none), `height`
// high (unconstrained when 0: its rows or content give it its height).
std::shared_ptr<UIView> addWalletPanel(UIView& parent, const std::shared_ptr<UIView>& above, CGFloat spacing,
    CGFloat height);

// A grey 13-point caption `spacing` below `above`, from the side inset.
std::shared_ptr<UILabel> addWalletCaption(UIView& parent, const std::string& text, const std::shared_ptr<UIView>& above,
    CGFloat spacing = 10);

// A 50-point row of a panel under `above` (the panel's top when none), its caption on the left and
// a hairline at its bottom; `last` pins its bottom to the panel's, so the panel takes its height.
std::shared_ptr<UIView> addWalletRow(UIView& panel, const std::string& caption, const std::shared_ptr<UIView>& above,
    bool last = false);
// The row's value as text, or as a one-line field, beside the caption to the right edge.
std::shared_ptr<UILabel> addRowValue(UIView& row);
std::shared_ptr<UITextField> addRowField(UIView& row, const std::string& placeholder);
// A button showing a choice in the row (the bank), left-aligned beside the caption, with an arrow.
std::shared_ptr<UIButton> addRowChoiceButton(UIView& row, const std::string& placeholder);

// A small blue text button at the right end of a row ("修改", "全部").
std::shared_ptr<UIButton> addRowSideButton(UIView& row, const std::string& title);
// A field beside the caption that ends before a side button of the row.
std::shared_ptr<UITextField> addRowFieldBeforeButton(UIView& row, const std::string& placeholder,
    const std::shared_ptr<UIButton>& button);

// The two tabs of the payout-account screens, "银行卡" and "支付宝", side by side along the top of
// `root` on a white bar 44 points high.
struct AccountTabs {
    std::shared_ptr<UIView> bar;
    std::shared_ptr<MMMenuButton> card;
    std::shared_ptr<MMMenuButton> alipay;
};
AccountTabs addAccountTabs(UIView& root);

// The form's main button: white title on the theme blue, 45 high, inset on both sides, `spacing`
// below `above`; `top`, when given, receives the constraint of that spacing.
std::shared_ptr<UIButton> addWalletButton(UIView& parent, const std::string& title, const std::shared_ptr<UIView>& above,
    CGFloat spacing = 30, std::shared_ptr<NSLayoutConstraint>* top = nullptr);
