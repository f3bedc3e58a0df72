#include "app/Class/Buy/MMProductListFilterView.h"

#include "app/Expand/MMColors.h"
#include "app/Expand/MMImageButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMProductListFilterView::MMProductListFilterView(const CGRect& frame)
    : UIView(frame)
{
}

UIColor MMProductListFilterView::barBackgroundColor()
{
    return rgbColor(250.0 / 255, 250.0 / 255, 250.0 / 255);
}

void MMProductListFilterView::didCreate()
{
    UIView::didCreate();
    setupTypeButton();
    setupServiceButton();
    setupPriceButton();
    setupFilterButton();
    layoutButtons();
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    addSubview(line);
    makeConstraints(line, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(0.5);
    });
    setBackgroundColor(barBackgroundColor());
}

std::shared_ptr<MMImageButton> MMProductListFilterView::makeButton()
{
    auto button = UIView::make<MMImageButton>(CGRectZero);
    addSubview(button);
    button->normalColor = kTextDarkColor();
    if (button->titleLabel)
        button->titleLabel->setTextColor(kTextDarkColor());
    button->selectedColor = kThemeBlueColor();
    button->selectedImage = UIImage::named("up_buy");
    button->normalImage = UIImage::named("down_buy");
    if (button->imageView)
        button->imageView->setImage(button->normalImage);
    return button;
}

void MMProductListFilterView::setupTypeButton()
{
    typeButton = makeButton();
}

void MMProductListFilterView::setupServiceButton()
{
    serviceButton = makeButton();
}

void MMProductListFilterView::setupPriceButton()
{
    priceButton = makeButton();
    if (priceButton->titleLabel)
        priceButton->titleLabel->setText("默认排序");
}

void MMProductListFilterView::setupFilterButton()
{
    flitButton = makeButton();
    if (flitButton->titleLabel)
        flitButton->titleLabel->setText("筛选");
}

void MMProductListFilterView::layoutButtons()
{
    makeConstraints(typeButton, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
    });
    std::shared_ptr<UIView> previous = typeButton;
    for (const auto& button : { serviceButton, priceButton, flitButton }) {
        const bool last = button == flitButton;
        makeConstraints(button, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(*previous));
            make.top.equalToSuperview();
            make.bottom.equalToSuperview();
            make.width.equalTo(typeButton);
            if (last)
                make.right.equalToSuperview();
        });
        previous = button;
    }
}
