#pragma once

#include <memory>
#include <string>

#include "platform/foundation/JSON.h"
#include "tests/app/GoodsBrowsingTestCase.h"

class MMReaCenterViewController;
class UINavigationController;

// The headless app with the recharge centre's replies: small canonical card games, price lists,
// number lookups, video categories and products, and the payment data of a new order.
class RechargeTestCase : public GoodsBrowsingTestCase {
protected:
    static constexpr const char* cardGamesPath = "/api/Card/getHotGame";
    static constexpr const char* cardPricesPath = "/api/Card/getCardPriceList";
    static constexpr const char* cardHistoryPath = "/api/Card/getCardCZList";
    static constexpr const char* cardOrderPath = "/api/Card/createCardOrder";
    static constexpr const char* phonePricesPath = "/api/Card/getPhonePriceList";
    static constexpr const char* phoneInfoPath = "/api/Card/getPhoneInfo";
    static constexpr const char* phoneHistoryPath = "/api/Card/getPhoneCZList";
    static constexpr const char* phoneOrderPath = "/api/Card/createQQOrPhoneOrder";
    static constexpr const char* videoCategoriesPath = "/api/FilmMember/GetFmServerList";
    static constexpr const char* videoProductsPath = "/api/FilmMember/GetFmCommodityList";
    static constexpr const char* videoInfoPath = "/api/FilmMember/GetCommodityInfo";
    static constexpr const char* videoMaxPath = "/api/FilmMember/GetFmCommodityNum";
    static constexpr const char* videoOrderPath = "/api/FilmMember/CreateFmOrder";
    static constexpr const char* payInfoPath = "/api/Order/getPayOrderInfo";

    static JSON cardGames();
    static JSON cardPrices();
    static JSON phonePrices();
    static JSON phoneInfo();
    static JSON phoneHistory();
    static JSON videoCategories();
    static JSON videoProducts(int first, int count);
    static JSON payInfo(bool pointsOnly = false);

    // Every request of the centre's pages answered with the canonical rows.
    void routeRecharge();
    // A recharge centre on `index`, shown as the root of a navigation controller.
    std::shared_ptr<MMReaCenterViewController> openCentre(int index);

    std::shared_ptr<UINavigationController> navigation;
};
