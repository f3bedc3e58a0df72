/*
 * Builds a cashier test fixture on top of ConfirmWindowTestCase. SetUp signs a user in, stubs the
 * SMS, WeChat and order-status endpoints and switches the fingerprint sensor off; TearDown hides
 * every window at alert level or above before the base class tears down. A test builds payment
 * data with order(), pushes a cashier with openCashier, then drives it with tap and enterCode. It
 * reads labels and buttons through weak pointers, which give "?" or false once the view is gone.
 * Each payment callback is appended to reports, and codeWindow and resultPage locate the visible
 * code window and the result screen.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Class/Alert/PayValid/Vaild/MMPassWordView.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidView.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Alert/TouchId/MMTouchIdView.h"
#include "app/Class/Alert/TouchId/MMTouchIdWindow.h"
#include "app/Class/Buy/Pay/KSMMPayResultViewController.h"
#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Root/KSMMApp.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "tests/app/ConfirmWindowTestCase.h"
#include "tests/support/CanonicalReplies.h"

// A signed-in user at a cashier pushed over a plain screen ("下单页"), with the code requests
// answered. The user's answers to blocking windows are queued as steps (ConfirmWindowTestCase).
class CashierTestCase : public ConfirmWindowTestCase {
protected:
    static constexpr const char* balancePath = "/api/Order/payOrderBalance";
    static constexpr const char* partnerPath = "/api/Order/payOrderPartner";
    static constexpr const char* smsCodePath = "/api/User/sendPhoneCode";
    static constexpr const char* weChatCodePath = "/api/User/sendWechatCode";
    static constexpr const char* statusPath = "/api/Order/getOrderStatus";

    void SetUp() override
    {
        ConfirmWindowTestCase::SetUp();
        KSMMApp::shared().token.setValue("T0K");
        KSMMApp::shared().userName.setValue("u100");
        server.route(smsCodePath, StubReply::json(CanonicalReplies::okEnvelope()));
        server.route(weChatCodePath, StubReply::json(CanonicalReplies::okEnvelope()));
        // Status queries get a failure envelope unless a test routes the path again.
        server.route(statusPath, StubReply::json(CanonicalReplies::failureEnvelope(-1, "订单未支付")));
        // With the sensor off, a fund goes to the code window; the fingerprint tests turn it on
        // themselves.
        sdks->fingerprint->canEvaluate = false;
    }
    void TearDown() override
    {
        // Shown windows stay in the application's window list, and a leftover one could be found
        // by the next test's codeWindow scan.
        for (const auto& shown : UIApplication::shared().windows())
            if (shown->windowLevel() >= UIWindowLevelAlert)
                shown->setHidden(true);
        ConfirmWindowTestCase::TearDown();
    }

    // The payment data of an order of 100.00 for a user with 30.00 and 35 points, bound to a
    // phone and WeChat, not verified, paying without fingerprint; `changes` replace keys.
    static JSON order(std::initializer_list<std::pair<std::string, JSON>> changes = {})
    {
        JSON data = JSON::object({ { "orderNo", "610001" }, { "orderPrice", "100.00" }, { "userMoney", "30.00" },
            { "userKZuan", "35" }, { "isValid", false }, { "isFinger", false }, { "defaultValidateWay", "2" },
            { "phoneNum", "138****0000" }, { "wechatNick", "小明" }, { "isBindMobile", true },
            { "isBindWechat", true }, { "isOnlyZuan", false } });
        // Changes are applied in order. For example, order({{"defaultValidateWay", 3}}) replaces
        // the string "2" with the number 3.
        for (const auto& [key, value] : changes)
            data.set(key, value);
        return data;
    }

    std::shared_ptr<MMPayViewController> openCashier(const JSON& payInfo)
    {
        // The titled opener stays beneath the cashier, so navigationTitles still starts with "下单页"
        // after the cashier leaves the stack.
        auto opener = UIViewController::create();
        opener->setTitle("下单页");
        showScreen(opener);
        cashier = MMPayViewController::create();
        cashier->viewModel->model = payInfo;
        cashier->viewModel->type = "1";
        // Each callback appends its flag, so a single successful payment leaves reports equal to
        // {true}.
        cashier->callBack = [this](bool paid) { reports.push_back(paid); };
        visibleNavigationController()->pushViewController(cashier, false);
        pump();
        return cashier;
    }

    void tap(const std::weak_ptr<UIButton>& button)
    {
        // Layout runs first so the button's frame is current when the driver hit-tests it.
        driver->layout();
        auto shown = button.lock();
        // Because the helper returns void, a failed ASSERT here ends only the helper and not the
        // calling test.
        ASSERT_TRUE(shown);
        EXPECT_TRUE(driver->tap(*shown));
    }
    // The pointer is locked twice, once to test it and once to read it.
    static std::string text(const std::weak_ptr<UILabel>& label) { return label.lock() ? label.lock()->text() : "?"; }
    bool selected(const std::weak_ptr<UIButton>& button) const { return button.lock() && button.lock()->isSelected(); }

    std::shared_ptr<MMValidWindow> codeWindow() const
    {
        for (const auto& shown : UIApplication::shared().windows())
            if (auto window = std::dynamic_pointer_cast<MMValidWindow>(shown); window && !window->isHidden())
                return window;
        return nullptr;
    }
    // Waits for the code window and its first code request.
    std::shared_ptr<MMValidWindow> waitForCodeWindow()
    {
        waitUntil([&] { return codeWindow() != nullptr; });
        auto window = codeWindow();
        // When no window appears, nullptr is returned without the second wait; otherwise the
        // loading text going away marks the first code request as finished.
        if (window)
            waitUntil([&] { return !visibleLoadingText(); });
        return window;
    }
    static void enterCode(MMValidWindow& window, const std::string& code)
    {
        // Each character is one insertText call, so "123456" is six inserts, just as if the user
        // typed it.
        for (const char digit : code)
            window.valid->passWordView.lock()->insertText(std::string(1, digit));
    }
    static std::string statusText(const MMValidWindow& window) { return window.valid->validStatusLabel.lock()->text(); }

    bool waitForRequestsTo(const char* path, std::size_t count)
    {
        // Counts every request to the path in the test so far, including those from an earlier
        // cashier.
        return waitUntil([&] { return server.requestsTo(path).size() >= count; });
    }
    // Waits until the reply to the last request has been handled.
    void settle() { waitUntil([] { return false; }, 0.2); }

    std::shared_ptr<KSMMPayResultViewController> resultPage() const
    {
        return std::dynamic_pointer_cast<KSMMPayResultViewController>(topScreen());
    }

    // openCashier replaces this field, so it always holds the cashier most recently pushed.
    std::shared_ptr<MMPayViewController> cashier;
    std::vector<bool> reports;
};
