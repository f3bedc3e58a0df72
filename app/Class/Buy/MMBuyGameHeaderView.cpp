#include "app/Class/Buy/MMBuyGameHeaderView.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMBuyGameHeaderView::MMBuyGameHeaderView(const std::string& reuseIdentifier)
    : UITableViewHeaderFooterView(reuseIdentifier)
{
}

void MMBuyGameHeaderView::didCreate()
{
    UITableViewHeaderFooterView::didCreate();
    setupTitleLabel();
}

void MMBuyGameHeaderView::setupTitleLabel()
{
    contentView()->setBackgroundColor(kBackgroundGrayColor());
    titleLabel = UILabel::create();
    titleLabel->setTextColor(UIColor(0.4, 0.4, 0.4, 1));
    titleLabel->setFont(UIFont::systemFont(15));
    contentView()->addSubview(titleLabel);
    makeConstraints(titleLabel, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.right.equalToSuperview().offset(-15);
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
    });
}
