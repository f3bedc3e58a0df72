#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class UIButton;
class UILabel;

// The two bars under the cart list. The interface file "MMCarFooterView" holds two of them: first
// the delete bar of edit mode (select-all, "删除选中(n)", delete), last the buy bar of browse mode
// (select-all, total, check-out). All six controls are reached through the first object's
// outlets; the last object's are left empty. Each select-all button shows "xz" when selected and
// "wxz" when not.
class MMCarFooterView : public UIView {
public:
    static constexpr const char* interfaceName = "MMCarFooterView";
    // The delete bar, and the buy bar's controls (it grows by the home indicator's area on tall
    // screens).
    static constexpr CGFloat barHeight = 50;
    static constexpr CGFloat tallBuyBarHeight = 84;
    static void registerInterface();

    explicit MMCarFooterView(const CGRect& frame = CGRectZero);

    std::weak_ptr<UIButton> all2button;
    std::weak_ptr<UILabel> deleteNumberLabel;
    std::weak_ptr<UIButton> deleteButton;
    std::weak_ptr<UIButton> allButton;
    std::weak_ptr<UILabel> totalMoneyLabel;
    std::weak_ptr<UIButton> buyButton;
};
