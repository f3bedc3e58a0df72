#include "app/Class/Alert/MMLoginAlertView.h"

#include "app/Class/Alert/ConfirmCard.h"
#include "platform/ui/InterfaceRegistry.h"

namespace {

// The interface file: the card with its five parts.
InterfaceRegistry::Objects buildAlertView(const std::shared_ptr<UIResponder>&)
{
    auto card = std::make_shared<MMLoginAlertView>();
    const ConfirmCardParts parts = addConfirmCardParts(*card);
    card->messageLabel = parts.message;
    card->lineView = parts.line;
    card->buttonLineView = parts.buttonLine;
    card->cancelButton = parts.cancel;
    card->doneButton = parts.done;
    return { card };
}

} // namespace

MMLoginAlertView::MMLoginAlertView(const CGRect& frame)
    : UIView(frame)
{
    setBackgroundColor(UIColor::white());
    setClipsToBounds(true);
    layer().setCornerRadius(5);
}

void MMLoginAlertView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildAlertView);
}
