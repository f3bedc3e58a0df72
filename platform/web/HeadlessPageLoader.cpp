#include "platform/web/HeadlessPageLoader.h"

#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/HTTPCookieStorage.h"

#include <libsoup/soup.h>

struct HeadlessPageLoader::Fetch {
    Fetch(Completion done, URL address)
        : completion(std::move(done))
        , url(std::move(address))
    {
    }

    Completion completion;
    URL url;
    GCancellable* cancellable = g_cancellable_new();
    SoupMessage* message = nullptr;
    bool cancelled = false;

    ~Fetch()
    {
        g_object_unref(cancellable);
        if (message)
            g_object_unref(message);
    }
};

namespace {

Error fetchError(const GError* error)
{
    const bool timedOut = error->domain == G_IO_ERROR && error->code == G_IO_ERROR_TIMED_OUT;
    return Error("NSURLErrorDomain", timedOut ? -1001 : -1004,
        JSON::object({{Error::localizedDescriptionKey, timedOut ? "timed out" : "could not connect to the server"}}));
}

std::optional<URL> redirectTarget(const URL& base, SoupMessage* message)
{
    const unsigned status = soup_message_get_status(message);
    if (status < 300 || status >= 400)
        return std::nullopt;
    const char* location = soup_message_headers_get_one(soup_message_get_response_headers(message), "Location");
    if (!location)
        return std::nullopt;
    gchar* resolved = g_uri_resolve_relative(base.absoluteString().c_str(), location, G_URI_FLAGS_ENCODED, nullptr);
    if (!resolved)
        return std::nullopt;
    auto url = URL::fromString(resolved);
    g_free(resolved);
    return url;
}

} // namespace

HeadlessPageLoader::HeadlessPageLoader()
    : session_(soup_session_new())
{
}

HeadlessPageLoader::~HeadlessPageLoader()
{
    cancel();
    g_object_unref(session_);
}

void HeadlessPageLoader::cancel()
{
    if (!current_)
        return;
    current_->cancelled = true;
    g_cancellable_cancel(current_->cancellable);
    current_.reset();
}

void HeadlessPageLoader::load(const URL& url, double timeoutSeconds, Completion completion)
{
    cancel();
    auto fetch = std::make_shared<Fetch>(std::move(completion), url);
    fetch->message = soup_message_new("GET", url.absoluteString().c_str());
    if (!fetch->message) {
        const Reply reply {.error = Error("NSURLErrorDomain", -1000, JSON::object({{Error::localizedDescriptionKey, "bad URL"}}))};
        fetch->completion(reply);
        return;
    }
    soup_message_add_flags(fetch->message, SOUP_MESSAGE_NO_REDIRECT);
    const auto cookies = HTTPCookieStorage::shared().cookies(url);
    if (!cookies.empty())
        soup_message_headers_replace(soup_message_get_request_headers(fetch->message), "Cookie",
            HTTPCookie::requestHeaderValue(cookies).c_str());
    g_object_set(session_, "timeout", static_cast<guint>(timeoutSeconds), nullptr);
    current_ = fetch;

    // The heap copy keeps the fetch alive until libsoup calls back, cancelled or not.
    RunLoop::beginAwaitedWork();
    soup_session_send_and_read_async(session_, fetch->message, G_PRIORITY_DEFAULT, fetch->cancellable,
        [](GObject* session, GAsyncResult* result, gpointer data) {
            std::unique_ptr<std::shared_ptr<Fetch>> held(static_cast<std::shared_ptr<Fetch>*>(data));
            const auto& fetchState = **held;
            GError* error = nullptr;
            GBytes* body = soup_session_send_and_read_finish(SOUP_SESSION(session), result, &error);
            RunLoop::endAwaitedWork();
            Reply reply;
            if (body) {
                gsize size = 0;
                const auto* bytes = static_cast<const char*>(g_bytes_get_data(body, &size));
                reply.body.assign(bytes ? bytes : "", size);
                reply.status = static_cast<int>(soup_message_get_status(fetchState.message));
                reply.redirect = redirectTarget(fetchState.url, fetchState.message);
                g_bytes_unref(body);
            } else {
                reply.error = fetchError(error);
            }
            if (error)
                g_error_free(error);
            if (!fetchState.cancelled)
                fetchState.completion(reply);
        },
        new std::shared_ptr<Fetch>(fetch));
}
