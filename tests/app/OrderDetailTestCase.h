#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/Class/Me/Order/MMOrderDetailViewController.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderDetailFooterView.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderDetailTableView.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderDetailZanFooterView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/UIViewController.h"
#include "tests/support/AppHarness.h"
#include "tests/support/CanonicalReplies.h"

// The order detail screens against a stub service that answers the goods order's record and
// status log from members a test changes, and the payment data of an order. Screens open pushed
// over a first screen titled "我的".
class OrderDetailTestCase : public AppHarness {
protected:
    static constexpr const char* orderInfoPath = "/api/Order/orderInfo";
    static constexpr const char* orderLogPath = "/api/Order/orderLogList";
    static constexpr const char* payInfoPath = "/api/Order/getPayOrderInfo";

    void SetUp() override
    {
        AppHarness::SetUp();
        server.route(orderInfoPath, [this](const RecordedRequest&) { return infoReply; });
        server.route(orderLogPath, [this](const RecordedRequest&) { return logReply; });
        server.route(payInfoPath, StubReply::json(CanonicalReplies::okEnvelope(payInfo(false))));
    }

    // A goods order's record in the status given; `extra` keys are written over it.
    static JSON orderRecord(int status, std::initializer_list<std::pair<std::string, JSON>> extra = {})
    {
        JSON record = JSON::object({
            { "orderNo", "D100" },
            { "orderStatus", status },
            { "statusName", "待发货" },
            { "statusName1", "卖家正在准备发货" },
            { "leftTimes", "" },
            { "tradePosition", "" },
            { "title", "剑影江湖 游戏币 1000万" },
            { "roleNameTitle", "收货角色" },
            { "roleName", "小龙女" },
            { "serverAndArea", "电信一区>>一服" },
            { "totalPrice", 35.5 },
            { "orderNumber", "1" },
            { "gameName", "剑影江湖" },
            { "gameId", "12" },
            { "commodityTypeName", "游戏币" },
            { "commodityType", "1" },
            { "areaId", "101" },
            { "serverId", "10101" },
            { "commodityNo", "G100" },
            { "inputType", 0 },
        });
        for (const auto& [key, value] : extra)
            record.set(key, value);
        return record;
    }

    // Payment data of an order as the cashiers read it.
    static JSON payInfo(bool pointsOnly)
    {
        return JSON::object({ { "orderNo", "D100" }, { "orderPrice", "35.50" }, { "userMoney", "30.00" },
            { "userKZuan", "35" }, { "isValid", false }, { "isFinger", false }, { "defaultValidateWay", "2" },
            { "isOnlyZuan", pointsOnly } });
    }

    void answerRecord(const JSON& record) { infoReply = StubReply::json(CanonicalReplies::okEnvelope(record)); }
    void answerLog(const JSON& entries) { logReply = StubReply::json(CanonicalReplies::okEnvelope(entries)); }

    // Pushes `screen` over a first screen and lets it load.
    template <class Screen>
    std::shared_ptr<Screen> push(const std::shared_ptr<Screen>& screen)
    {
        if (!visibleNavigationController()) {
            auto origin = std::make_shared<UIViewController>();
            origin->setTitle("我的");
            showScreen(origin);
        }
        visibleNavigationController()->pushViewController(screen, false);
        pump();
        return screen;
    }

    std::shared_ptr<MMOrderDetailViewController> openDetail(bool isBuy = true, const std::string& orderNo = "D100")
    {
        auto detail = std::make_shared<MMOrderDetailViewController>();
        detail->viewModel->isBuy = isBuy;
        detail->viewModel->orderNo.setValue(orderNo);
        return push(detail);
    }

    // The footer the detail shows: the one-button footer's title and tag, or "praise" for the praise
    // and complaint footer, or none.
    static std::optional<std::pair<std::string, int>> footer(const MMOrderDetailViewController& detail)
    {
        std::optional<std::pair<std::string, int>> shown;
        int footers = 0;
        for (const auto& view : detail.viewIfLoaded()->subviews()) {
            if (auto single = std::dynamic_pointer_cast<MMOrderDetailFooterView>(view)) {
                ++footers;
                shown = std::make_pair(single->button->currentTitle().value_or(""), single->button->tag());
            } else if (std::dynamic_pointer_cast<MMOrderDetailZanFooterView>(view)) {
                ++footers;
                shown = std::make_pair(std::string("praise"), 0);
            }
        }
        EXPECT_LE(footers, 1) << "more than one footer on screen";
        return shown;
    }

    StubReply infoReply = StubReply::json(CanonicalReplies::okEnvelope(orderRecord(2)));
    StubReply logReply = StubReply::json(CanonicalReplies::okEnvelope(JSON::array()));
};
