#pragma once

#include <array>

// What a page's scripts may call on the bridge object ("WebViewJavascriptBridge"). The methods take
// no parameters of their own: each reads the page's call arguments from the script context's
// current call (JSContext::currentArguments).
class PageJavaScriptDelegate {
public:
    virtual ~PageJavaScriptDelegate() = default;

    // The names the page calls, which are the page's interface.
    static constexpr std::array<const char*, 3> methodNames { "showEditKeyBoard", "showVailAlert", "showMessage" };

    // type word, unit, count, per-piece amount, price[, ...], focus: opens the listing input panel.
    virtual void showEditKeyBoard() = 0;
    // Verifies the user by a code before a listing changes.
    virtual void showVailAlert() = 0;
    // text: shows it in the confirm window with one "确定" button.
    virtual void showMessage() = 0;
};
