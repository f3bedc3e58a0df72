#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gio/gio.h>

#include "platform/foundation/JSON.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HTTPResult.h"
#include "platform/net/MultipartBody.h"

class MultipartFormData;
typedef struct _SoupSession SoupSession;
typedef struct _SoupMessage SoupMessage;
typedef struct _GUri GUri;

// The HTTP client the app's requests stand on, over one libsoup session on the main context.
//
// URLs are used as given (a caller may already have put a query on one). Only the form's own
// headers are added. The HTTP status never decides the outcome: a reply whose body decodes is a
// success whatever its status. Nothing is retried.
//
// Call it on the main thread. Every request ends in exactly one completion, always later on the
// main queue (never inside the call that started it): with the decoded body, or with a failure
// for an invalid URL, a transport error or time-out, a body that is not JSON, a form that cannot be
// encoded, or the client's teardown (Cancelled) when it is destroyed with requests in flight.
class HTTPClient {
public:
    using JSONCompletion = std::function<void(const HTTPResult<JSON>&)>;
    using DataCompletion = std::function<void(const HTTPResult<std::vector<std::uint8_t>>&)>;

    struct Options {
        // Seconds without progress before a request fails with TimedOut (the platform's 60).
        unsigned timeoutSeconds = 60;
        unsigned maxConnectionsPerHost = 6;
        // Where large multipart forms are written; empty = the system's temporary folder.
        std::string temporaryDirectory;
        // The largest reply body taken (JSON replies and pictures alike); a larger one fails with
        // TooLarge as soon as it is known to be larger, without reading the rest.
        std::size_t maximumBodyBytes = 32 * 1024 * 1024;
    };

    static std::shared_ptr<HTTPClient> create(Options options);
    static std::shared_ptr<HTTPClient> create() { return create(Options {}); }
    // The app-wide client, made on first use.
    static const std::shared_ptr<HTTPClient>& shared();
    // Whether the client sends requests to `url` (any other fails at once as an invalid URL): an
    // http or https address (any case) with a host, read by the platform's strict parser and by
    // the HTTP library alike, so a host whose escapes decode to a NUL or to bytes that are not
    // UTF-8 is none.
    static bool canSendTo(const std::string& url);

    ~HTTPClient();
    HTTPClient(const HTTPClient&) = delete;
    HTTPClient& operator=(const HTTPClient&) = delete;

    // GET with the parameters form-encoded into the URL's query; the body decoded as JSON
    // (top-level fragments allowed).
    void get(const std::string& url, const FormParameters& parameters, JSONCompletion completion);
    // POST with an application/x-www-form-urlencoded body; the reply decoded as for get().
    void post(const std::string& url, const FormParameters& parameters, JSONCompletion completion);
    // POST of a multipart form; forms of memoryThreshold bytes or more go through a temporary file.
    void upload(const std::string& url, const MultipartFormData& form, JSONCompletion completion,
        std::size_t memoryThreshold = MultipartBody::defaultMemoryThreshold);
    // GET of the raw body (pictures).
    void getData(const std::string& url, DataCompletion completion);

    std::size_t requestsInFlight() const;

private:
    struct Request;
    struct Reply;
    struct Registry;

    explicit HTTPClient(Options options);
    // The address read as the client sends to it (canSendTo), or none.
    static GUri* sendableURI(const std::string& url);
    SoupMessage* makeMessage(const char* method, const std::string& url);
    void send(SoupMessage* message, std::function<void(const Reply&)> deliver);
    static void readMore(Request* request);
    static void finish(Request* request, std::optional<HTTPError> error);
    static void failLater(std::function<void(const Reply&)> deliver, HTTPError error);
    static std::function<void(const Reply&)> decodingJSON(JSONCompletion completion);
    static void onMessageSent(GObject* session, GAsyncResult* result, gpointer request);
    static void onBodyRead(GObject* stream, GAsyncResult* result, gpointer request);

    Options options_;
    SoupSession* session_ = nullptr;
    std::shared_ptr<Registry> inFlight_;
};
