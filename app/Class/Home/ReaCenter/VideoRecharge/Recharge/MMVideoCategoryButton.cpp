/*
 * Each category button gets a 16-point tick image in its bottom-right corner, hidden at first and
 * kept in front of the button's other subviews. Every call to setEnabled then updates the border
 * colour and the tick together, so the enabled state alone decides the chosen look.
 */
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoCategoryButton.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMVideoCategoryButton::MMVideoCategoryButton(const CGRect& frame)
    : UIButton(frame)
{
}

void MMVideoCategoryButton::didCreate()
{
    UIButton::didCreate();
    setupSelectImage();
}

void MMVideoCategoryButton::setupSelectImage()
{
    selectImageView = UIImageView::create(UIImage::named("choose"));
    addSubview(selectImageView);
    makeConstraints(selectImageView, [](ConstraintMaker& make) {
        make.bottom.equalToSuperview();
        make.right.equalToSuperview();
        make.size.equalTo(CGSize { 16, 16 });
    });
    selectImageView->setHidden(true);
    bringSubviewToFront(selectImageView.get());
}

void MMVideoCategoryButton::setEnabled(bool enabled)
{
    UIButton::setEnabled(enabled);
    updateSelectedLook();
}

void MMVideoCategoryButton::updateSelectedLook()
{
    // Disabled means chosen: blue border and a visible tick. Enabled means a dark border and a
    // hidden tick. The check on selectImageView covers a call made before the tick exists.
    layer().setBorderColor(isEnabled() ? kTextDarkColor() : kThemeBlueColor());
    if (selectImageView)
        selectImageView->setHidden(isEnabled());
}
