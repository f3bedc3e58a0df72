#pragma once

#include <functional>
#include <string>

typedef struct _WebKitWebView WebKitWebView;

// Runs scripts in a WebKit page. Results come back asynchronously; the waiting form spins the
// main context until they arrive (as the phone platform's synchronous evaluation did), for at
// most a few seconds.
class WebKitScriptRunner {
public:
    // `onException` gets the message of a script that threw (not called otherwise; may be empty).
    static void evaluate(WebKitWebView* view, const std::string& script, std::function<void(const std::string&)> onException);
    // The result as text; "" for undefined, null, a failure or a time-out.
    static std::string evaluateAndWait(WebKitWebView* view, const std::string& script);
};
