/*
 * Provides the shared behaviour of the payout-account change screens. A subclass passes its
 * interface name and title, and viewDidLoad applies the title, the grey background and the rounded
 * save button. sendChange lets only one request run at a time by setting sending_ before the
 * request and clearing it when the reply arrives.
 */
#include "app/Class/Me/MyMoney/PayoutAccountChangeScreen.h"

#include "app/Class/Me/MyMoney/EditBankCardRequest.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"

PayoutAccountChangeScreen::PayoutAccountChangeScreen(const std::string& interfaceName, std::string title)
    : MMBaseViewController(interfaceName)
    , title_(std::move(title))
{
}

void PayoutAccountChangeScreen::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(title_);
    view()->setBackgroundColor(kBackgroundGrayColor());
    // If the save button is not connected, only the rounding is skipped.
    if (auto save = saveButton.lock()) {
        save->layer().setCornerRadius(3);
        save->setClipsToBounds(true);
    }
}

void PayoutAccountChangeScreen::touchesBegan(const UITouchSet&, const UIEvent*)
{
    view()->endEditing(true);
}

void PayoutAccountChangeScreen::goBack()
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void PayoutAccountChangeScreen::sendChange(int withdrawTo, const std::string& accountName,
    const std::string& accountNumber, const std::string& bankId)
{
    // A second save while a reply is awaited is ignored rather than queued.
    if (sending_)
        return;
    sending_ = true;
    const std::weak_ptr<PayoutAccountChangeScreen> weakSelf
        = std::static_pointer_cast<PayoutAccountChangeScreen>(sharedController());
    // The callback holds the screen weakly. If the screen is gone when the reply arrives, nothing
    // runs.
    sendEditBankCard(sharedController(), withdrawTo, accountName, accountNumber, bankId, [weakSelf](bool succeeded) {
        auto self = weakSelf.lock();
        if (!self)
            return;
        // The flag clears on both outcomes. After a refusal, the screen stays open and can send
        // again.
        self->sending_ = false;
        if (succeeded)
            self->goBack();
    });
}
