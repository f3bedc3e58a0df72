/*
 * Builds the unbuyable-section header in code each time such a view is created. didCreate makes
 * backView, then the title label inside it, then the button. Each step uses the view made before
 * it: both children are added to backView, and the button's left is pinned to the label's right. A
 * tap on the button reaches click, which runs callBack when one is set.
 */
#include "app/Class/Buy/Car/View/MMCarSectionHeaderView.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMCarSectionHeaderView::MMCarSectionHeaderView(const std::string& reuseIdentifier)
    : UITableViewHeaderFooterView(reuseIdentifier)
{
}

void MMCarSectionHeaderView::didCreate()
{
    UITableViewHeaderFooterView::didCreate();
    contentView()->setBackgroundColor(kBackgroundGrayColor());
    // Must come first: makeTitleLabel and makeButton dereference backView, and makeButton also
    // dereferences titleLabel.
    makeBackView();
    makeTitleLabel();
    makeButton();
}

void MMCarSectionHeaderView::makeBackView()
{
    backView = UIView::create();
    addSubview(backView);
    // backView has only centre constraints. Its size comes from the label and button pinned to its
    // edges, so the pair stays centred as one line, 5 points below the middle.
    makeConstraints(backView, [](ConstraintMaker& make) {
        make.centerX.equalToSuperview();
        make.centerY.equalToSuperview().offset(5);
    });
}

void MMCarSectionHeaderView::makeTitleLabel()
{
    titleLabel = UILabel::create();
    titleLabel->setText("以下商品已不可购买,");
    titleLabel->setTextColor(kTextDarkColor());
    titleLabel->setFont(UIFont::systemFont(15));
    backView->addSubview(titleLabel);
    makeConstraints(titleLabel, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
    });
}

void MMCarSectionHeaderView::makeButton()
{
    button = UIButton::create();
    button->setTitle(std::string("点此清除"), UIControlState::Normal);
    button->setTitleColor(kThemeBlueColor(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(15));
    backView->addSubview(button);
    makeConstraints(button, [this](ConstraintMaker& make) {
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
        make.left.equalTo(rightOf(*titleLabel));
    });
    // The handler holds the header weakly, so the button's action does not keep its own header
    // alive.
    const std::weak_ptr<MMCarSectionHeaderView> weakSelf = std::static_pointer_cast<MMCarSectionHeaderView>(sharedView());
    button->addTarget(UIControlEvents::TouchUpInside, [weakSelf] {
        if (auto self = weakSelf.lock())
            self->click();
    });
}

void MMCarSectionHeaderView::click()
{
    // Calling a copy keeps the function alive even if it replaces callBack while running.
    if (const auto clear = callBack)
        clear();
}
