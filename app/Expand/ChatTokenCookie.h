#pragma once

#include <string>

#include "platform/foundation/HTTPCookie.h"

// The cookie that carries the login token to the chat host, so the order chat page knows the user
// before it loads. Never instantiated.
class ChatTokenCookie {
public:
    ChatTokenCookie() = delete;

    static constexpr const char* cookieName = "tokenapp";

    // Stores the token's cookie in the shared cookie storage, replacing an earlier one: name, value,
    // the chat host alone (the host of the chatBaseURL setting) and path "/". It lasts for the run
    // of the process and goes only over TLS when that host is reached over TLS. The chat page's own
    // scripts read it, so it is not hidden from them.
    static void setCookieToken(const std::string& token);

    // The session's token changed: a token cookie stored earlier follows it (a logout, an empty
    // token, removes it), so no page keeps the old token. Without a stored cookie nothing happens.
    static void tokenDidChange(const std::string& token);

    // The cookie setCookieToken stores; no domain (and so never stored) when the chat host's base
    // is not a web address.
    static HTTPCookie cookieFor(const std::string& token);
};
