#pragma once

#include <string>

// Why a request produced no usable reply. The message is for logs and never carries the URL,
// since request URLs may hold a session token.
struct HTTPError {
    enum class Kind {
        InvalidURL,   // the address could not be parsed as an http or https URL
        Transport,    // refused, reset, dropped, unresolvable host
        TimedOut,     // no progress within the client's time-out
        Cancelled,    // the client was torn down before the reply arrived
        NotJSON,      // a reply arrived but its body is not JSON
        FormEncoding, // a multipart form could not be encoded; nothing was sent
        TooLarge,     // the reply's body is larger than the client takes (Options::maximumBodyBytes)
    };

    Kind kind = Kind::Transport;
    std::string message;
};
