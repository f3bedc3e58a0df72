#include "app/Expand/MMMenuButton.h"

#include "platform/ui/layout/ConstraintBuilder.h"

MMMenuButton::MMMenuButton(const CGRect& frame)
    : UIButton(frame)
    , line(UIView::create())
{
}

void MMMenuButton::didCreate()
{
    UIButton::didCreate();
    addSubview(line);
    makeConstraints(*line, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(2);
    });
}

void MMMenuButton::setEnabled(bool enabled)
{
    UIButton::setEnabled(enabled);
    line->setBackgroundColor(isEnabled() ? UIColor::clear() : titleColorForState(UIControlState::Disabled));
}
