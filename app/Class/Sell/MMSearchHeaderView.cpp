#include "app/Class/Sell/MMSearchHeaderView.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMSearchHeaderView::MMSearchHeaderView(const std::string& reuseIdentifier)
    : UITableViewHeaderFooterView(reuseIdentifier)
{
}

void MMSearchHeaderView::didCreate()
{
    UITableViewHeaderFooterView::didCreate();
    contentView()->setBackgroundColor(UIColor::white());
    auto line = UIView::create();
    line->setBackgroundColor(kBackgroundGrayColor());
    contentView()->addSubview(line);
    makeConstraints(line, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(0.5);
    });
    setupTitleLabel();
    setupExitButton();
}

void MMSearchHeaderView::setupTitleLabel()
{
    auto title = addLabel(*contentView(), 15, kTextLightColor());
    title->setText("历史搜索");
    makeConstraints(title, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.centerY.equalToSuperview();
    });
}

void MMSearchHeaderView::setupExitButton()
{
    exitButton = UIButton::create();
    exitButton->setImage(UIImage::named("gb"), UIControlState::Normal);
    contentView()->addSubview(exitButton);
    makeConstraints(exitButton, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-20);
        make.centerY.equalToSuperview();
        make.size.equalTo(CGSize { 25, 25 });
    });
    std::weak_ptr<MMSearchHeaderView> weakSelf = std::static_pointer_cast<MMSearchHeaderView>(sharedView());
    exitButton->addTarget(UIControlEvents::TouchUpInside, [weakSelf] {
        if (auto self = weakSelf.lock())
            self->buttonClick();
    });
}

void MMSearchHeaderView::buttonClick()
{
    if (cancelIsHistory)
        cancelIsHistory();
}
