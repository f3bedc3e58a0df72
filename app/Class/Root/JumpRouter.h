#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/JSON.h"

class UIViewController;

// The jump router: where a tap on a server-sent advertisement row leads. The row carries
//   jumpType    1 a web page in the app, 2 the system browser, 3 a native destination;
//   jumpPage    the address for 1 and 2;
//   nativePage  1 home tab, 2 buy tab with a goods type chosen (commodityType, commodityName),
//               3 sell tab, 4 Me tab, 5 the goods list of a game (jumpGameId, jumpCommodityType,
//               jumpCommodityName), 6 my orders, 7 and 8 the recharge centre's game-card and
//               video-membership pages, 9 settings, 10 feedback, 11 customer-service chat;
//               6 to 10 need a login.
// Anything else does nothing. `from` is the screen of the tap (none when it is gone: screens are
// then made but not shown). Main thread only; the router keeps nothing between calls.

void handleJump(const JSON& jump, const std::shared_ptr<UIViewController>& from);
// The jumpType 3 branch.
void openNativePage(const JSON& jump, const std::shared_ptr<UIViewController>& from);
// The address, signed, in the in-app web page; "打开失败,地址无效" when it is no URL.
void openWebPage(const std::string& url, const std::shared_ptr<UIViewController>& from);
// The address in the system browser; web addresses only. "打开外部浏览器失败" when it cannot be
// opened.
void openInExternalBrowser(const std::string& url);
// Selects the buy tab with the jump's goods type (commodityType, commodityName) already chosen.
// Nothing happens unless the buy tab shows its options screen on top.
void openBuyOptionsSelectingType(const JSON& jump);
// The goods list of a game and goods type, any area and any server.
void openProductListForGame(const std::shared_ptr<UIViewController>& from, const std::string& gameId,
    const std::string& commodityType, const std::string& commodityName);

using ScreenFactory = std::function<std::shared_ptr<UIViewController>()>;
using IndexedScreenFactory = std::function<std::shared_ptr<UIViewController>(int index)>;

// Shows the screen the factory makes; a user who is not logged in logs in first (the login
// screen's answer decides: the screen opens after a login, "请登录" shows when the user backs out).
void showControllerRequiringLogin(const std::shared_ptr<UIViewController>& from, ScreenFactory makeScreen);
void showIndexedControllerRequiringLogin(const std::shared_ptr<UIViewController>& from, int index,
    IndexedScreenFactory makeScreen);
// The settings screen behind the login gate (the Me page's settings row).
void openSettingsRequiringLogin(const std::shared_ptr<UIViewController>& from);

// A factory of T by its plain initialiser, and one that also sets T's page `index`.
template <class T>
ScreenFactory plainScreen()
{
    return [] { return std::make_shared<T>(); };
}
template <class T>
IndexedScreenFactory indexedScreen()
{
    return [](int index) {
        auto screen = std::make_shared<T>();
        screen->index = index;
        return screen;
    };
}
