#include "app/Expand/MMImageButton.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMImageButton::MMImageButton(const CGRect& frame)
    : UIControl(frame)
    , normalColor(kTextDarkColor())
{
    setUserInteractionEnabled(true);
}

void MMImageButton::didCreate()
{
    UIControl::didCreate();
    addImageView();
    addTitleLabel();
}

void MMImageButton::addImageView()
{
    imageView = UIImageView::create(CGRectZero);
    addSubview(imageView);
    makeConstraints(*imageView, [&](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-10);
        make.centerY.equalToSuperview();
        make.width.equalTo(10);
        make.height.equalTo(7);
    });
}

void MMImageButton::addTitleLabel()
{
    titleLabel = UILabel::create(CGRectZero);
    titleLabel->setFont(UIFont::systemFont(15));
    titleLabel->setTextAlignment(NSTextAlignment::Center);
    addSubview(titleLabel);
    makeConstraints(*titleLabel, [&](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
        make.left.equalToSuperview().offset(10);
        make.right.equalTo(leftOf(*imageView)).offset(-5);
    });
}

void MMImageButton::setSelected(bool selected)
{
    UIControl::setSelected(selected);
    if (selected) {
        if (selectedImage)
            imageView->setImage(selectedImage);
        if (selectedColor)
            titleLabel->setTextColor(*selectedColor);
    } else {
        titleLabel->setTextColor(normalColor);
        imageView->setImage(normalImage);
    }
}
