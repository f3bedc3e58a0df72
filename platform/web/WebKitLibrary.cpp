#include "platform/web/WebKitLibrary.h"

#include <dlfcn.h>
#include <optional>

namespace {

template <typename Function>
bool find(void* handle, const char* name, Function& slot)
{
    slot = reinterpret_cast<Function>(dlsym(handle, name));
    if (!slot)
        g_warning("WebKit has no %s", name);
    return slot != nullptr;
}

std::optional<WebKitLibrary> load()
{
    // Never closed: widgets and callbacks of the library live as long as the program.
    void* handle = dlopen(KSMM_WEBKIT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        g_warning("web pages cannot be shown: %s", dlerror());
        return std::nullopt;
    }
    WebKitLibrary library {};
    // The JavaScriptCore functions come from a library WebKit itself depends on, which the
    // handle's lookups cover.
    const bool complete = find(handle, "webkit_web_view_get_type", library.webViewGetType)
        && find(handle, "webkit_web_context_new_ephemeral", library.webContextNewEphemeral)
        && find(handle, "webkit_web_context_get_cookie_manager", library.webContextGetCookieManager)
        && find(handle, "webkit_user_content_manager_new", library.userContentManagerNew)
        && find(handle, "webkit_user_content_manager_add_script", library.userContentManagerAddScript)
        && find(handle, "webkit_user_content_manager_register_script_message_handler",
            library.userContentManagerRegisterScriptMessageHandler)
        && find(handle, "webkit_user_content_manager_unregister_script_message_handler",
            library.userContentManagerUnregisterScriptMessageHandler)
        && find(handle, "webkit_user_script_new", library.userScriptNew)
        && find(handle, "webkit_user_script_unref", library.userScriptUnref)
        && find(handle, "webkit_web_view_load_uri", library.webViewLoadURI)
        && find(handle, "webkit_web_view_load_html", library.webViewLoadHTML)
        && find(handle, "webkit_web_view_load_request", library.webViewLoadRequest)
        && find(handle, "webkit_web_view_reload", library.webViewReload)
        && find(handle, "webkit_web_view_stop_loading", library.webViewStopLoading)
        && find(handle, "webkit_web_view_get_uri", library.webViewGetURI)
        && find(handle, "webkit_web_view_evaluate_javascript", library.webViewEvaluateJavascript)
        && find(handle, "webkit_web_view_evaluate_javascript_finish", library.webViewEvaluateJavascriptFinish)
        && find(handle, "webkit_navigation_policy_decision_get_navigation_action",
            library.navigationPolicyDecisionGetNavigationAction)
        && find(handle, "webkit_navigation_action_get_request", library.navigationActionGetRequest)
        && find(handle, "webkit_navigation_action_get_navigation_type", library.navigationActionGetNavigationType)
        && find(handle, "webkit_navigation_action_is_redirect", library.navigationActionIsRedirect)
        && find(handle, "webkit_uri_request_get_uri", library.uriRequestGetURI)
        && find(handle, "webkit_policy_decision_use", library.policyDecisionUse)
        && find(handle, "webkit_policy_decision_ignore", library.policyDecisionIgnore)
        && find(handle, "webkit_javascript_result_get_js_value", library.javascriptResultGetJSValue)
        && find(handle, "webkit_cookie_manager_add_cookie", library.cookieManagerAddCookie)
        && find(handle, "webkit_cookie_manager_add_cookie_finish", library.cookieManagerAddCookieFinish)
        && find(handle, "webkit_network_error_quark", library.networkErrorQuark)
        && find(handle, "webkit_policy_error_quark", library.policyErrorQuark)
        && find(handle, "webkit_javascript_error_quark", library.javascriptErrorQuark)
        && find(handle, "jsc_value_is_string", library.valueIsString)
        && find(handle, "jsc_value_is_null", library.valueIsNull)
        && find(handle, "jsc_value_is_undefined", library.valueIsUndefined)
        && find(handle, "jsc_value_to_string", library.valueToString);
    if (!complete)
        return std::nullopt;
    return library;
}

} // namespace

const WebKitLibrary* WebKitLibrary::get()
{
    // Loaded on the main thread, where every page lives; the static makes a second caller wait.
    static const std::optional<WebKitLibrary> library = load();
    return library ? &*library : nullptr;
}
