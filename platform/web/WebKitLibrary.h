#pragma once

#include <webkit2/webkit2.h>

// The WebKit functions the engine calls, each named once: the field and the library's symbol.
// The JavaScriptCore ones come from a library WebKit itself depends on.
#define KSMM_WEBKIT_FUNCTIONS(F) \
    F(webViewGetType, webkit_web_view_get_type) \
    F(webContextNewEphemeral, webkit_web_context_new_ephemeral) \
    F(webContextGetCookieManager, webkit_web_context_get_cookie_manager) \
    F(userContentManagerNew, webkit_user_content_manager_new) \
    F(userContentManagerAddScript, webkit_user_content_manager_add_script) \
    F(userContentManagerRegisterScriptMessageHandlerInWorld, webkit_user_content_manager_register_script_message_handler_in_world) \
    F(userContentManagerUnregisterScriptMessageHandlerInWorld, webkit_user_content_manager_unregister_script_message_handler_in_world) \
    F(userScriptNewForWorld, webkit_user_script_new_for_world) \
    F(userScriptUnref, webkit_user_script_unref) \
    F(webViewLoadURI, webkit_web_view_load_uri) \
    F(webViewLoadHTML, webkit_web_view_load_html) \
    F(webViewLoadRequest, webkit_web_view_load_request) \
    F(webViewReload, webkit_web_view_reload) \
    F(webViewStopLoading, webkit_web_view_stop_loading) \
    F(webViewGetURI, webkit_web_view_get_uri) \
    F(webViewEvaluateJavascript, webkit_web_view_evaluate_javascript) \
    F(webViewEvaluateJavascriptFinish, webkit_web_view_evaluate_javascript_finish) \
    F(navigationPolicyDecisionGetNavigationAction, webkit_navigation_policy_decision_get_navigation_action) \
    F(navigationActionGetRequest, webkit_navigation_action_get_request) \
    F(navigationActionGetNavigationType, webkit_navigation_action_get_navigation_type) \
    F(navigationActionIsRedirect, webkit_navigation_action_is_redirect) \
    F(navigationActionIsUserGesture, webkit_navigation_action_is_user_gesture) \
    F(uriRequestGetURI, webkit_uri_request_get_uri) \
    F(policyDecisionUse, webkit_policy_decision_use) \
    F(policyDecisionIgnore, webkit_policy_decision_ignore) \
    F(javascriptResultGetJSValue, webkit_javascript_result_get_js_value) \
    F(cookieManagerAddCookie, webkit_cookie_manager_add_cookie) \
    F(cookieManagerAddCookieFinish, webkit_cookie_manager_add_cookie_finish) \
    F(cookieManagerDeleteCookie, webkit_cookie_manager_delete_cookie) \
    F(cookieManagerDeleteCookieFinish, webkit_cookie_manager_delete_cookie_finish) \
    F(cookieManagerGetAcceptPolicy, webkit_cookie_manager_get_accept_policy) \
    F(cookieManagerGetAcceptPolicyFinish, webkit_cookie_manager_get_accept_policy_finish) \
    F(webViewGetSettings, webkit_web_view_get_settings) \
    F(settingsGetAllFeatures, webkit_settings_get_all_features) \
    F(settingsSetFeatureEnabled, webkit_settings_set_feature_enabled) \
    F(featureListGetLength, webkit_feature_list_get_length) \
    F(featureListGet, webkit_feature_list_get) \
    F(featureListUnref, webkit_feature_list_unref) \
    F(featureGetIdentifier, webkit_feature_get_identifier) \
    F(networkErrorQuark, webkit_network_error_quark) \
    F(policyErrorQuark, webkit_policy_error_quark) \
    F(javascriptErrorQuark, webkit_javascript_error_quark) \
    F(valueIsString, jsc_value_is_string) \
    F(valueIsNull, jsc_value_is_null) \
    F(valueIsUndefined, jsc_value_is_undefined) \
    F(valueToString, jsc_value_to_string)

// The WebKit functions, found in the library when the first page is shown. WebKit and the hundred
// libraries it brings would otherwise be mapped and relocated at every start, which alone takes
// longer than opening the window; most runs show no page at all. Only the engine's sources include
// this header, and they call WebKit through it alone (the library is not linked, so a direct call
// would not link either).
struct WebKitLibrary {
    // The loaded functions; nullptr (with a warning, once) when the library cannot be loaded.
    static const WebKitLibrary* get();

#define KSMM_WEBKIT_FIELD(field, symbol) decltype(&symbol) field;
    KSMM_WEBKIT_FUNCTIONS(KSMM_WEBKIT_FIELD)
#undef KSMM_WEBKIT_FIELD
};

// The loaded functions, for the engine's own code, which only runs once they have loaded.
inline const WebKitLibrary& webkit()
{
    return *WebKitLibrary::get();
}
