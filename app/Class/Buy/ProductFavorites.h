#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/JSON.h"

class UIViewController;

// The favourite actions on goods, shared by the goods lists and the game-account detail. Messages
// are toasts on the screen's view; the screen is held weakly. `row` is any JSON with the goods
// number as "commodityNo" (a list row or a product record).

// The list's favourite action: a logged-in user adds the row to the server's favourites; a guest
// toggles it in the guest favourites (favoriteAsGuest).
void favoriteProduct(const std::shared_ptr<UIViewController>& screen, const JSON& row);

// Adds the row to the logged-in user's favourites on the server (HUD while it runs; the server's
// message as a toast either way); `added` runs after a success.
void addServerFavorite(const std::shared_ptr<UIViewController>& screen, const JSON& row,
    std::function<void()> added = {});

// Removes the goods number from the logged-in user's favourites on the server: the number and the
// favourite type 1 go both in the address's query (percent-encoded) and in the form. HUD while it
// runs; the server's message as a toast either way; `removed` runs after a success.
void removeServerFavorite(const std::shared_ptr<UIViewController>& screen, const std::string& commodityNo,
    std::function<void()> removed = {});
// Removes every favourite of the logged-in user on the server (an empty goods number with the type
// 0), in the same way.
void removeAllServerFavorites(const std::shared_ptr<UIViewController>& screen, std::function<void()> removed = {});

// Shows the login screen, then adds the row on the server (and runs `added` after a success);
// leaving without a login toasts "请登录,之后收藏".
void loginThenFavorite(const std::shared_ptr<UIViewController>& screen, const JSON& row,
    std::function<void()> added = {});

// A guest's favourite: toggles the number in the guest favourites and tells `stateChanged` the new
// state (1 added, "收藏成功"; 0 removed, "取消收藏成功"). When the list is full the guest reads
// "请先登录" and is sent to log in 0.35 seconds later, then the row is added on the server
// (loginThenFavorite with `addedAfterLogin`).
void favoriteAsGuest(const std::shared_ptr<UIViewController>& screen, const JSON& row,
    std::function<void(int state)> stateChanged = {}, std::function<void()> addedAfterLogin = {});

// How long a guest with a full list reads "请先登录" before the login screen opens.
inline constexpr double kGuestFavoritesFullLoginDelay = 0.35;
