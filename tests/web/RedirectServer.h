#pragma once

#include <libsoup/soup.h>

#include <string>

// A server on 127.0.0.1 that answers every request with a 302 to one address (the stub API
// server sends no Location headers).
class RedirectServer {
public:
    explicit RedirectServer(std::string target)
        : target_(std::move(target))
        , server_(soup_server_new(nullptr, nullptr))
    {
        soup_server_add_handler(server_, nullptr,
            [](SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer self) {
                soup_server_message_set_redirect(message, 302, static_cast<RedirectServer*>(self)->target_.c_str());
            },
            this, nullptr);
        soup_server_listen_local(server_, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, nullptr);
        GSList* uris = soup_server_get_uris(server_);
        url_ = "http://127.0.0.1:" + std::to_string(g_uri_get_port(static_cast<GUri*>(uris->data))) + "/go";
        g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    }
    ~RedirectServer() { g_object_unref(server_); }
    RedirectServer(const RedirectServer&) = delete;
    RedirectServer& operator=(const RedirectServer&) = delete;

    const std::string& url() const { return url_; }

private:
    std::string target_;
    SoupServer* server_;
    std::string url_;
};
