/*
 * Builds and registers the account-order confirm panel. The builder makes the panel from the
 * shared confirm-card parts, fills in its message and button titles, and routes cancel to
 * cancelButtonClick and confirm to doneButtonClick. These report false or true through
 * clickCallBack.
 */
#include "app/Class/Alert/AccountOrder/MMOrderAccountAlertView.h"

#include "app/Class/Alert/ConfirmCard.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"

namespace {

InterfaceRegistry::Objects buildAlertPanel(const std::shared_ptr<UIResponder>&)
{
    auto panel = UIView::make<MMOrderAccountAlertView>(CGRectZero);
    const ConfirmCardParts parts = addConfirmCardParts(*panel);
    parts.message->setText(MMOrderAccountAlertView::messageText);
    parts.done->setTitle(MMOrderAccountAlertView::doneTitle, UIControlState::Normal);
    parts.cancel->setTitle(MMOrderAccountAlertView::cancelTitle, UIControlState::Normal);
    panel->titleLabel = parts.message;
    // The button targets hold the panel weakly, so a button never keeps the panel alive, and a tap
    // after it is gone does nothing.
    const std::weak_ptr<MMOrderAccountAlertView> weakPanel = panel;
    parts.cancel->addTarget(UIControlEvents::TouchUpInside, [weakPanel] {
        if (auto shown = weakPanel.lock())
            shown->cancelButtonClick();
    });
    parts.done->addTarget(UIControlEvents::TouchUpInside, [weakPanel] {
        if (auto shown = weakPanel.lock())
            shown->doneButtonClick();
    });
    return { panel };
}

} // namespace

MMOrderAccountAlertView::MMOrderAccountAlertView(const CGRect& frame)
    : UIView(frame)
{
    setBackgroundColor(UIColor::white());
}

void MMOrderAccountAlertView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildAlertPanel);
}

void MMOrderAccountAlertView::cancelButtonClick()
{
    // The callback is copied before the call, so if it replaces or clears clickCallBack while
    // running, the copy still finishes.
    if (const auto callBack = clickCallBack)
        callBack(false);
}

void MMOrderAccountAlertView::doneButtonClick()
{
    if (const auto callBack = clickCallBack)
        callBack(true);
}
