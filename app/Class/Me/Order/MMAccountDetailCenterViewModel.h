#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Variable.h"

class DispatchSourceTimer;
class MMAccountDetailCenterViewController;

// The work of the game-account order centre: it loads the order's info record for `orderNo`
// (every value, the present one included), shows the page the record's status calls for,
// refreshes the record at once and then every 60 seconds until the centre first leaves the
// screen, confirms the purchase and opens the account data and the account's goods detail for
// the pages.
class MMAccountDetailCenterViewModel : public std::enable_shared_from_this<MMAccountDetailCenterViewModel> {
public:
    static constexpr double refreshInterval = 60;
    static constexpr const char* confirmFailedText = "确认失败,请点击重试";

    // The page a record shows.
    enum class Page { none, failed, paid, trading };
    // "orderStatus" 0, 3, 5 and 13 fail; 2, 8 and 10 trade; 1 is paid ("isSsjt" 0) or trading
    // ("isSsjt" 1); anything else shows no page of its own.
    static Page pageForRecord(const JSON& record);

    std::weak_ptr<MMAccountDetailCenterViewController> vc;
    rx::Variable<std::string> orderNo { std::string() };
    rx::BehaviorRelay<JSON> data { JSON::null() };
    // Set when the seller opens the order; the pages are the same for both sides.
    bool isSell = false;
    std::shared_ptr<DispatchSourceTimer> timer;

    // Binds the order number to the load and the pages' requests to their actions; starts the
    // refresh. Run once by the screen when its view has loaded.
    void setup();
    // Loads the record at once and then every 60 seconds, each time under the waiting HUD.
    void startRefreshTimer();
    void stopRefreshTimer();
    // Shows the page for the record in `data` and hands it the record; a record of no page's
    // status changes nothing.
    void showPageForStatus();
    void openAccountData();
    void openGoodsDetail();
    // Loads the record under "请稍等..."; a failure is toasted and changes nothing. Only the
    // latest load's reply counts.
    void loadOrderInfo();
    // Confirms the purchase, then loads the record again; a failure says confirmFailedText.
    void confirmBuy();

private:
    template <class PageScreen>
    void bindGoodsDetail(const std::shared_ptr<PageScreen>& page);

    rx::DisposeBag bag_;
    std::uint64_t latestLoad_ = 0;
};
