#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class NSLayoutConstraint;
class UIButton;
class UILabel;

// The bottom bar of the goods detail: the cart button with its red count badge, the points-buy
// area ("K钻" price and its buy button, 80 points wide or collapsed to 0), add to cart and buy
// now. From the interface file "MMProductDetailFooterView"; the view model fills and wires it.
class MMProductDetailFooterView : public UIView {
public:
    static constexpr const char* interfaceName = "MMProductDetailFooterView";
    static constexpr CGFloat kzuanWidth = 80;
    static void registerInterface();

    explicit MMProductDetailFooterView(const CGRect& frame = CGRectZero);

    std::weak_ptr<UIView> kzuanBackView;
    std::weak_ptr<NSLayoutConstraint> kzuanBackViewWidth;
    std::weak_ptr<UIView> redAlertBackView;
    std::weak_ptr<UILabel> redAlertLabel;
    std::weak_ptr<UIButton> goShopCarButton;
    std::weak_ptr<UILabel> kzuanNumberLabel;
    std::weak_ptr<UIButton> kzuanBuyButton;
    std::weak_ptr<UIButton> addCarButton;
    std::weak_ptr<UIButton> buyButton;
};
