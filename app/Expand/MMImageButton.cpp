#include "app/Expand/MMImageButton.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat arrowWidth = 8;
constexpr CGFloat arrowHeight = 6;
constexpr CGFloat arrowGap = 2;
constexpr CGFloat sideMargin = 2;

} // namespace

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
}

void MMImageButton::addTitleLabel()
{
    titleLabel = UILabel::create(CGRectZero);
    titleLabel->setFont(UIFont::systemFont(14));
    titleLabel->setTextAlignment(NSTextAlignment::Center);
    addSubview(titleLabel);
    // The title and the arrow behind it are centred together; the title takes all the width the
    // arrow and the margins leave, and only a title longer than that is cut.
    makeConstraints(*titleLabel, [&](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
        make.centerX.equalToSuperview().offset(-(arrowWidth + arrowGap) / 2);
        make.left.greaterThanOrEqualToSuperview().offset(sideMargin);
    });
    makeConstraints(*imageView, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(*titleLabel)).offset(arrowGap);
        make.centerY.equalToSuperview();
        make.width.equalTo(arrowWidth);
        make.height.equalTo(arrowHeight);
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
