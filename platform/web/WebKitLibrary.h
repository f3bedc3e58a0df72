#pragma once

#include <webkit2/webkit2.h>

// The WebKit functions the engine calls, found in the library when the first page is shown.
// WebKit and the hundred libraries it brings would otherwise be mapped and relocated at every
// start, which alone takes longer than opening the window; most runs show no page at all.
// Only the engine's sources include this header, and they call WebKit through it alone (the
// library is not linked, so a direct call would not link either).
struct WebKitLibrary {
    // The loaded functions; nullptr (with a warning, once) when the library cannot be loaded.
    static const WebKitLibrary* get();

    decltype(&webkit_web_view_get_type) webViewGetType;
    decltype(&webkit_web_context_new_ephemeral) webContextNewEphemeral;
    decltype(&webkit_web_context_get_cookie_manager) webContextGetCookieManager;
    decltype(&webkit_user_content_manager_new) userContentManagerNew;
    decltype(&webkit_user_content_manager_add_script) userContentManagerAddScript;
    decltype(&webkit_user_content_manager_register_script_message_handler) userContentManagerRegisterScriptMessageHandler;
    decltype(&webkit_user_content_manager_unregister_script_message_handler) userContentManagerUnregisterScriptMessageHandler;
    decltype(&webkit_user_script_new) userScriptNew;
    decltype(&webkit_user_script_unref) userScriptUnref;
    decltype(&webkit_web_view_load_uri) webViewLoadURI;
    decltype(&webkit_web_view_load_html) webViewLoadHTML;
    decltype(&webkit_web_view_load_request) webViewLoadRequest;
    decltype(&webkit_web_view_reload) webViewReload;
    decltype(&webkit_web_view_stop_loading) webViewStopLoading;
    decltype(&webkit_web_view_get_uri) webViewGetURI;
    decltype(&webkit_web_view_evaluate_javascript) webViewEvaluateJavascript;
    decltype(&webkit_web_view_evaluate_javascript_finish) webViewEvaluateJavascriptFinish;
    decltype(&webkit_navigation_policy_decision_get_navigation_action) navigationPolicyDecisionGetNavigationAction;
    decltype(&webkit_navigation_action_get_request) navigationActionGetRequest;
    decltype(&webkit_navigation_action_get_navigation_type) navigationActionGetNavigationType;
    decltype(&webkit_navigation_action_is_redirect) navigationActionIsRedirect;
    decltype(&webkit_uri_request_get_uri) uriRequestGetURI;
    decltype(&webkit_policy_decision_use) policyDecisionUse;
    decltype(&webkit_policy_decision_ignore) policyDecisionIgnore;
    decltype(&webkit_javascript_result_get_js_value) javascriptResultGetJSValue;
    decltype(&webkit_cookie_manager_add_cookie) cookieManagerAddCookie;
    decltype(&webkit_cookie_manager_add_cookie_finish) cookieManagerAddCookieFinish;
    decltype(&webkit_network_error_quark) networkErrorQuark;
    decltype(&webkit_policy_error_quark) policyErrorQuark;
    decltype(&webkit_javascript_error_quark) javascriptErrorQuark;
    decltype(&jsc_value_is_string) valueIsString;
    decltype(&jsc_value_is_null) valueIsNull;
    decltype(&jsc_value_is_undefined) valueIsUndefined;
    decltype(&jsc_value_to_string) valueToString;
};
