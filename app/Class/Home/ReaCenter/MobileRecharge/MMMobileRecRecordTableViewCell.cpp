/*
 * Builds the history row in code. didCreate turns off the selection highlight, then adds the
 * delete button, the label and the bottom hairline, each pinned by constraints. A tap on the
 * button reaches deleteCallBack through deleteRecord, so the window that shows the row decides
 * what a deletion does. While the callback is unset, the tap does nothing.
 */
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRecRecordTableViewCell.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMMobileRecRecordTableViewCell::MMMobileRecRecordTableViewCell(UITableViewCellStyle style,
    const std::string& identifier)
    : UITableViewCell(style, identifier)
{
}

void MMMobileRecRecordTableViewCell::didCreate()
{
    UITableViewCell::didCreate();
    setSelectionStyle(UITableViewCellSelectionStyle::None);
    makeDeleteButton();
    makeLabel();
    makeLine();
}

void MMMobileRecRecordTableViewCell::makeDeleteButton()
{
    deButton = UIButton::create();
    deButton->setImage(UIImage::named("delete_grey"), UIControlState::Normal);
    addSubview(deButton);
    // The button is 44 points wide and 5 points in from the left. It runs the full height but
    // stops 1 point above the bottom, clear of the 0.5-point hairline.
    makeConstraints(deButton, [](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.left.equalToSuperview().offset(5);
        make.bottom.equalToSuperview().offset(-1);
        make.width.equalTo(44);
    });
    // The tap handler keeps the cell only weakly, so the button stored in the cell does not hold
    // its own cell alive through the closure.
    std::weak_ptr<MMMobileRecRecordTableViewCell> weakSelf
        = std::static_pointer_cast<MMMobileRecRecordTableViewCell>(sharedView());
    deButton->addTarget(UIControlEvents::TouchUpInside, [weakSelf](UIControl&) {
        if (auto self = weakSelf.lock())
            self->deleteRecord();
    });
}

void MMMobileRecRecordTableViewCell::makeLabel()
{
    label = UILabel::create();
    label->setTextColor(kTextDarkColor());
    label->setFont(UIFont::systemFont(15));
    addSubview(label);
    // Only the right edge is pinned, so the number sits against the right end whatever its length.
    makeConstraints(label, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-15);
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
        make.width.greaterThanOrEqualTo(2);
    });
}

void MMMobileRecRecordTableViewCell::makeLine()
{
    line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    addSubview(line);
    makeConstraints(line, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(0.5);
    });
}

void MMMobileRecRecordTableViewCell::deleteRecord()
{
    if (deleteCallBack)
        deleteCallBack();
}
