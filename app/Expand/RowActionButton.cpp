#include "app/Expand/RowActionButton.h"

#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat buttonHeight = 25;

} // namespace

std::shared_ptr<UIButton> addRowActionButton(UIView& strip, const std::string& title, int tag, const UIColor& colour,
    CGFloat width, CGFloat rightOffset)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTag(tag);
    button->setTitleColor(colour, UIControlState::Normal);
    button->layer().setBorderColor(colour);
    button->layer().setBorderWidth(0.5);
    button->layer().setCornerRadius(3);
    button->layer().setMasksToBounds(true);
    button->titleLabel()->setFont(UIFont::systemFont(12));
    strip.addSubview(button);
    makeConstraints(button, [&](ConstraintMaker& make) {
        make.centerY.equalToSuperview();
        make.height.equalTo(buttonHeight);
        make.width.equalTo(width);
        make.right.equalToSuperview().offset(rightOffset);
    });
    return button;
}
