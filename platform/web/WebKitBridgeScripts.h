#pragma once

#include "platform/web/JSValue.h"

#include <optional>
#include <string>
#include <vector>

// The script text that carries exported objects into a WebKit page and the messages that come
// back. A user script installed at the start of every top-level document defines a hidden
// function that posts a call (token, object, method, each argument's kind and string conversion)
// as JSON to the script message handler; exporting an object defines window[name] with methods
// that call it. Names are inserted as JSON string literals, so no name can change the script.
namespace WebKitBridgeScripts {

inline constexpr const char* messageHandlerName = "ksmmBridge";

// The user script that defines the posting function.
std::string documentStartScript();
// Defines window[name] with the methods, posting calls under the document's token.
std::string exportScript(const std::string& token, const std::string& name, const std::vector<std::string>& methods);

struct PageCall {
    std::string token;
    std::string objectName;
    std::string method;
    std::vector<JSValue> arguments;
};
// Reads a posted message; none when it is not one the posting function makes.
std::optional<PageCall> parsePageCall(const std::string& message);

} // namespace WebKitBridgeScripts
