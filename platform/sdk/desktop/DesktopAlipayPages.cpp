#include "platform/sdk/desktop/DesktopAlipayPages.h"

#include <libsoup/soup.h>

#include "platform/foundation/URL.h"
#include "platform/net/HTTPClient.h"

namespace {

constexpr const char* startAppHost = "platformapi";
constexpr const char* startAppPath = "/startapp";

// The site of a web address as a person reads it: its host, and its port when it names one. The
// whole address (long, percent-encoded, its query the service's business) says nothing more to
// the user and does not fit a dialog's line.
std::string siteOf(const std::string& address)
{
    const auto url = URL::fromString(address);
    if (!url)
        return address;
    return url->port() ? url->host() + ":" + std::to_string(*url->port()) : url->host();
}

// `reference` resolved against `base`; none when it does not resolve.
std::optional<std::string> resolved(const std::string& base, const std::string& reference)
{
    GError* error = nullptr;
    gchar* absolute = g_uri_resolve_relative(base.c_str(), reference.c_str(), G_URI_FLAGS_NONE, &error);
    if (!absolute) {
        g_clear_error(&error);
        return std::nullopt;
    }
    std::string text(absolute);
    g_free(absolute);
    return text;
}

} // namespace

// One load in flight; owns its message and keeps the container alive until the answer.
struct DesktopAlipayPages::Visit {
    std::shared_ptr<DesktopAlipayPages> pages;
    std::string page;
    int redirectsLeft = 0;
    SoupMessage* message = nullptr;

    ~Visit()
    {
        if (message)
            g_object_unref(message);
    }
};

DesktopAlipayPages::DesktopAlipayPages(std::shared_ptr<DesktopPrompt> prompt, OpenURLInApp openURLInApp)
    : prompt_(std::move(prompt))
    , openURLInApp_(std::move(openURLInApp))
    , session_(soup_session_new())
{
}

DesktopAlipayPages::~DesktopAlipayPages()
{
    g_object_unref(session_);
}

std::optional<std::string> DesktopAlipayPages::pageOf(const std::string& link)
{
    const auto url = URL::fromString(link);
    if (!url || url->scheme() != scheme || url->host() != startAppHost || url->percentEncodedPath() != startAppPath)
        return std::nullopt;
    const auto page = url->queryValue("url");
    if (!page || !HTTPClient::canSendTo(*page))
        return std::nullopt;
    return page;
}

void DesktopAlipayPages::open(const std::string& link)
{
    const auto page = pageOf(link);
    if (!page)
        return;
    prompt_->askApproval("支付宝", "在支付宝中打开 " + siteOf(*page) + " 的页面并完成认证？",
        [self = shared_from_this(), page = *page](bool approved) {
            if (approved)
                self->load(page, maximumRedirects);
        });
}

void DesktopAlipayPages::load(const std::string& page, int redirectsLeft)
{
    SoupMessage* message = soup_message_new("GET", page.c_str());
    if (!message)
        return;
    // Redirects are the container's to follow: one to the app's return address leaves the web.
    soup_message_add_flags(message, SOUP_MESSAGE_NO_REDIRECT);
    auto* visit = new Visit { shared_from_this(), page, redirectsLeft, message };
    // Only the status and the Location header decide where the page sends the user: its body is
    // never read, so a page of any size (or one that never ends) costs nothing.
    soup_session_send_async(
        session_, message, G_PRIORITY_DEFAULT, nullptr,
        +[](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<Visit> finished(static_cast<Visit*>(data));
            GError* error = nullptr;
            GInputStream* body = soup_session_send_finish(SOUP_SESSION(source), result, &error);
            if (body)
                g_input_stream_close_async(body, G_PRIORITY_DEFAULT, nullptr,
                    +[](GObject* stream, GAsyncResult* closed, gpointer) {
                        g_input_stream_close_finish(G_INPUT_STREAM(stream), closed, nullptr);
                        g_object_unref(stream);
                    },
                    nullptr);
            if (error) {
                g_clear_error(&error);
                return;
            }
            std::optional<std::string> location;
            if (const char* header
                = soup_message_headers_get_one(soup_message_get_response_headers(finished->message), "Location"))
                location = header;
            finished->pages->pageDidAnswer(finished->page, static_cast<int>(soup_message_get_status(finished->message)),
                location, finished->redirectsLeft);
        },
        visit);
}

void DesktopAlipayPages::pageDidAnswer(const std::string& page, int status, const std::optional<std::string>& location,
    int redirectsLeft)
{
    if (status < 300 || status >= 400 || !location)
        return;
    const auto next = resolved(page, *location);
    if (!next)
        return;
    if (HTTPClient::canSendTo(*next)) {
        if (redirectsLeft > 0)
            load(*next, redirectsLeft - 1);
        return;
    }
    if (openURLInApp_)
        openURLInApp_(*next);
}
