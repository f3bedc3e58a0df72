/*
 * Sends a bank-card edit for a screen while a loading indicator shows. On either outcome it hides
 * the indicator, shows the server's message for one second and reports success or failure to
 * finished.
 */
#include "app/Class/Me/MyMoney/EditBankCardRequest.h"

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/ui/UIViewController.h"

void sendEditBankCard(const std::shared_ptr<UIViewController>& screen, int withdrawTo, const std::string& accountName,
    const std::string& bankCardNumber, const std::string& bankId, std::function<void(bool succeeded)> finished)
{
    // screen must not be null, since its view is used right away.
    showLoading(*screen->view(), kWaitingText);
    const std::weak_ptr<UIViewController> weakScreen = screen;
    const auto answer = [weakScreen, finished](bool succeeded, const std::string& message) {
        auto shown = weakScreen.lock();
        // Once the screen is gone the reply is dropped, and finished is not called.
        if (!shown)
            return;
        hideLoading(*shown->view());
        showMessage(*shown->view(), message, 1.0);
        if (finished)
            finished(succeeded);
    };
    postWithSession(apiUserCenterEditBankCard(),
        { { "withdrawTo", withdrawTo }, { "accountName", accountName }, { "bankCardNumber", bankCardNumber },
            { "bankId", bankId } },
        [answer](const JSON&, const std::string& message) { answer(true, message); },
        [answer](const Error&, const std::string& message) { answer(false, message); });
}
