#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "app/Class/Me/Order/MMAccountDetailCenterViewController.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderFailViewController.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderPayedViewController.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderTradingViewController.h"
#include "app/Class/Root/KSMMApp.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/app/ConfirmWindowTestCase.h"
#include "tests/support/CanonicalReplies.h"

// The game-account order centre over a first screen, against a stub service whose order info
// reply is `record` (changed by a test between loads), with the user signed in. Answers to the
// account alert and the confirm windows are queued steps.
class AccountOrderTestCase : public ConfirmWindowTestCase {
protected:
    static constexpr const char* orderInfoPath = "/api/Order/orderInfo";
    static constexpr const char* confirmBuyPath = "/api/Order/confirmBuy";
    static constexpr const char* payInfoPath = "/api/Order/getPayOrderInfo";
    static constexpr const char* accountDataPath = "/api/Order/getMessageInfo";

    void SetUp() override
    {
        ConfirmWindowTestCase::SetUp();
        KSMMApp::shared().token.setValue("T0K");
        server.route(orderInfoPath, [this](const RecordedRequest&) { return infoReply(); });
    }

    // An account order's info record of status `status`; `extra` keys are written over it.
    static JSON accountRecord(int status, std::initializer_list<std::pair<std::string, JSON>> extra = {})
    {
        JSON record = JSON::object({
            { "orderStatus", status },
            { "isSsjt", 0 },
            { "commodityNo", "CS60101_-6_0" },
            { "orderNo", "610030000009" },
            { "serverAndArea", "Q版三国>>魏国>>1服" },
            { "title", "Q版三国 游戏账号 战力30万" },
            { "totalPrice", "888.00" },
            { "otherMoney", "" },
            { "kefuName", "小李" },
            { "kefuQQ", "12345" },
            { "statusName", "状态" + std::to_string(status) },
            { "validateResult", "账号资料无误" },
        });
        for (const auto& [key, value] : extra)
            record.set(key, value);
        return record;
    }

    StubReply infoReply() const
    {
        if (infoFailure)
            return StubReply::json(CanonicalReplies::failureEnvelope(1, *infoFailure));
        return StubReply::json(CanonicalReplies::okEnvelope(record));
    }

    // The centre pushed over a first screen for the order, after the records of its two opening
    // loads (the order number's and the refresh's first tick) arrived.
    std::shared_ptr<MMAccountDetailCenterViewController> openCentre(const std::string& orderNo = "610030000009")
    {
        auto origin = UIViewController::create();
        origin->setTitle(std::string("我的订单"));
        showScreen(origin);
        centre = std::make_shared<MMAccountDetailCenterViewController>();
        centre->viewModel->orderNo.setValue(orderNo);
        origin->show(centre, nullptr);
        pump();
        waitForInfoRequests(2);
        return centre;
    }

    // Waits until the info endpoint had `count` requests in all and their replies landed.
    void waitForInfoRequests(std::size_t count)
    {
        EXPECT_TRUE(waitUntil([&] { return server.requestsTo(orderInfoPath).size() >= count; })) << "info request " << count;
        settle();
    }

    // Lets replies in flight land.
    void settle()
    {
        waitUntil([] { return false; }, 0.15);
    }

    // Loads the record again as a refresh would, and lets the reply land.
    void reload()
    {
        const auto before = server.requestsTo(orderInfoPath).size();
        centre->viewModel->loadOrderInfo();
        waitForInfoRequests(before + 1);
    }

    // The page on show: "failed", "paid", "trading", or "" for none.
    std::string visiblePage() const
    {
        std::string shown;
        const auto add = [&](const char* name, const AccountOrderPage& page) {
            if (page.viewIfLoaded() && !page.viewIfLoaded()->isHidden())
                shown += (shown.empty() ? "" : " ") + std::string(name);
        };
        add("failed", *centre->fail());
        add("paid", *centre->payed());
        add("trading", *centre->orderTrading());
        return shown;
    }

    static std::string text(const std::weak_ptr<UILabel>& label) { return label.lock() ? label.lock()->text() : "?"; }
    static std::string title(const std::weak_ptr<UIButton>& button)
    {
        return button.lock() ? button.lock()->currentTitle().value_or("") : "?";
    }
    static bool hidden(const std::weak_ptr<UIView>& view) { return !view.lock() || view.lock()->isHidden(); }

    void tap(const std::weak_ptr<UIButton>& button)
    {
        driver->layout();
        ASSERT_TRUE(button.lock());
        ASSERT_TRUE(driver->tap(*button.lock()));
        pump();
    }

    JSON record = accountRecord(1);
    std::optional<std::string> infoFailure;
    std::shared_ptr<MMAccountDetailCenterViewController> centre;
};
