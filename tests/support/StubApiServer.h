#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <libsoup/soup.h>

#include "tests/support/EventWait.h"
#include "tests/support/RecordedRequest.h"
#include "tests/support/StubReply.h"

// A stand-in of the API service for tests: a real HTTP server on 127.0.0.1 (a free port picked
// by the system) on the test's main context, so client and server both run while the test pumps
// the loop (RunLoop::runUntil). Replies are chosen per path (the query does not take part); a
// path with no route gets the default reply, HTTP 404 with a failure envelope, unless the test
// sets another. Every request is recorded before it is answered, dropped ones included.
class StubApiServer {
public:
    using Handler = std::function<StubReply(const RecordedRequest&)>;

    StubApiServer();
    ~StubApiServer();
    StubApiServer(const StubApiServer&) = delete;
    StubApiServer& operator=(const StubApiServer&) = delete;

    // "http://127.0.0.1:PORT", without a trailing slash.
    const std::string& baseURL() const;
    // baseURL() + path (path starts with '/', may carry a query).
    std::string url(std::string_view path) const;
    unsigned port() const;

    void route(const std::string& path, StubReply reply);
    void route(const std::string& path, Handler handler);
    void setDefaultReply(StubReply reply);

    const std::vector<RecordedRequest>& requests() const;
    std::vector<RecordedRequest> requestsTo(std::string_view path) const;
    void clearRequests();
    // Pumps the main loop until `count` requests have arrived in all; false on time-out.
    bool waitForRequests(std::size_t count, double timeoutSeconds = eventWaitSeconds) const;

private:
    struct State;
    static void onRequest(SoupServer* server, SoupServerMessage* message, const char* path, GHashTable* query,
        gpointer state);

    std::shared_ptr<State> state_;
};
