/*
 * Builds the footer's one button in didCreate, after the base view's own setup, and pins it to all
 * four edges so the button fills whatever frame the footer gets.
 */
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderDetailFooterView.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMOrderDetailFooterView::MMOrderDetailFooterView(const CGRect& frame)
    : UIView(frame)
{
}

void MMOrderDetailFooterView::didCreate()
{
    // Base setup runs first, before any subview is added.
    UIView::didCreate();
    button = UIButton::create();
    button->setBackgroundColor(kThemeBlueColor());
    button->setTitleColor(UIColor::white(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(15));
    addSubview(button);
    makeConstraints(button, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
}
