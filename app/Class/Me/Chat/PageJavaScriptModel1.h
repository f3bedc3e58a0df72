#pragma once

#include <memory>
#include <string>

#include "app/Class/Me/Chat/PageJavaScriptDelegate1.h"
#include "platform/web/JSExport.h"

class JSContext;
class MMChatViewController;

// The bridge object the order chat page puts into each page it loads under
// "WebViewJavascriptBridge". The page calls sendOrderInfo(code); the code (the first argument as
// text; a call without arguments does nothing) is handled on a later turn of the main queue,
// never inside the engine's call. The script context keeps the object alive; it holds the screen
// and the context weakly and does nothing once the screen has gone.
class PageJavaScriptModel1 : public JSExport, public PageJavaScriptDelegate1,
                             public std::enable_shared_from_this<PageJavaScriptModel1> {
public:
    static std::shared_ptr<PageJavaScriptModel1> create(const std::shared_ptr<MMChatViewController>& controller,
        const std::shared_ptr<JSContext>& context);
    PageJavaScriptModel1();

    std::weak_ptr<MMChatViewController> controller;
    std::weak_ptr<JSContext> jsContext;

    void sendOrderInfo() override;

    // The codes, compared as whole texts: "0" back, "1" the seller delivered, "2" (after the
    // confirm window) the goods did not arrive, "3" the order sent into the chat again, "4" (after
    // the confirm window) the receipt confirmed, "5" the title of the chat with the other side, "6"
    // the title of the chat with customer service. Any other code does nothing.
    void handleCommand(const std::string& code);
};
