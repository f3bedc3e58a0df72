#include "app/Expand/CustomerServiceChatPage.h"

#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/CustomerServiceHelpers.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/foundation/Settings.h"

void installCustomerServiceChatPage()
{
    setCustomerServiceChatScreenMaker([](const CustomerServiceChat& chat) -> std::shared_ptr<UIViewController> {
        auto page = MMSellH5ViewController::create();
        page->setTitle(chat.options.title);
        page->path = appendingQuery(Settings::shared().chatBaseURL() + "/chat",
            { { "siteId", chat.siteId }, { "settingsId", chat.settingsId }, { "userId", chat.userId } });
        return page;
    });
}
