#pragma once

#include "platform/dispatch/DispatchQueue.h"
#include "platform/web/JSContext.h"
#include "platform/web/JSExport.h"

#include <string>
#include <vector>

// A bridge object as the app exports one: each call is written down with the text of each
// argument, read the way the app reads them (JSContext::currentArguments).
class RecordingBridge : public JSExport {
public:
    struct Call {
        std::string method;
        std::vector<std::string> arguments;
        bool onMainThread = false;
    };

    explicit RecordingBridge(const std::vector<std::string>& methods = {"sendOrderInfo", "showMessage"})
    {
        for (const auto& method : methods)
            exportMethod(method, [this, method] {
                Call call {method, {}, DispatchQueue::isMainThread()};
                for (const auto& argument : JSContext::currentArguments())
                    call.arguments.push_back(argument.toString());
                calls.push_back(call);
            });
    }

    std::vector<Call> calls;
};
