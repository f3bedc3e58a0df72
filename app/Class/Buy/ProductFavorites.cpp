#include "app/Class/Buy/ProductFavorites.h"

#include "app/Class/Accound/LoginGate.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/GuestFavorites.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/UIViewController.h"

namespace {

// The favourite type of goods in the favourites requests, and the removal type of all favourites.
constexpr const char* goodsFavoriteType = "1";
constexpr const char* allFavoritesType = "0";

void toastOn(const std::weak_ptr<UIViewController>& screen, const std::string& text)
{
    auto strong = screen.lock();
    if (auto view = strong ? strong->viewIfLoaded() : nullptr)
        showMessage(*view, text, 1.0);
}

// Sends a favourites request with the HUD on the screen's view; the server's message is toasted
// either way and `done` runs after a success.
void postFavoriteChange(const std::shared_ptr<UIViewController>& screen, const std::string& url,
    const RequestParameters& parameters, std::function<void()> done)
{
    std::weak_ptr<UIView> view = screen ? screen->viewIfLoaded() : nullptr;
    if (auto shown = view.lock())
        showLoading(*shown, kWaitingText);
    const auto answer = [view](const std::string& message) {
        if (auto shown = view.lock()) {
            hideLoading(*shown);
            showMessage(*shown, message, 1.0);
        }
    };
    postWithSession(url, parameters,
        [answer, done = std::move(done)](const JSON&, const std::string& message) {
            answer(message);
            if (done)
                done();
        },
        [answer](const Error&, const std::string& message) { answer(message); });
}

// The removal request: the goods number and the type go both in the address's query
// (percent-encoded) and in the form.
void postFavoriteRemoval(const std::shared_ptr<UIViewController>& screen, const std::string& commodityNo,
    const char* type, std::function<void()> removed)
{
    const std::string url = appendingQuery(apiAppMyFavoriteDelMyFavorite(), { { "CommodityNo", commodityNo }, { "type", type } });
    postFavoriteChange(screen, url, { { "CommodityNo", commodityNo }, { "type", type } }, std::move(removed));
}

} // namespace

void addServerFavorite(const std::shared_ptr<UIViewController>& screen, const JSON& row, std::function<void()> added)
{
    postFavoriteChange(screen, apiAppMyFavoriteAddMyFavorite(), { { "CommodityNo", row["commodityNo"].stringValue() } },
        std::move(added));
}

void removeServerFavorite(const std::shared_ptr<UIViewController>& screen, const std::string& commodityNo,
    std::function<void()> removed)
{
    postFavoriteRemoval(screen, commodityNo, goodsFavoriteType, std::move(removed));
}

void removeAllServerFavorites(const std::shared_ptr<UIViewController>& screen, std::function<void()> removed)
{
    postFavoriteRemoval(screen, "", allFavoritesType, std::move(removed));
}

void loginThenFavorite(const std::shared_ptr<UIViewController>& screen, const JSON& row, std::function<void()> added)
{
    std::weak_ptr<UIViewController> weakScreen = screen;
    showLoginScreen(screen, [weakScreen, row, added = std::move(added)](bool isLogin) {
        if (!isLogin) {
            toastOn(weakScreen, "请登录,之后收藏");
            return;
        }
        if (auto strong = weakScreen.lock())
            addServerFavorite(strong, row, added);
    });
}

void favoriteAsGuest(const std::shared_ptr<UIViewController>& screen, const JSON& row,
    std::function<void(int state)> stateChanged, std::function<void()> addedAfterLogin)
{
    std::weak_ptr<UIViewController> weakScreen = screen;
    const int state = toggleGuestFavorite(row["commodityNo"].stringValue());
    if (state == 0 || state == 1) {
        if (stateChanged)
            stateChanged(state);
        toastOn(weakScreen, state == 1 ? "收藏成功" : "取消收藏成功");
        return;
    }
    toastOn(weakScreen, "请先登录");
    DispatchQueue::main().asyncAfter(kGuestFavoritesFullLoginDelay,
        [weakScreen, row, addedAfterLogin = std::move(addedAfterLogin)] {
            if (auto strong = weakScreen.lock())
                loginThenFavorite(strong, row, addedAfterLogin);
        });
}

void favoriteProduct(const std::shared_ptr<UIViewController>& screen, const JSON& row)
{
    if (KSMMApp::shared().isLogin.value()) {
        addServerFavorite(screen, row);
        return;
    }
    favoriteAsGuest(screen, row);
}
