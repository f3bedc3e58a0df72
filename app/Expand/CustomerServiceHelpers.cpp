#include "app/Expand/CustomerServiceHelpers.h"

#include "platform/foundation/Settings.h"
#include "platform/sdk/CustomerServiceChatSDK.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

namespace {

CustomerServiceChatScreenMaker& screenMaker()
{
    static CustomerServiceChatScreenMaker maker;
    return maker;
}

std::shared_ptr<UIViewController> makeChatScreen(const CustomerServiceChat& chat)
{
    if (const auto& maker = screenMaker())
        return maker(chat);
    auto screen = UIViewController::create();
    screen->setTitle(chat.options.title);
    return screen;
}

CustomerServiceChatOptions chatOptions()
{
    CustomerServiceChatOptions options;
    options.pushMode = true;
    options.title = "在线客服";
    options.singleChatFlag = "-1";
    return options;
}

} // namespace

void openCustomerServiceChat(const std::shared_ptr<UINavigationController>& navigationController)
{
    const std::weak_ptr<UINavigationController> weakNavigation = navigationController;
    CustomerServiceChatSDK::shared().openChat(Settings::shared().chatSettingsId(), chatOptions(),
        [weakNavigation](const CustomerServiceChat& chat) {
            const auto navigation = weakNavigation.lock();
            if (!navigation)
                return;
            if (auto screen = makeChatScreen(chat))
                navigation->pushViewController(std::move(screen), true);
        });
}

void setCustomerServiceChatScreenMaker(CustomerServiceChatScreenMaker maker)
{
    screenMaker() = std::move(maker);
}
