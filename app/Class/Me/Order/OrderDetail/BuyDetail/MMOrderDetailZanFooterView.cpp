/*
 * Builds the praise and complaint footer in didCreate. A shared helper makes each button with an
 * icon and a title. Constraints then put the complaint button on the left and the praise button on
 * its right, both at full height.
 */
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderDetailZanFooterView.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// Both buttons share the 15-point title font; only the picture, the title and the two colours
// differ.
std::shared_ptr<UIButton> footerButton(const char* image, const char* title, const UIColor& background, const UIColor& titleColour)
{
    auto button = UIButton::create();
    button->setImage(UIImage::named(image), UIControlState::Normal);
    button->setTitle(title, UIControlState::Normal);
    button->setBackgroundColor(background);
    button->setTitleColor(titleColour, UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(15));
    return button;
}

} // namespace

MMOrderDetailZanFooterView::MMOrderDetailZanFooterView(const CGRect& frame)
    : UIView(frame)
{
}

void MMOrderDetailZanFooterView::didCreate()
{
    UIView::didCreate();
    // The titles' leading spaces put a gap between the icon and the text.
    bfButton = footerButton("bushuang", "   不爽", UIColor::white(), kTextLightColor());
    zanButton = footerButton("dzan", "   点赞", kThemeBlueColor(), UIColor::white());
    addSubview(bfButton);
    addSubview(zanButton);
    auto& left = bfButton;
    makeConstraints(left, [](ConstraintMaker& make) {
        make.attributes({ NSLayoutAttribute::Left, NSLayoutAttribute::Top, NSLayoutAttribute::Bottom }).equalToSuperview();
    });
    makeConstraints(zanButton, [&](ConstraintMaker& make) {
        make.attributes({ NSLayoutAttribute::Right, NSLayoutAttribute::Top, NSLayoutAttribute::Bottom }).equalToSuperview();
        make.left.equalTo(rightOf(left));
        // With the outer edges pinned, no gap between the buttons and equal widths, each button
        // takes exactly half of the footer's width.
        make.width.equalTo(left);
    });
}
