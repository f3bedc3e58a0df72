#include "app/Expand/GuestFavorites.h"

#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/Request.h"
#include "platform/foundation/JSON.h"
#include "platform/foundation/UserDefaults.h"

#include <algorithm>

namespace {

void storeGuestFavorites(const std::vector<std::string>& numbers)
{
    std::vector<JSON> elements(numbers.begin(), numbers.end());
    UserDefaults::standard().set(kGuestFavoritesKey, JSON::array(elements));
}

std::string joined(const std::vector<std::string>& numbers)
{
    std::string text;
    for (const auto& number : numbers) {
        if (!text.empty())
            text += ';';
        text += number;
    }
    return text;
}

} // namespace

void removeGuestFavorites(const std::vector<std::string>& numbers)
{
    auto remaining = guestFavoriteList();
    std::erase_if(remaining, [&](const std::string& number) {
        return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
    });
    auto& defaults = UserDefaults::standard();
    if (remaining.empty())
        defaults.remove(kGuestFavoritesKey);
    else
        storeGuestFavorites(remaining);
    defaults.synchronize();
}

void clearGuestFavorites()
{
    auto& defaults = UserDefaults::standard();
    defaults.remove(kGuestFavoritesKey);
    defaults.synchronize();
}

std::vector<std::string> guestFavoriteList()
{
    return UserDefaults::standard().stringArray(kGuestFavoritesKey).value_or(std::vector<std::string> {});
}

int toggleGuestFavorite(const std::string& commodityNo)
{
    auto numbers = guestFavoriteList();
    if (auto found = std::find(numbers.begin(), numbers.end(), commodityNo); found != numbers.end()) {
        numbers.erase(found);
        storeGuestFavorites(numbers);
        return 0;
    }
    if (numbers.size() >= kGuestFavoritesLimit)
        return -1;
    numbers.push_back(commodityNo);
    storeGuestFavorites(numbers);
    return 1;
}

bool isGuestFavorite(const std::string& commodityNo)
{
    const auto numbers = guestFavoriteList();
    return std::find(numbers.begin(), numbers.end(), commodityNo) != numbers.end();
}

std::string guestFavoriteListString() { return joined(guestFavoriteList()); }

void syncGuestFavorites()
{
    auto& app = KSMMApp::shared();
    if (!app.isLogin.value())
        return;
    auto uploaded = guestFavoriteList();
    const std::string list = joined(uploaded);
    if (list.empty())
        return;
    postRequest(
        apiAppMyFavoriteAddMyFavorite(), { { "CommodityNo", JSON(list) } },
        // What was added while the upload was on its way stays for the next one.
        [uploaded](const JSON&, const std::string&) { removeGuestFavorites(uploaded); },
        [](const Error&, const std::string&) {}, app.token.value(), app.requestSignature());
}
