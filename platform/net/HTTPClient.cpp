#include "platform/net/HTTPClient.h"

#include <libsoup/soup.h>
#include <string_view>
#include <unordered_set>

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/URL.h"
#include "platform/net/MultipartFormData.h"

// What the transport produced for one request, handed to the main queue for decoding.
struct HTTPClient::Reply {
    GBytesPtr body;
    int statusCode = 0;
    std::optional<HTTPError> error;
};

// The cancellables of the requests in flight, so the client's teardown can end them all.
struct HTTPClient::Registry {
    std::unordered_set<GCancellable*> cancellables;
};

// One request in flight; owned by the libsoup callbacks, the last of which deletes it.
struct HTTPClient::Request {
    GObjectPtr<SoupMessage> message;
    GObjectPtr<GCancellable> cancellable;
    std::function<void(const Reply&)> deliver;
    std::weak_ptr<Registry> registry;
    std::size_t maximumBodyBytes = 0;
    GObjectPtr<GInputStream> stream;
    GByteArray* body = nullptr;
    int statusCode = 0;
};

namespace {

HTTPError errorFrom(const GError* error)
{
    auto kind = HTTPError::Kind::Transport;
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
        kind = HTTPError::Kind::Cancelled;
    else if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT))
        kind = HTTPError::Kind::TimedOut;
    return { kind, error->message };
}

HTTPError tooLargeError(std::size_t limit)
{
    return { HTTPError::Kind::TooLarge, "the reply is larger than " + std::to_string(limit) + " bytes" };
}

constexpr gsize readChunkBytes = 64 * 1024;

HTTPError invalidURLError()
{
    return { HTTPError::Kind::InvalidURL, "not an http or https URL" };
}

std::string_view bytesView(GBytes* bytes)
{
    if (!bytes)
        return {};
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    return { data, size };
}

} // namespace

std::shared_ptr<HTTPClient> HTTPClient::create(Options options)
{
    return std::shared_ptr<HTTPClient>(new HTTPClient(std::move(options)));
}

const std::shared_ptr<HTTPClient>& HTTPClient::shared()
{
    // Never destroyed: tearing the session down while the process exits would gain nothing.
    static const auto* client = new std::shared_ptr<HTTPClient>(create());
    return *client;
}

HTTPClient::HTTPClient(Options options)
    : options_(std::move(options))
    , session_(soup_session_new_with_options("timeout", options_.timeoutSeconds, "max-conns-per-host",
          options_.maxConnectionsPerHost, nullptr))
    , inFlight_(std::make_shared<Registry>())
{
    if (options_.temporaryDirectory.empty())
        options_.temporaryDirectory = g_get_tmp_dir();
}

HTTPClient::~HTTPClient()
{
    // Each cancelled request still reaches its callback, which reports Cancelled on the main queue.
    std::vector<GObjectPtr<GCancellable>> pending;
    for (GCancellable* cancellable : inFlight_->cancellables)
        pending.emplace_back(G_CANCELLABLE(g_object_ref(cancellable)));
    for (auto& cancellable : pending)
        g_cancellable_cancel(cancellable.get());
    soup_session_abort(session_);
    g_object_unref(session_);
}

std::size_t HTTPClient::requestsInFlight() const
{
    return inFlight_->cancellables.size();
}

void HTTPClient::get(const std::string& url, const FormParameters& parameters, JSONCompletion completion)
{
    auto deliver = decodingJSON(std::move(completion));
    std::string urlWithQuery = FormEncoding::appendQuery(url, FormEncoding::encode(parameters));
    SoupMessage* message = makeMessage(SOUP_METHOD_GET, urlWithQuery);
    if (!message)
        return failLater(std::move(deliver), invalidURLError());
    send(message, std::move(deliver));
}

