#pragma once

#include "platform/web/JSValue.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The script text that carries exported objects into a WebKit page and the messages that come
// back.
//
// The message handler lives in an isolated script world of its own, which the page's scripts
// cannot reach, and only the top-level document runs a script in that world (installed at the
// start of every top-level document): frames inside the page have no way to post to the app.
// That script relays two things:
//  - calls of exported objects: exporting an object defines window[name] in the page, whose
//    methods dispatch an event on the top document carrying the call (token, object, method,
//    each argument's kind and string conversion) as JSON; a frame of another origin cannot
//    dispatch events there;
//  - the top document's own navigations, announced before WebKit asks whether they may start,
//    so the engine can tell them from the navigations of frames inside the page;
//  - the new windows the top document asks for (its links and forms aimed at another window), so
//    that a frame's new window is not taken for the page's.
// Names are inserted as JSON string literals, so no name can change the script.
namespace WebKitBridgeScripts {

inline constexpr const char* messageHandlerName = "ksmmBridge";
inline constexpr const char* scriptWorldName = "ksmm-bridge";
// The event that carries a call from the page to the relay.
inline constexpr const char* callEventName = "ksmmbridgecall";

// The user script of the isolated world (top-level documents only).
std::string documentStartScript();
// Defines window[name] with the methods, posting calls under the document's token (run in the
// page's own world).
std::string exportScript(const std::string& token, const std::string& name, const std::vector<std::string>& methods);

struct PageCall {
    std::string token;
    std::string objectName;
    std::string method;
    std::vector<JSValue> arguments;
};
// The top document is about to navigate to `url` (as WebKit writes addresses).
struct MainFrameNavigation {
    std::string url;
};
// The top document is about to open a new window at `url`.
struct PageNewWindow {
    std::string url;
};
using Message = std::variant<PageCall, MainFrameNavigation, PageNewWindow>;

// Reads a message of the relay; none when it is not one the relay makes.
std::optional<Message> parseMessage(const std::string& message);
// Reads the JSON of one call; none when it is not one an exported method makes.
std::optional<PageCall> parsePageCall(const std::string& call);

} // namespace WebKitBridgeScripts
