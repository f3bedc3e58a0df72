#include "app/Expand/CustomerServiceChatPage.h"

#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/CustomerServiceChatViewController.h"
#include "app/Expand/CustomerServiceHelpers.h"
#include "platform/foundation/Settings.h"

void installCustomerServiceChatPage()
{
    setCustomerServiceChatScreenMaker([](const CustomerServiceChat& chat) -> std::shared_ptr<UIViewController> {
        auto page = CustomerServiceChatViewController::create(appendingQuery(Settings::shared().chatBaseURL() + "/chat",
            { { "siteId", chat.siteId }, { "settingsId", chat.settingsId }, { "userId", chat.userId } }));
        page->setTitle(chat.options.title);
        return page;
    });
}
