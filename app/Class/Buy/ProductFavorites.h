#pragma once

#include <memory>

#include "platform/foundation/JSON.h"

class UIViewController;

// The favourite action of a goods row, the same from every goods list. A logged-in user adds the
// row to the server's favourites; a guest toggles it in the guest favourites, and when that list
// is full is sent to log in (0.35 seconds later) and then adds it on the server. Messages are
// toasts on the screen's view. The screen is held weakly.
void favoriteProduct(const std::shared_ptr<UIViewController>& screen, const JSON& row);

// Adds the row to the logged-in user's favourites on the server (HUD while it runs; the server's
// message as a toast either way).
void addServerFavorite(const std::shared_ptr<UIViewController>& screen, const JSON& row);

// Shows the login screen, then adds the row on the server; leaving without a login toasts
// "请登录,之后收藏".
void loginThenFavorite(const std::shared_ptr<UIViewController>& screen, const JSON& row);

// How long a guest with a full list reads "请先登录" before the login screen opens.
inline constexpr double kGuestFavoritesFullLoginDelay = 0.35;
