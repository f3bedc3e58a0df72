#include "platform/web/URLRequest.h"

URLRequest::URLRequest(std::optional<URL> url, URLRequestCachePolicy cachePolicy, double timeoutInterval)
    : url_(std::move(url))
    , cachePolicy_(cachePolicy)
    , timeoutInterval_(timeoutInterval > 0 ? timeoutInterval : defaultTimeoutInterval)
{
}

URLRequest URLRequest::withURLString(const std::string& text)
{
    return URLRequest(URL::fromString(text));
}

std::string URLRequest::urlString() const
{
    return url_ ? url_->absoluteString() : std::string();
}

URLRequest URLRequest::forSubframe() const
{
    URLRequest request = *this;
    request.targetsMainFrame_ = false;
    return request;
}

URLRequest URLRequest::byUserGesture() const
{
    URLRequest request = *this;
    request.userGesture_ = true;
    return request;
}
