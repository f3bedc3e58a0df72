#pragma once

#include <array>

// What the order chat page's scripts may call on the bridge object ("WebViewJavascriptBridge").
// The method takes no parameters of its own: it reads the page's call arguments from the script
// context's current call (JSContext::currentArguments).
class PageJavaScriptDelegate1 {
public:
    virtual ~PageJavaScriptDelegate1() = default;

    static constexpr std::array<const char*, 1> methodNames { "sendOrderInfo" };

    // code: asks the app to act on the order (see PageJavaScriptModel1::handleCommand).
    virtual void sendOrderInfo() = 0;
};
