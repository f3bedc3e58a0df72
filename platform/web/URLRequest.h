#pragma once

#include "platform/foundation/URL.h"

#include <optional>
#include <string>

enum class URLRequestCachePolicy { UseProtocolCachePolicy, ReloadIgnoringLocalCacheData };

// A request for a web view: the address (none when the text was no URL), the cache policy, the
// time-out, the frame it navigates and whether the user started it. Web views only issue GETs.
class URLRequest {
public:
    static constexpr double defaultTimeoutInterval = 60;

    explicit URLRequest(std::optional<URL> url, URLRequestCachePolicy cachePolicy = URLRequestCachePolicy::UseProtocolCachePolicy,
        double timeoutInterval = defaultTimeoutInterval);
    // A request for the text when it parses as a URL; a request without a URL otherwise.
    static URLRequest withURLString(const std::string& text);
    // The same request as a navigation of a frame inside the page rather than of the page itself.
    URLRequest forSubframe() const;

    const std::optional<URL>& url() const { return url_; }
    // The address text, "" when the request has no URL.
    std::string urlString() const;
    URLRequestCachePolicy cachePolicy() const { return cachePolicy_; }
    double timeoutInterval() const { return timeoutInterval_; }
    // Whether the navigation replaces the page's top document (true) or a frame's document inside
    // it. The app's own loads, links and scripts of the page itself, and their redirects are the
    // main frame's.
    bool targetsMainFrame() const { return targetsMainFrame_; }
    // Whether the user's own input (a click, a key) started the navigation, as the engine tells:
    // a page's script or timer, a redirect and the app's own loads did not.
    bool isUserGesture() const { return userGesture_; }
    // The same request, started by the user's own input.
    URLRequest byUserGesture() const;

    bool operator==(const URLRequest& other) const { return url_ == other.url_; }

private:
    std::optional<URL> url_;
    URLRequestCachePolicy cachePolicy_;
    double timeoutInterval_;
    bool targetsMainFrame_ = true;
    bool userGesture_ = false;
};
