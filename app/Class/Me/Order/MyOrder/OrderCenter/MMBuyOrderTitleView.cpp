/*
 * Builds the order centre's two-button kind panel. buildPanel stacks two full-width buttons, each
 * one row high, with a hairline at the boundary between them. It wires each button's tap weakly to
 * firstClick or secondClick. Both go through report, which hands the tapped button's current title
 * to callBack; the titles themselves are set by whoever shows the panel.
 */
#include "app/Class/Me/Order/MyOrder/OrderCenter/MMBuyOrderTitleView.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

std::shared_ptr<UIButton> addKindButton(UIView& panel, CGFloat top)
{
    auto button = UIButton::create();
    button->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(15));
    panel.addSubview(button);
    makeConstraints(button, [top](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        // The first button is placed at offset 0 and the second at rowHeight (44), so together
        // they fill the 88-point panel.
        make.top.equalToSuperview().offset(top);
        make.height.equalTo(MMBuyOrderTitleView::rowHeight);
    });
    return button;
}

InterfaceRegistry::Objects buildPanel(const std::shared_ptr<UIResponder>&)
{
    auto panel = UIView::make<MMBuyOrderTitleView>(CGRect { 0, 0, 375, 2 * MMBuyOrderTitleView::rowHeight });
    panel->setBackgroundColor(UIColor::white());
    auto first = addKindButton(*panel, 0);
    auto second = addKindButton(*panel, MMBuyOrderTitleView::rowHeight);
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    panel->addSubview(line);
    makeConstraints(line, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview().offset(MMBuyOrderTitleView::rowHeight);
        // A 0.5-point line at 44 points down, between the two buttons.
        make.height.equalTo(0.5);
    });
    std::weak_ptr<MMBuyOrderTitleView> weakPanel = panel;
    first->addTarget(UIControlEvents::TouchUpInside, [weakPanel] {
        if (auto shown = weakPanel.lock())
            shown->firstClick();
    });
    second->addTarget(UIControlEvents::TouchUpInside, [weakPanel] {
        if (auto shown = weakPanel.lock())
            shown->secondClick();
    });
    // The panel holds its buttons only weakly.
    panel->firstButton = first;
    panel->secondButton = second;
    return { panel };
}

} // namespace

MMBuyOrderTitleView::MMBuyOrderTitleView(const CGRect& frame)
    : UIView(frame)
{
}

void MMBuyOrderTitleView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildPanel);
}

void MMBuyOrderTitleView::firstClick()
{
    report(firstButton);
}

void MMBuyOrderTitleView::secondClick()
{
    report(secondButton);
}

void MMBuyOrderTitleView::report(const std::weak_ptr<UIButton>& button) const
{
    auto tapped = button.lock();
    // A button that no longer exists reports an empty title. callBack is copied before the call,
    // so the callback can replace it safely; when it is empty, nothing happens.
    const std::string title = tapped ? tapped->titleLabel()->text() : std::string();
    if (const auto callback = callBack)
        callback(title);
}
