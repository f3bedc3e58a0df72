#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Class/Accound/AccountModule.h"
#include "app/Class/Me/Chat/MMChatViewController.h"
#include "app/Class/Root/KSMMApp.h"
#include "platform/foundation/HTTPCookieStorage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/web/HeadlessWebEngine.h"
#include "platform/web/JSContext.h"
#include "platform/web/UIWebView.h"
#include "tests/app/ConfirmWindowTestCase.h"
#include "tests/support/CanonicalReplies.h"

// The order chat page pushed over a first screen, showing the stub server's chat page (every own
// host of the settings is the stub server) in the headless engine, whose page side the test plays.
// The order endpoints answer success with a message; answers to confirm windows are queued steps.
class ChatPageTestCase : public ConfirmWindowTestCase {
protected:
    static constexpr const char* chatPath = "/chat";
    static constexpr const char* sendOrderPath = "/api/Order/SendOrderInfoToWebChat";
    static constexpr const char* esUrlPath = "/api/Order/EsUrl";
    static constexpr const char* deliveryPath = "/api/Order/EscortOrderSellerDelivery";
    static constexpr const char* receivedPath = "/api/Order/ReceiveCompleted";
    static constexpr const char* notReceivedPath = "/api/Order/ReceiveFailed";

    void SetUp() override
    {
        ConfirmWindowTestCase::SetUp();
        HTTPCookieStorage::setShared(nullptr);
        registerAccountModule();
        KSMMApp::shared().token.setValue("T0K");
        server.route(chatPath, StubReply::raw(chatHTML, "text/html; charset=utf-8"));
        for (const char* path : { sendOrderPath, deliveryPath, receivedPath, notReceivedPath })
            server.route(path, StubReply::json(JSON::object({ { "status", 0 }, { "msg", "操作成功" } })));
        server.route(esUrlPath, StubReply::json(CanonicalReplies::okEnvelope("")));
    }

    void TearDown() override
    {
        chat.reset();
        ConfirmWindowTestCase::TearDown();
        HTTPCookieStorage::setShared(nullptr);
    }

    // Pushes the chat page for the order over a first screen and waits for its first load.
    std::shared_ptr<MMChatViewController> openChat(std::optional<std::string> orderNo = std::string("123"), bool isBuy = true)
    {
        origin = UIViewController::create();
        origin->setTitle(std::string("订单"));
        showScreen(origin);
        chat = std::make_shared<MMChatViewController>();
        chat->orderNo = std::move(orderNo);
        chat->isBuy = isBuy;
        origin->show(chat, nullptr);
        pump();
        if (chat->orderNo) {
            EXPECT_TRUE(waitUntil([&] { return chat->jsContext != nullptr; })) << "the chat page never loaded";
        }
        return chat;
    }

    HeadlessWebEngine& engine() { return *HeadlessWebEngine::of(*chat->webView); }

    // The page calls WebViewJavascriptBridge.sendOrderInfo(arguments...).
    bool sendOrderInfo(std::vector<JSValue> arguments)
    {
        const bool called = engine().callExportedMethod(MMChatViewController::bridgeName, "sendOrderInfo", std::move(arguments));
        pump();
        return called;
    }
    bool sendCode(const std::string& code) { return sendOrderInfo({ JSValue::string(code) }); }

    // Waits for `count` requests to `path` in all and lets their replies land.
    void waitForRequests(const std::string& path, std::size_t count)
    {
        EXPECT_TRUE(waitUntil([&] { return server.requestsTo(path).size() >= count; })) << path;
        waitUntil([] { return false; }, 0.1);
    }

    // The requests for the chat page, newest last.
    std::vector<RecordedRequest> pageLoads() const { return server.requestsTo(chatPath); }

    std::string chatHTML = "<html><head><title></title></head><body>聊天</body></html>";
    std::shared_ptr<UIViewController> origin;
    std::shared_ptr<MMChatViewController> chat;
};
