#include "tests/support/StubApiServer.h"

#include <stdexcept>
#include <unordered_map>

#include <libsoup/soup.h>

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/dispatch/RunLoop.h"
#include "tests/support/CanonicalReplies.h"

struct StubApiServer::State {
    SoupServer* server = nullptr;
    std::string baseURL;
    unsigned port = 0;
    std::unordered_map<std::string, Handler> routes;
    Handler defaultHandler;
    std::vector<RecordedRequest> requests;
    std::weak_ptr<State> weakSelf;

    ~State()
    {
        if (server) {
            soup_server_disconnect(server);
            g_object_unref(server);
        }
    }
};

namespace {

// A reply held back by a delay; keeps the message alive and notices when its client went away.
class HeldReply {
public:
    explicit HeldReply(SoupServerMessage* message)
        : message_(SOUP_SERVER_MESSAGE(g_object_ref(message)))
    {
        finishedHandler_ = g_signal_connect_swapped(message_, "finished", G_CALLBACK(markGone), this);
        disconnectedHandler_ = g_signal_connect_swapped(message_, "disconnected", G_CALLBACK(markGone), this);
    }
    ~HeldReply()
    {
        g_signal_handler_disconnect(message_, finishedHandler_);
        g_signal_handler_disconnect(message_, disconnectedHandler_);
        g_object_unref(message_);
    }
    HeldReply(const HeldReply&) = delete;
    HeldReply& operator=(const HeldReply&) = delete;

    SoupServerMessage* message() const { return message_; }
    bool gone() const { return gone_; }

private:
    static void markGone(HeldReply* self) { self->gone_ = true; }

    SoupServerMessage* message_;
    unsigned long finishedHandler_ = 0;
    unsigned long disconnectedHandler_ = 0;
    bool gone_ = false;
};

void answer(SoupServerMessage* message, const StubReply& reply)
{
    if (reply.dropConnection) {
        GIOStream* connection = soup_server_message_steal_connection(message);
        if (connection) {
            g_io_stream_close(connection, nullptr, nullptr);
            g_object_unref(connection);
        }
        return;
    }
    soup_server_message_set_status(message, static_cast<guint>(reply.status), nullptr);
    SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
    for (const auto& [name, value] : reply.headers)
        soup_message_headers_append(headers, name.c_str(), value.c_str());
    if (reply.bodyNeverEnds) {
        // The server waits for more of a chunked body that is never completed.
        soup_message_headers_set_encoding(headers, SOUP_ENCODING_CHUNKED);
        soup_message_headers_set_content_type(headers, reply.contentType.c_str(), nullptr);
        soup_message_body_append(soup_server_message_get_response_body(message), SOUP_MEMORY_COPY, reply.body.data(),
            reply.body.size());
        return;
    }
    soup_server_message_set_response(message, reply.contentType.c_str(), SOUP_MEMORY_COPY, reply.body.data(),
        reply.body.size());
}

} // namespace

void StubApiServer::onRequest(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer data)
{
    auto* state = static_cast<State*>(data);
    RecordedRequest request = RecordedRequest::from(message);
    auto route = state->routes.find(request.path);
    const auto& handler = route != state->routes.end() ? route->second : state->defaultHandler;
    StubReply reply = handler(request);
    state->requests.push_back(std::move(request));
    if (reply.delaySeconds <= 0)
        return answer(message, reply);

    soup_server_message_pause(message);
    // Under a manual clock the held reply goes out only when the test advances time, so the
    // client's exchange stops counting as work the run loop waits for until then; otherwise
    // advance() would first wait for a reply that needs the advance to arrive.
    const bool heldOnManualClock = ManualClock::isCurrent();
    if (heldOnManualClock)
        RunLoop::endAwaitedWork();
    auto held = std::make_shared<HeldReply>(message);
    DispatchQueue::main().asyncAfter(reply.delaySeconds, [held, reply, heldOnManualClock, weakState = state->weakSelf] {
        if (held->gone() || weakState.expired())
            return;
        if (heldOnManualClock)
            RunLoop::beginAwaitedWork();
        answer(held->message(), reply);
        soup_server_message_unpause(held->message());
    });
}

StubApiServer::StubApiServer()
    : state_(std::make_shared<State>())
{
    state_->weakSelf = state_;
    state_->defaultHandler = [](const RecordedRequest&) {
        return StubReply::json(CanonicalReplies::failureEnvelope(404, "no stub route"), 404);
    };
    state_->server = soup_server_new(nullptr, nullptr);
    soup_server_add_handler(state_->server, nullptr, &StubApiServer::onRequest, state_.get(), nullptr);
    GError* error = nullptr;
    if (!soup_server_listen_local(state_->server, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, &error)) {
        std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error("the stub API server cannot listen: " + message);
    }
    GSList* uris = soup_server_get_uris(state_->server);
    state_->port = static_cast<unsigned>(g_uri_get_port(static_cast<GUri*>(uris->data)));
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    state_->baseURL = "http://127.0.0.1:" + std::to_string(state_->port);
}

StubApiServer::~StubApiServer() = default;

const std::string& StubApiServer::baseURL() const
{
    return state_->baseURL;
}

std::string StubApiServer::url(std::string_view path) const
{
    return state_->baseURL + std::string(path);
}

unsigned StubApiServer::port() const
{
    return state_->port;
}

void StubApiServer::route(const std::string& path, StubReply reply)
{
    state_->routes[path] = [reply = std::move(reply)](const RecordedRequest&) { return reply; };
}

void StubApiServer::route(const std::string& path, Handler handler)
{
    state_->routes[path] = std::move(handler);
}

void StubApiServer::setDefaultReply(StubReply reply)
{
    state_->defaultHandler = [reply = std::move(reply)](const RecordedRequest&) { return reply; };
}

const std::vector<RecordedRequest>& StubApiServer::requests() const
{
    return state_->requests;
}

std::vector<RecordedRequest> StubApiServer::requestsTo(std::string_view path) const
{
    std::vector<RecordedRequest> matching;
    for (const auto& request : state_->requests) {
        if (request.path == path)
            matching.push_back(request);
    }
    return matching;
}

void StubApiServer::clearRequests()
{
    state_->requests.clear();
}

bool StubApiServer::waitForRequests(std::size_t count, double timeoutSeconds) const
{
    return RunLoop::runUntil([this, count] { return state_->requests.size() >= count; }, timeoutSeconds);
}
