#include "platform/web/WebEngine.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Error.h"
#include "platform/web/JSContext.h"
#include "platform/web/UIWebView.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/random.h>

namespace {

// The secret a document's calls must carry: 128 bits from the system's secure generator (the
// kernel's, which needs no crypto library loaded), since a page that guessed it could call the app
// as the document it belongs to.
std::string randomToken()
{
    std::array<unsigned char, 16> bytes {};
    ssize_t filled = -1;
    do
        filled = getrandom(bytes.data(), bytes.size(), 0);
    while (filled < 0 && errno == EINTR);
    if (filled != static_cast<ssize_t>(bytes.size())) {
        std::fputs("ksmm: the secure random generator failed; no script bridge can be made safely\n", stderr);
        std::abort();
    }
    std::string token;
    for (unsigned char byte : bytes) {
        constexpr char hex[] = "0123456789abcdef";
        token += hex[byte >> 4];
        token += hex[byte & 0xF];
    }
    return token;
}

Error urlError(int code, const char* description)
{
    return Error("NSURLErrorDomain", code, JSON::object({{Error::localizedDescriptionKey, description}}));
}

} // namespace

WebEngine::WebEngine(UIWebView& owner)
    : owner_(std::static_pointer_cast<UIWebView>(owner.shared_from_this()))
{
}

WebEngine::~WebEngine()
{
    if (context_)
        context_->detach();
}

Error WebEngine::cancelledError()
{
    return urlError(-999, "cancelled");
}

Error WebEngine::unsupportedURLError()
{
    return urlError(-1002, "unsupported URL");
}

Error WebEngine::interruptedError()
{
    return Error("WebKitErrorDomain", 102, JSON::object({{Error::localizedDescriptionKey, "Frame load interrupted"}}));
}

bool WebEngine::offerNavigation(const URLRequest& request, UIWebViewNavigationType type)
{
    if (!request.url())
        return false;
    const auto view = owner();
    const auto delegate = view ? view->delegate() : nullptr;
    return !delegate || delegate->shouldStartLoadWithRequest(*view, request, type);
}

void WebEngine::loadDidStart(const URLRequest& request)
{
    // Delegate calls may let go of the web view; both stay alive until the call returns.
    const auto self = shared_from_this();
    if (loading_)
        loadDidFail(cancelledError());
    request_ = request;
    loading_ = true;
    const auto view = owner();
    if (const auto delegate = view ? view->delegate() : nullptr)
        delegate->webViewDidStartLoad(*view);
}

void WebEngine::documentDidCommit(const URLRequest& request)
{
    request_ = request;
}

void WebEngine::loadDidFinish()
{
    const auto self = shared_from_this();
    if (!loading_)
        return;
    loading_ = false;
    const auto view = owner();
    if (const auto delegate = view ? view->delegate() : nullptr)
        delegate->webViewDidFinishLoad(*view);
}

void WebEngine::loadDidFail(const Error& error)
{
    const auto self = shared_from_this();
    if (!loading_)
        return;
    loading_ = false;
    const auto view = owner();
    if (const auto delegate = view ? view->delegate() : nullptr)
        delegate->didFailLoadWithError(*view, error);
}

std::shared_ptr<JSContext> WebEngine::beginDocument()
{
    if (context_)
        context_->detach();
    context_ = std::make_shared<JSContext>(weak_from_this(), randomToken());
    return context_;
}

void WebEngine::receivePageCall(const std::string& token, const std::string& objectName, const std::string& method,
    std::vector<JSValue> arguments)
{
    // Calls from an older document, or from a frame that does not know the document's token, are
    // not the page's own.
    if (!context_ || token != context_->token())
        return;
    DispatchQueue::main().async([context = context_, objectName, method, arguments = std::move(arguments)]() mutable {
        context->invokeExportedMethod(objectName, method, std::move(arguments));
    });
}
