#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/JSON.h"

// What the stub API server answers to one request. Delays follow the run loop's current clock:
// with a manual clock installed, a delayed reply goes out when the test advances time past it;
// with the system clock, after that much real time.
struct StubReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    double delaySeconds = 0;
    // Close the connection without answering (the client sees a transport failure).
    bool dropConnection = false;
    // Send the status, the headers and the body as a first chunk, and never end the body: the
    // connection stays open until the server goes.
    bool bodyNeverEnds = false;
    // Further response headers, in order.
    std::vector<std::pair<std::string, std::string>> headers;

    static StubReply json(const JSON& value, int status = 200);
    static StubReply raw(std::string body, std::string contentType = "text/plain", int status = 200);
    static StubReply dropped();
    // A redirect (302) to `location`, with an empty body.
    static StubReply redirect(const std::string& location);

    StubReply withStatus(int newStatus) const;
    StubReply after(double seconds) const;
    StubReply withBodyNeverEnding() const;
};