void HTTPClient::post(const std::string& url, const FormParameters& parameters, JSONCompletion completion)
{
    auto deliver = decodingJSON(std::move(completion));
    SoupMessage* message = makeMessage(SOUP_METHOD_POST, url);
    if (!message)
        return failLater(std::move(deliver), invalidURLError());
    std::string form = FormEncoding::encode(parameters);
    GBytesPtr body(g_bytes_new(form.data(), form.size()));
    soup_message_set_request_body_from_bytes(message, "application/x-www-form-urlencoded", body.get());
    send(message, std::move(deliver));
}

void HTTPClient::upload(const std::string& url, const MultipartFormData& form, JSONCompletion completion,
    std::size_t memoryThreshold)
{
    auto deliver = decodingJSON(std::move(completion));
    SoupMessage* message = makeMessage(SOUP_METHOD_POST, url);
    if (!message)
        return failLater(std::move(deliver), invalidURLError());
    std::string encodingError;
    GBytesPtr body = MultipartBody::encode(form, memoryThreshold, options_.temporaryDirectory, encodingError);
    if (!body) {
        g_object_unref(message);
        return failLater(std::move(deliver), { HTTPError::Kind::FormEncoding, encodingError });
    }
    soup_message_set_request_body_from_bytes(message, form.contentType().c_str(), body.get());
    send(message, std::move(deliver));
}

void HTTPClient::getData(const std::string& url, DataCompletion completion)
{
    auto deliver = [completion = std::move(completion)](const Reply& reply) {
        if (reply.error)
            return completion(HTTPResult<std::vector<std::uint8_t>>::failure(*reply.error, reply.statusCode));
        std::string_view body = bytesView(reply.body.get());
        completion(HTTPResult<std::vector<std::uint8_t>>::success(
            std::vector<std::uint8_t>(body.begin(), body.end()), reply.statusCode));
    };
    SoupMessage* message = makeMessage(SOUP_METHOD_GET, url);
    if (!message)
        return failLater(std::move(deliver), invalidURLError());
    send(message, std::move(deliver));
}

GUri* HTTPClient::sendableURI(const std::string& url)
{
    // The platform's strict reading decides what is a URL (a space or a non-ASCII character is not
    // one); libsoup alone would send some of those.
    const auto parsed = URL::fromString(url);
    if (!parsed || parsed->host().empty())
        return nullptr;
    const char* scheme = parsed->scheme().c_str();
    if (g_ascii_strcasecmp(scheme, "http") != 0 && g_ascii_strcasecmp(scheme, "https") != 0)
        return nullptr;
    // libsoup's own reading, which decodes the host's escapes and refuses what does not decode to
    // a host name.
    GUri* uri = g_uri_parse(url.c_str(), static_cast<GUriFlags>(SOUP_HTTP_URI_FLAGS), nullptr);
    if (uri && (!g_uri_get_host(uri) || !*g_uri_get_host(uri))) {
        g_uri_unref(uri);
        return nullptr;
    }
    return uri;
}

bool HTTPClient::canSendTo(const std::string& url)
{
    GUri* uri = sendableURI(url);
    if (uri)
        g_uri_unref(uri);
    return uri != nullptr;
}

SoupMessage* HTTPClient::makeMessage(const char* method, const std::string& url)
{
    GUri* uri = sendableURI(url);
    if (!uri)
        return nullptr;
    SoupMessage* message = soup_message_new_from_uri(method, uri);
    g_uri_unref(uri);
    return message;
}

std::function<void(const HTTPClient::Reply&)> HTTPClient::decodingJSON(JSONCompletion completion)
{
    return [completion = std::move(completion)](const Reply& reply) {
        if (reply.error)
            return completion(HTTPResult<JSON>::failure(*reply.error, reply.statusCode));
        std::optional<JSON> value = JSON::parse(bytesView(reply.body.get()));
        if (!value)
            return completion(HTTPResult<JSON>::failure({ HTTPError::Kind::NotJSON, "the reply is not JSON" },
                reply.statusCode));
        completion(HTTPResult<JSON>::success(std::move(*value), reply.statusCode));
    };
}

