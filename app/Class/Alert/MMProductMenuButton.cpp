#include "app/Class/Alert/MMProductMenuButton.h"

#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMProductMenuButton::MMProductMenuButton(const CGRect& frame)
    : UIView(frame)
{
}

void MMProductMenuButton::didCreate()
{
    UIView::didCreate();
    setupButton();
}

void MMProductMenuButton::setupButton()
{
    button = UIButton::create();
    button->titleLabel()->setFont(UIFont::systemFont(12));
    button->setTitleColor(UIColor::white(), UIControlState::Normal);
    addSubview(button);
    makeConstraints(button, [](ConstraintMaker& make) {
        make.center.equalToSuperview();
        make.height.equalTo(100);
    });
}
