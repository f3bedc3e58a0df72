#include "platform/web/WebKitScriptRunner.h"

#include "platform/web/WebKitLibrary.h"

#include <memory>

namespace {

constexpr gint64 waitLimitMicroseconds = 5 * G_USEC_PER_SEC;

struct Evaluation {
    std::function<void(const std::string&)> onException;
};

struct Wait {
    bool done = false;
    std::string result;
};

std::string resultText(JSCValue* value)
{
    if (!value || webkit().valueIsUndefined(value) || webkit().valueIsNull(value))
        return "";
    char* text = webkit().valueToString(value);
    std::string result(text ? text : "");
    g_free(text);
    return result;
}

} // namespace

void WebKitScriptRunner::evaluate(WebKitWebView* view, const std::string& script,
    std::function<void(const std::string&)> onException)
{
    webkit().webViewEvaluateJavascript(view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<Evaluation> evaluation(static_cast<Evaluation*>(data));
            GError* error = nullptr;
            JSCValue* value = webkit().webViewEvaluateJavascriptFinish(reinterpret_cast<WebKitWebView*>(source), result, &error);
            if (value)
                g_object_unref(value);
            // Only a script that threw is the page's exception; a result that cannot be handed
            // over (a function, a node) is not.
            if (error && error->domain == webkit().javascriptErrorQuark() && error->code == WEBKIT_JAVASCRIPT_ERROR_SCRIPT_FAILED
                && evaluation->onException)
                evaluation->onException(error->message ? error->message : "");
            if (error)
                g_error_free(error);
        },
        new Evaluation {std::move(onException)});
}

std::string WebKitScriptRunner::evaluateAndWait(WebKitWebView* view, const std::string& script)
{
    auto wait = std::make_shared<Wait>();
    webkit().webViewEvaluateJavascript(view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<std::shared_ptr<Wait>> held(static_cast<std::shared_ptr<Wait>*>(data));
            JSCValue* value = webkit().webViewEvaluateJavascriptFinish(reinterpret_cast<WebKitWebView*>(source), result, nullptr);
            (*held)->result = resultText(value);
            (*held)->done = true;
            if (value)
                g_object_unref(value);
        },
        new std::shared_ptr<Wait>(wait));
    const gint64 giveUpAt = g_get_monotonic_time() + waitLimitMicroseconds;
    while (!wait->done && g_get_monotonic_time() < giveUpAt)
        g_main_context_iteration(nullptr, FALSE) || (g_usleep(1000), true);
    return wait->result;
}
