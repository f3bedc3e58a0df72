#include "app/Class/Root/JumpRouter.h"

#include "app/Class/Accound/LoginGate.h"
#include "app/Class/Buy/MMBuyOptionsViewController.h"
#include "app/Class/Buy/MMGameOptionsViewController.h"
#include "app/Class/Buy/MMGameOptionsViewModel.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Buy/MMProductListViewModel.h"
#include "app/Class/Home/ReaCenter/Center/MMReaCenterViewController.h"
#include "app/Class/Me/FeedBack/KSMMFeedBackViewController.h"
#include "app/Class/Me/Setting/MMSettingViewController.h"
#include "app/Class/Me/Order/MMMyOrderViewController.h"
#include "app/Class/Root/MMNavigationViewController.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "app/Expand/CustomerServiceHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "app/Expand/MMWebPageRouter.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/URL.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"

namespace {

enum JumpType { inAppWebPage = 1, externalBrowser = 2, nativeDestination = 3 };

enum NativePage {
    homeTab = 1,
    buyTabWithType = 2,
    sellTab = 3,
    meTab = 4,
    productList = 5,
    myOrders = 6,
    gameCardRecharge = 7,
    videoMembershipRecharge = 8,
    settings = 9,
    feedback = 10,
    customerServiceChat = 11,
};

constexpr double jumpToastSeconds = 1.0;
// The buy tab has built its pages by the time this has passed since it was selected.
constexpr double goodsTypeHandOverDelay = 0.001;

void showMessageOnKeyWindow(const std::string& text)
{
    if (auto window = UIApplication::shared().keyWindow())
        showMessage(*window, text, jumpToastSeconds);
}

void showFrom(const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& screen)
{
    if (from)
        from->show(screen, nullptr);
}

std::shared_ptr<MMTabBarViewController> rootTabBar()
{
    auto window = UIApplication::shared().keyWindow();
    return window ? std::dynamic_pointer_cast<MMTabBarViewController>(window->rootViewController()) : nullptr;
}

void selectTab(std::size_t index)
{
    if (auto tabs = rootTabBar())
        tabs->setSelectedIndex(index);
}

JSON choice(const std::string& name, const std::string& id)
{
    return JSON::object({ { "name", name }, { "id", id } });
}

} // namespace

void handleJump(const JSON& jump, const std::shared_ptr<UIViewController>& from)
{
    if (jump.isNull())
        return;
    switch (jump["jumpType"].intValue()) {
    case inAppWebPage:
        openWebPage(jump["jumpPage"].stringValue(), from);
        break;
    case externalBrowser:
        openInExternalBrowser(jump["jumpPage"].stringValue());
        break;
    case nativeDestination:
        openNativePage(jump, from);
        break;
    default:
        break;
    }
}

void openNativePage(const JSON& jump, const std::shared_ptr<UIViewController>& from)
{
    switch (jump["nativePage"].intValue()) {
    case homeTab:
        selectTab(MMTabBarViewController::homeTabIndex);
        break;
    case buyTabWithType:
        openBuyOptionsSelectingType(jump);
        break;
    case sellTab:
        selectTab(MMTabBarViewController::sellTabIndex);
        break;
    case meTab:
        selectTab(MMTabBarViewController::meTabIndex);
        break;
    case productList:
        openProductListForGame(from, jump["jumpGameId"].stringValue(), jump["jumpCommodityType"].stringValue(),
            jump["jumpCommodityName"].stringValue());
        break;
    case myOrders:
        showIndexedControllerRequiringLogin(from, 0, indexedScreen<MMMyOrderViewController>());
        break;
    case gameCardRecharge:
        showIndexedControllerRequiringLogin(from, 0, indexedScreen<MMReaCenterViewController>());
        break;
    case videoMembershipRecharge:
        showIndexedControllerRequiringLogin(from, 1, indexedScreen<MMReaCenterViewController>());
        break;
    case settings:
        openSettingsRequiringLogin(from);
        break;
    case feedback:
        showControllerRequiringLogin(from, plainScreen<KSMMFeedBackViewController>());
        break;
    case customerServiceChat:
        openCustomerServiceChat(from ? from->navigationController() : nullptr);
        break;
    default:
        break;
    }
}

void openWebPage(const std::string& url, const std::shared_ptr<UIViewController>& from)
{
    if (!URL::fromString(url)) {
        showMessageOnKeyWindow("打开失败,地址无效");
        return;
    }
    auto page = MMSellH5ViewController::create();
    page->path = url;
    showFrom(from, page);
}

void openInExternalBrowser(const std::string& url)
{
    auto& application = UIApplication::shared();
    const auto address = URL::fromString(url);
    // Only web addresses leave the app: a server-sent link must not start other programs.
    if (address && MMWebPageRouter::isWebScheme(*address) && application.canOpenURL(url) && application.openURL(url))
        return;
    showMessageOnKeyWindow("打开外部浏览器失败");
}

void openBuyOptionsSelectingType(const JSON& jump)
{
    auto tabs = rootTabBar();
    if (!tabs || tabs->viewControllers().size() <= MMTabBarViewController::buyTabIndex)
        return;
    auto navigation = std::dynamic_pointer_cast<MMNavigationViewController>(
        tabs->viewControllers()[MMTabBarViewController::buyTabIndex]);
    auto buy = navigation ? std::dynamic_pointer_cast<MMBuyOptionsViewController>(navigation->topViewController()) : nullptr;
    if (!buy)
        return;
    buy->isSelectType = true;
    tabs->setSelectedIndex(MMTabBarViewController::buyTabIndex);
    DispatchQueue::main().asyncAfter(goodsTypeHandOverDelay, [buy, jump] {
        if (auto typePage = buy->gameTyoeVC)
            typePage->viewModel->selectedModel.accept(
                choice(jump["commodityName"].stringValue(), jump["commodityType"].stringValue()));
    });
}

void openProductListForGame(const std::shared_ptr<UIViewController>& from, const std::string& gameId,
    const std::string& commodityType, const std::string& commodityName)
{
    auto list = std::make_shared<MMProductListViewController>();
    const auto& model = *list->viewModel;
    model.gameArea.setValue(choice("游戏大区", "-1"));
    model.gameName.setValue(choice("", gameId));
    model.gameType.setValue(choice(commodityName, commodityType));
    model.gameService.setValue(choice("服务器", "-1"));
    showFrom(from, list);
}

void showControllerRequiringLogin(const std::shared_ptr<UIViewController>& from, ScreenFactory makeScreen)
{
    runAfterLogin(from, [weakFrom = std::weak_ptr<UIViewController>(from), makeScreen] {
        showFrom(weakFrom.lock(), makeScreen());
    });
}

void showIndexedControllerRequiringLogin(const std::shared_ptr<UIViewController>& from, int index,
    IndexedScreenFactory makeScreen)
{
    showControllerRequiringLogin(from, [index, makeScreen] { return makeScreen(index); });
}

void openSettingsRequiringLogin(const std::shared_ptr<UIViewController>& from)
{
    showControllerRequiringLogin(from, plainScreen<MMSettingViewController>());
}
