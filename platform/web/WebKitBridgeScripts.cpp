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
  if (!handler) return;
  function describe(value) {
    var type = value === null ? "null" : typeof value;
    var text = "";
    try { text = String(value); } catch (e) {}
    return { type: type, text: text, number: type === "number" && isFinite(value) ? value : null };
  }
  Object.defineProperty(window, "__ksmmBridgePost", {
    value: function (token, object, method, args) {
      var list = [];
      for (var i = 0; i < args.length; i++) list.push(describe(args[i]));
      handler.postMessage(JSON.stringify({ token: token, object: object, method: method, arguments: list }));
    }
  });
})();)JS";
}

std::string exportScript(const std::string& token, const std::string& name, const std::vector<std::string>& methods)
{
    std::string methodList;
    for (const auto& method : methods)
        methodList += (methodList.empty() ? "" : ",") + literal(method);
    return "(function () {\n"
           "  var post = window.__ksmmBridgePost;\n"
           "  if (!post) return;\n"
           "  var token = " + literal(token) + ", name = " + literal(name) + ", object = {};\n"
           "  [" + methodList + "].forEach(function (method) {\n"
           "    object[method] = function () { post(token, name, method, arguments); };\n"
           "  });\n"
           "  window[name] = object;\n"
           "})();";
}

std::optional<PageCall> parsePageCall(const std::string& message)
{
    const auto json = JSON::parse(message);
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
