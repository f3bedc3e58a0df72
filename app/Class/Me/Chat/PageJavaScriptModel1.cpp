#include "app/Class/Me/Chat/PageJavaScriptModel1.h"

#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "app/Class/Me/Chat/MMChatViewController.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/web/JSContext.h"

namespace {

// The two questions the page may ask before the app tells the server about the goods.
void confirmThen(const std::string& message, const std::string& doneTitle, const std::weak_ptr<MMChatViewController>& chat,
    void (MMChatViewController::*action)())
{
    MMLoginAlertWindow::show(
        message,
        [chat, action](bool done, MMLoginAlertWindow&) {
            auto screen = chat.lock();
            if (done && screen)
                ((*screen).*action)();
        },
        doneTitle, "取消", true, false);
}

} // namespace

std::shared_ptr<PageJavaScriptModel1> PageJavaScriptModel1::create(const std::shared_ptr<MMChatViewController>& controller,
    const std::shared_ptr<JSContext>& context)
{
    auto model = std::make_shared<PageJavaScriptModel1>();
    model->controller = controller;
    model->jsContext = context;
    return model;
}

PageJavaScriptModel1::PageJavaScriptModel1()
{
    // The exported closure lives inside this object, so it may use it directly.
    exportMethod(methodNames[0], [this] { sendOrderInfo(); });
}

void PageJavaScriptModel1::sendOrderInfo()
{
    const auto arguments = JSContext::currentArguments();
    if (arguments.empty())
        return;
    // The confirm windows wait in a nested run loop; they must not do so inside the engine's call.
    DispatchQueue::main().async([weakSelf = weak_from_this(), code = arguments.front().toString()] {
        if (auto self = weakSelf.lock())
            self->handleCommand(code);
    });
}

void PageJavaScriptModel1::handleCommand(const std::string& code)
{
    auto chat = controller.lock();
    if (!chat)
        return;
    if (code == "0") {
        chat->popBack();
    } else if (code == "1") {
        chat->sellerDelivery();
    } else if (code == "2") {
        confirmThen("如未收到货订单将转客服处理", "未收到货", chat, &MMChatViewController::reportNotReceived);
    } else if (code == "3") {
        chat->resendOrderInfo();
    } else if (code == "4") {
        confirmThen("确认收货后货款将立即转款给卖家", "确认收货", chat, &MMChatViewController::confirmReceipt);
    } else if (code == "5") {
        chat->setTitle(std::string(chat->isBuy ? "与卖家聊天" : "与买家聊天"));
    } else if (code == "6") {
        chat->setTitle(std::string("与客服聊天"));
    }
}
