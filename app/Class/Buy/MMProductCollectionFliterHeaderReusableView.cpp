#include "app/Class/Buy/MMProductCollectionFliterHeaderReusableView.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMProductCollectionFliterHeaderReusableView::MMProductCollectionFliterHeaderReusableView(const CGRect& frame)
    : UICollectionReusableView(frame)
{
}

void MMProductCollectionFliterHeaderReusableView::didCreate()
{
    UICollectionReusableView::didCreate();
    titleLabel = UILabel::create();
    titleLabel->setFont(UIFont::systemFont(15));
    titleLabel->setTextColor(kTextDarkColor());
    addSubview(titleLabel);
    makeConstraints(titleLabel, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(20);
        make.bottom.equalToSuperview();
    });
}
