#include "app/Class/Buy/MMProductSectionHeaderView.h"

#include "app/Class/Buy/MMProductListFilterView.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMProductSectionHeaderView::MMProductSectionHeaderView(const std::string& reuseIdentifier)
    : UITableViewHeaderFooterView(reuseIdentifier)
{
}

void MMProductSectionHeaderView::didCreate()
{
    UITableViewHeaderFooterView::didCreate();
    setupViews();
}

void MMProductSectionHeaderView::setupViews()
{
    auto content = contentView();
    content->setBackgroundColor(MMProductListFilterView::barBackgroundColor());
    line = UIView::create();
    line->setBackgroundColor(kThemeBlueColor());
    content->addSubview(line);
    makeConstraints(line, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.width.equalTo(4);
        make.height.equalTo(15);
        make.centerY.equalToSuperview();
    });
    titleLabel = UILabel::create();
    titleLabel->setText(title);
    titleLabel->setFont(UIFont::systemFont(15));
    titleLabel->setTextColor(kTextDarkColor());
    content->addSubview(titleLabel);
    makeConstraints(titleLabel, [this](ConstraintMaker& make) {
        make.left.equalTo(rightOf(*line)).offset(10);
        make.centerY.equalToSuperview();
    });
    auto separator = UIView::create();
    separator->setBackgroundColor(kSeparatorGrayColor());
    content->addSubview(separator);
    makeConstraints(separator, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(0.5);
    });
}
