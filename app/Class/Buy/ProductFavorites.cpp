#include "app/Class/Buy/ProductFavorites.h"

#include "app/Class/Accound/LoginGate.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/GuestFavorites.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/UIViewController.h"

namespace {

void toastOn(const std::weak_ptr<UIViewController>& screen, const std::string& text)
{
    auto strong = screen.lock();
    if (auto view = strong ? strong->viewIfLoaded() : nullptr)
        showMessage(*view, text, 1.0);
}

} // namespace

void addServerFavorite(const std::shared_ptr<UIViewController>& screen, const JSON& row)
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
    postWithSession(apiAppMyFavoriteAddMyFavorite(), { { "CommodityNo", row["commodityNo"].stringValue() } },
        [answer](const JSON&, const std::string& message) { answer(message); },
        [answer](const Error&, const std::string& message) { answer(message); });
}

void loginThenFavorite(const std::shared_ptr<UIViewController>& screen, const JSON& row)
{
    std::weak_ptr<UIViewController> weakScreen = screen;
    showLoginScreen(screen, [weakScreen, row](bool isLogin) {
        if (!isLogin) {
            toastOn(weakScreen, "请登录,之后收藏");
            return;
        }
        if (auto strong = weakScreen.lock())
            addServerFavorite(strong, row);
    });
}

void favoriteProduct(const std::shared_ptr<UIViewController>& screen, const JSON& row)
{
    if (KSMMApp::shared().isLogin.value()) {
        addServerFavorite(screen, row);
        return;
    }
    std::weak_ptr<UIViewController> weakScreen = screen;
    switch (toggleGuestFavorite(row["commodityNo"].stringValue())) {
    case 0:
        toastOn(weakScreen, "取消收藏成功");
        return;
    case 1:
        toastOn(weakScreen, "收藏成功");
        return;
    default:
        toastOn(weakScreen, "请先登录");
        DispatchQueue::main().asyncAfter(kGuestFavoritesFullLoginDelay, [weakScreen, row] {
            if (auto strong = weakScreen.lock())
                loginThenFavorite(strong, row);
        });
    }
}
