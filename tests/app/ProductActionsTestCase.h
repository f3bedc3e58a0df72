#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/JSON.h"
#include "tests/app/GoodsBrowsingTestCase.h"
#include "tests/support/QueuedSteps.h"

// The headless app for the goods lists' row actions: the modules of the login screen, the product
// menu, the image browsers and similar goods registered, canonical goods rows and product records,
// and the user's answers to waiting windows (menus, confirm windows) queued as steps, each played
// when a nested run has nothing left to do.
class ProductActionsTestCase : public GoodsBrowsingTestCase {
protected:
    static constexpr const char* commodityInfoPath = "/api/Commodity/commodityInfo";
    static constexpr const char* goodsListPath = "/api/Commodity/getCommodityList";
    static constexpr const char* favoritePath = "/api/AppMyFavorite/AddMyFavorite";
    static constexpr const char* cartPath = "/api/Order/UpdateCommNumber";
    static constexpr const char* advertsPath = "/api/Common/GetCommodityADList";
    static constexpr const char* retailPath = "/api/Commodity/getRetailTop";

    void SetUp() override;
    void TearDown() override;

    // A goods row numbered "CN<index>", priced index.00, with every menu flag on.
    static JSON goodsRow(int index, const std::string& images = "//img.example/p.png");
    static JSON goodsRows(int count, int first = 0);
    // A product record with its option list and picture list.
    static JSON productRecord(const JSON& options, const JSON& pictures);

    void then(std::function<void()> step) { steps.push_back(std::move(step)); }
    // Replies travel through real sockets; a few turns of the loop let them land.
    void settleReplies();
    // The texts of the visible toast over any view, or "" when none.
    std::string toast() const { return visibleToastText().value_or(""); }
    bool logged(const std::string& event);

    QueuedSteps steps;
};
