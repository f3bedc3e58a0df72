/*
 * Builds the cart header in code and registers the builder under MMCarHeaderView's interface name.
 * It is a white bar holding a left-aligned button inset 15 points on each side and filling the
 * height, over a 0.5-point hairline at the bottom.
 */
#include "app/Class/Buy/Car/View/MMCarHeaderView.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// The server's title at the left of a white bar, over a hairline.
InterfaceRegistry::Objects buildHeader(const std::shared_ptr<UIResponder>&)
{
    auto header = UIView::make<MMCarHeaderView>(CGRect { 0, 0, 375, MMCarHeaderView::height });
    header->setBackgroundColor(UIColor::white());
    // No title and no target are set on the button here.
    auto button = UIButton::create();
    button->titleLabel()->setFont(UIFont::systemFont(14));
    button->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    header->addSubview(button);
    makeConstraints(button, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.right.equalToSuperview().offset(-15);
        make.verticalEdges.equalToSuperview();
    });
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    header->addSubview(line);
    makeConstraints(line, [](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(0.5);
    });
    // The outlet is weak; the header's subview tree owns the button.
    header->button = button;
    // The interface holds this header as its single object.
    return { header };
}

} // namespace

MMCarHeaderView::MMCarHeaderView(const CGRect& frame)
    : UIView(frame)
{
}

void MMCarHeaderView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildHeader);
}
