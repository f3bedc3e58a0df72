#include "app/Class/Buy/MMTagsCollectionViewCell.h"

#include <algorithm>
#include <cmath>

#include "app/Expand/MMColors.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMTagsCollectionViewCell::MMTagsCollectionViewCell(const CGRect& frame)
    : UICollectionViewCell(frame)
{
}

void MMTagsCollectionViewCell::didCreate()
{
    UICollectionViewCell::didCreate();
    auto content = contentView();
    imageView = UIImageView::create(UIImage::named("choose"));
    imageView->setHidden(true);
    titleLabel = UILabel::create();
    titleLabel->setFont(UIFont::systemFont(12));
    titleLabel->setTextAlignment(NSTextAlignment::Center);
    titleLabel->setTextColor(kTextMediumColor());
    content->addSubview(titleLabel);
    content->addSubview(imageView);
    makeConstraints(imageView, [](ConstraintMaker& make) {
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.size.equalTo(CGSize { 12, 12 });
    });
    makeConstraints(titleLabel, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(textInset);
        make.right.equalToSuperview().offset(-textInset);
        make.top.equalToSuperview().offset(2);
        make.bottom.equalToSuperview().offset(-2).priority(UILayoutPriorityDefaultLow);
        make.height.equalTo(20);
    });
    layer().setCornerRadius(3);
    setClipsToBounds(true);
    makeConstraints(content, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.top.equalToSuperview();
        make.height.equalTo(height);
    });
}

UICollectionViewLayoutAttributes MMTagsCollectionViewCell::preferredLayoutAttributesFittingAttributes(
    const UICollectionViewLayoutAttributes& attributes)
{
    layoutIfNeeded();
    auto fitted = attributes;
    const CGFloat textWidth = std::ceil(titleLabel->intrinsicContentSize().width);
    fitted.frame.size.width = std::max<CGFloat>(0, textWidth) + 2 * textInset;
    return fitted;
}
