#include "platform/web/WebKitBridgeScripts.h"

#include "platform/foundation/JSON.h"

#include <nlohmann/json.hpp>

namespace WebKitBridgeScripts {

namespace {

// A JSON string literal is a script string literal; ASCII-only so no line separator slips in.
std::string literal(const std::string& text)
{
    return nlohmann::json(text).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

} // namespace

std::string documentStartScript()
{
    return std::string(R"JS((function () {
  var handlers = window.webkit && window.webkit.messageHandlers;
  var handler = handlers && handlers[)JS") + literal(messageHandlerName) + R"JS(];
  if (!handler || window !== window.top) return;
  var post = handler.postMessage.bind(handler), stringify = JSON.stringify;
  document.addEventListener()JS" + literal(callEventName) + R"JS(, function (event) {
    if (typeof event.detail === "string") post(stringify({ call: event.detail }));
  }, true);
  if (window.navigation) {
    window.navigation.addEventListener("navigate", function (event) {
      post(stringify({ navigate: event.destination.url }));
    });
  }
  // New windows this document asks for: its links and forms aimed at another window, or opened
  // with a modifier key or the middle button.
  var announce = function (url) { post(stringify({ newWindow: url })); };
  var opensWindow = function (target) {
    var base = document.querySelector("base[target]");
    var name = String(target || (base && base.target) || "").toLowerCase();
    return name !== "" && name !== "_self" && name !== "_parent" && name !== "_top";
  };
  var activated = function (event) {
    var path = event.composedPath();
    for (var i = 0; i < path.length; i++) {
      var node = path[i];
      if ((node.localName === "a" || node.localName === "area") && typeof node.href === "string" && node.href) {
        if (opensWindow(node.target) || event.button === 1 || event.ctrlKey || event.metaKey || event.shiftKey)
          announce(node.href);
        return;
      }
    }
  };
  window.addEventListener("click", activated, true);
  window.addEventListener("auxclick", activated, true);
  // Read through the prototype: a form's fields named "action", "method" or "target" hide them.
  var formProperty = function (form, name) {
    return Object.getOwnPropertyDescriptor(HTMLFormElement.prototype, name).get.call(form);
  };
  window.addEventListener("submit", function (event) {
    try {
      var form = event.target;
      if (!opensWindow(formProperty(form, "target"))) return;
      var address = new URL(formProperty(form, "action"));
      if (formProperty(form, "method") !== "post") address.search = new URLSearchParams(new FormData(form)).toString();
      announce(address.href);
    } catch (e) {}
  }, true);
})();)JS";
}

std::string exportScript(const std::string& token, const std::string& name, const std::vector<std::string>& methods)
{
    std::string methodList;
    for (const auto& method : methods) {
        if (!methodList.empty())
            methodList += ',';
        methodList += literal(method);
    }
    return R"JS((function () {
  var doc = document, CallEvent = window.CustomEvent, stringify = JSON.stringify;
  var dispatch = doc.dispatchEvent.bind(doc);
  function describe(value) {
    var type = value === null ? "null" : typeof value;
    var text = "";
    try { text = String(value); } catch (e) {}
    return { type: type, text: text, number: type === "number" && isFinite(value) ? value : null };
  }
  var token = )JS" + literal(token) + ", name = " + literal(name) + ", event = " + literal(callEventName) + R"JS(, object = {};
  [)JS" + methodList + R"JS(].forEach(function (method) {
    object[method] = function () {
      var list = [];
      for (var i = 0; i < arguments.length; i++) list.push(describe(arguments[i]));
      var call = stringify({ token: token, object: name, method: method, arguments: list });
      dispatch(new CallEvent(event, { detail: call }));
    };
  });
  window[name] = object;
})();)JS";
}

std::optional<Message> parseMessage(const std::string& message)
{
    const auto json = JSON::parse(message);
    if (!json || !json->isObject())
        return std::nullopt;
    if (auto url = (*json)["navigate"].optionalString())
        return MainFrameNavigation {std::move(*url)};
    if (auto url = (*json)["newWindow"].optionalString())
        return PageNewWindow {std::move(*url)};
    if (auto call = (*json)["call"].optionalString()) {
        if (auto parsed = parsePageCall(*call))
            return std::move(*parsed);
    }
    return std::nullopt;
}

std::optional<PageCall> parsePageCall(const std::string& text)
{
    const auto json = JSON::parse(text);
    if (!json || !json->isObject())
        return std::nullopt;
    auto token = (*json)["token"].optionalString();
    auto object = (*json)["object"].optionalString();
    auto method = (*json)["method"].optionalString();
    if (!token || !object || !method || !(*json)["arguments"].isArray())
        return std::nullopt;
    PageCall call {std::move(*token), std::move(*object), std::move(*method), {}};
    for (const auto& argument : (*json)["arguments"].arrayValue())
        call.arguments.push_back(JSValue::fromDescription(argument));
    return call;
}

} // namespace WebKitBridgeScripts