void HTTPClient::failLater(std::function<void(const Reply&)> deliver, HTTPError error)
{
    auto reply = std::make_shared<Reply>();
    reply->error = std::move(error);
    DispatchQueue::main().async([deliver = std::move(deliver), reply] { deliver(*reply); });
}

void HTTPClient::send(SoupMessage* message, std::function<void(const Reply&)> deliver)
{
    auto* request = new Request { GObjectPtr<SoupMessage>(message), GObjectPtr<GCancellable>(g_cancellable_new()),
        std::move(deliver), inFlight_, options_.maximumBodyBytes, {}, g_byte_array_new(), 0 };
    inFlight_->cancellables.insert(request->cancellable.get());
    RunLoop::beginAwaitedWork();
    soup_session_send_async(session_, message, G_PRIORITY_DEFAULT, request->cancellable.get(), &HTTPClient::onMessageSent,
        request);
}

void HTTPClient::onMessageSent(GObject* session, GAsyncResult* result, gpointer data)
{
    auto* request = static_cast<Request*>(data);
    GError* error = nullptr;
    request->stream.reset(soup_session_send_finish(SOUP_SESSION(session), result, &error));
    if (error) {
        HTTPError failure = errorFrom(error);
        g_error_free(error);
        return finish(request, std::move(failure));
    }
    request->statusCode = static_cast<int>(soup_message_get_status(request->message.get()));
    // A declared length over the limit fails before anything is read.
    const goffset declared = soup_message_headers_get_content_length(soup_message_get_response_headers(request->message.get()));
    if (declared > 0 && static_cast<std::size_t>(declared) > request->maximumBodyBytes)
        return finish(request, tooLargeError(request->maximumBodyBytes));
    readMore(request);
}

void HTTPClient::readMore(Request* request)
{
    g_input_stream_read_bytes_async(request->stream.get(), readChunkBytes, G_PRIORITY_DEFAULT, request->cancellable.get(),
        &HTTPClient::onBodyRead, request);
}

void HTTPClient::onBodyRead(GObject* stream, GAsyncResult* result, gpointer data)
{
    auto* request = static_cast<Request*>(data);
    GError* error = nullptr;
    GBytesPtr chunk(g_input_stream_read_bytes_finish(G_INPUT_STREAM(stream), result, &error));
    if (error) {
        HTTPError failure = errorFrom(error);
        g_error_free(error);
        return finish(request, std::move(failure));
    }
    gsize size = 0;
    const auto* bytes = static_cast<const guint8*>(g_bytes_get_data(chunk.get(), &size));
    if (size == 0)
        return finish(request, std::nullopt);
    if (request->body->len + size > request->maximumBodyBytes)
        return finish(request, tooLargeError(request->maximumBodyBytes));
    g_byte_array_append(request->body, bytes, static_cast<guint>(size));
    readMore(request);
}

void HTTPClient::finish(Request* finished, std::optional<HTTPError> error)
{
    std::unique_ptr<Request> request(finished);
    RunLoop::endAwaitedWork();
    if (auto registry = request->registry.lock())
        registry->cancellables.erase(request->cancellable.get());
    // Closed without reading what is left (a reply too large is dropped with its connection).
    if (GInputStream* stream = request->stream.release())
        g_input_stream_close_async(stream, G_PRIORITY_DEFAULT, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer) {
                g_input_stream_close_finish(G_INPUT_STREAM(source), result, nullptr);
                g_object_unref(source);
            },
            nullptr);

    auto reply = std::make_shared<Reply>();
    reply->body.reset(g_byte_array_free_to_bytes(request->body));
    request->body = nullptr;
    reply->error = std::move(error);
    if (!reply->error)
        reply->statusCode = request->statusCode;
    // Hop once more so that a completion never runs inside the client's destructor or its caller.
    DispatchQueue::main().async([deliver = std::move(request->deliver), reply] { deliver(*reply); });
}
