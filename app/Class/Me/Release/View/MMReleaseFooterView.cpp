/*
 * Builds the bulk-action bar under a page of listings: a hairline at the top, the select-all
 * button at the left and three outlined action buttons placed by one shared formula. didCreate
 * runs the setup methods in order, and each one stores its button in a public field that the
 * scroll view later connects to the view model. Sizes come from screen metrics read when the
 * buttons are laid out. moveTakeOffIntoPutOnPlace lays out 下架 again with the same formula.
 */
#include "app/Class/Me/Release/View/MMReleaseFooterView.h"

#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat buttonTop = 9;
constexpr CGFloat buttonHeight = 25;
constexpr CGFloat actionWidth = 60;
constexpr CGFloat chooseLeft = 15;
constexpr CGFloat chooseWidth = 80;

} // namespace

CGFloat MMReleaseFooterView::editHeight()
{
    // Screens taller than the home-indicator threshold get 34 extra points below the buttons.
    return kScreenHeight() > kHomeIndicatorScreenHeightThreshold ? 78 : 44;
}

CGFloat MMReleaseFooterView::actionButtonLeft(int position)
{
    // The 290 is the fixed width: 15 + 80 + 3 × 60 = 275, plus a 15-point right margin. The
    // remaining width splits into three equal gaps. On a 375-point screen each gap is 28.33, so 删除
    // starts at 123.33, 上架 at 211.67 and 下架 at 300, and 下架 ends at 360.
    const CGFloat gap = (kScreenWidth() - 290) / 3;
    return chooseLeft + chooseWidth + gap + position * (actionWidth + gap);
}

MMReleaseFooterView::MMReleaseFooterView(const CGRect& frame)
    : UIView(frame)
{
}

void MMReleaseFooterView::didCreate()
{
    UIView::didCreate();
    setBackgroundColor(UIColor::white());
    // The footer is 0 high outside edit mode: nothing of it may show then.
    setClipsToBounds(true);
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    addSubview(line);
    makeConstraints(line, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.height.equalTo(0.5);
    });
    setupChooseButton();
    setupDeleteButton();
    setupSButton();
    setupXButton();
}

void MMReleaseFooterView::setupChooseButton()
{
    chooseButton = UIButton::create();
    chooseButton->setImage(UIImage::named("wxz"), UIControlState::Normal);
    // Both states use the same title; only the image tells selected from normal.
    chooseButton->setImage(UIImage::named("xz"), UIControlState::Selected);
    chooseButton->setTitle(std::string("   全选"), UIControlState::Normal);
    chooseButton->setTitle(std::string("   全选"), UIControlState::Selected);
    chooseButton->setTitleColor(kTextMediumColor(), UIControlState::Normal);
    chooseButton->titleLabel()->setFont(UIFont::systemFont(15));
    addSubview(chooseButton);
    makeConstraints(chooseButton, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(chooseLeft);
        make.top.equalToSuperview().offset(buttonTop);
        make.size.equalTo(CGSize { chooseWidth, buttonHeight });
    });
}

std::shared_ptr<UIButton> MMReleaseFooterView::makeActionButton(const std::string& title, int position)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(kThemeBlueColor(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(15));
    button->layer().setCornerRadius(3);
    button->layer().setBorderWidth(1);
    button->layer().setBorderColor(kThemeBlueColor());
    // The button is added before it is constrained, because its constraints are relative to the
    // footer as its superview.
    addSubview(button);
    makeConstraints(button, [position](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(actionButtonLeft(position));
        make.top.equalToSuperview().offset(buttonTop);
        make.size.equalTo(CGSize { actionWidth, buttonHeight });
    });
    return button;
}

void MMReleaseFooterView::setupDeleteButton() { deleteButton = makeActionButton("删除", 0); }

void MMReleaseFooterView::setupSButton() { sButton = makeActionButton("上架", 1); }

void MMReleaseFooterView::setupXButton() { xButton = makeActionButton("下架", 2); }

void MMReleaseFooterView::moveTakeOffIntoPutOnPlace()
{
    // Does nothing before setupXButton has run.
    if (!xButton)
        return;
    // remakeConstraints drops every earlier constraint of 下架, so the top and the size are given
    // again. 上架 keeps its own frame, so the two overlap unless sButton is hidden.
    remakeConstraints(xButton, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(actionButtonLeft(1));
        make.top.equalToSuperview().offset(buttonTop);
        make.size.equalTo(CGSize { actionWidth, buttonHeight });
    });
}
