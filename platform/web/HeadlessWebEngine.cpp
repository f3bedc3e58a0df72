#include "platform/web/HeadlessWebEngine.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/web/HTMLDocumentTitle.h"
#include "platform/web/JSContext.h"
#include "platform/web/UIWebView.h"

namespace {

// As many as a browser follows before it gives up.
constexpr int maximumRedirects = 20;

bool isFetchable(const URL& url)
{
    return url.scheme() == "http" || url.scheme() == "https";
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\n\r;");
    if (first == std::string::npos)
        return "";
    const auto last = text.find_last_not_of(" \t\n\r;");
    return text.substr(first, last - first + 1);
}

} // namespace

HeadlessWebEngine::HeadlessWebEngine(UIWebView& owner)
    : WebEngine(owner)
{
}

HeadlessWebEngine::~HeadlessWebEngine() = default;

HeadlessWebEngine* HeadlessWebEngine::of(UIWebView& webView)
{
    return dynamic_cast<HeadlessWebEngine*>(&webView.engine());
}

void HeadlessWebEngine::loadRequest(const URLRequest& request)
{
    scheduleNavigation(request, UIWebViewNavigationType::Other, std::nullopt);
}

void HeadlessWebEngine::loadHTMLString(const std::string& html, const std::optional<URL>& baseURL)
{
    scheduleNavigation(URLRequest(baseURL ? baseURL : URL::fromString("about:blank")), UIWebViewNavigationType::Other, html);
}

void HeadlessWebEngine::reload()
{
    if (request())
        scheduleNavigation(*request(), UIWebViewNavigationType::Reload, loadedHTMLString_);
}

void HeadlessWebEngine::stopLoading()
{
    ++stopGeneration_;
    loader_.cancel();
    loadDidFail(cancelledError());
}

void HeadlessWebEngine::clickLink(const std::string& url)
{
    navigate(url, UIWebViewNavigationType::LinkClicked, true);
}

void HeadlessWebEngine::navigate(const std::string& url, UIWebViewNavigationType type, bool byUserGesture)
{
    URLRequest request(URL::fromEngineString(url));
    scheduleNavigation(byUserGesture ? request.byUserGesture() : request, type, std::nullopt);
}

void HeadlessWebEngine::navigateFrame(const std::string& url, UIWebViewNavigationType type)
{
    std::weak_ptr<WebEngine> weak = weak_from_this();
    DispatchQueue::main().async([weak, request = URLRequest(URL::fromEngineString(url)).forSubframe(), type] {
        if (const auto self = std::static_pointer_cast<HeadlessWebEngine>(weak.lock()))
            self->offerNavigation(request, type);
    });
}

void HeadlessWebEngine::scheduleNavigation(URLRequest request, UIWebViewNavigationType type, std::optional<std::string> html)
{
    std::weak_ptr<WebEngine> weak = weak_from_this();
    DispatchQueue::main().async([weak, request = std::move(request), type, html = std::move(html), stop = stopGeneration_] {
        const auto self = std::static_pointer_cast<HeadlessWebEngine>(weak.lock());
        if (self && self->stopGeneration_ == stop)
            self->startNavigation(request, type, html);
    });
}

void HeadlessWebEngine::startNavigation(const URLRequest& request, UIWebViewNavigationType type,
    const std::optional<std::string>& html)
{
    const auto self = shared_from_this();
    if (!offerNavigation(request, type))
        return;
    loader_.cancel();
    loadDidStart(request);
    loadedHTMLString_ = html;
    if (html) {
        showDocument(*html);
    } else if (!request.url()) {
        loadDidFail(unsupportedURLError());
    } else if (request.url()->scheme() == "about") {
        showDocument("");
    } else if (isFetchable(*request.url())) {
        fetch(*request.url(), request.timeoutInterval(), maximumRedirects);
    } else {
        loadDidFail(unsupportedURLError());
    }
}

void HeadlessWebEngine::fetch(const URL& url, double timeout, int redirectsLeft)
{
    std::weak_ptr<WebEngine> weak = weak_from_this();
    loader_.load(url, timeout, [weak, timeout, redirectsLeft](const HeadlessPageLoader::Reply& reply) {
        if (const auto self = std::static_pointer_cast<HeadlessWebEngine>(weak.lock()))
            self->pageArrived(reply, timeout, redirectsLeft);
    });
}

void HeadlessWebEngine::pageArrived(const HeadlessPageLoader::Reply& reply, double timeout, int redirectsLeft)
{
    if (reply.error) {
        loadDidFail(*reply.error);
        return;
    }
    if (!reply.redirect) {
        showDocument(reply.body);
        return;
    }
    // A redirect is a navigation of its own, which the delegate may refuse.
    const URLRequest redirected(reply.redirect);
    if (redirectsLeft <= 0 || !offerNavigation(redirected, UIWebViewNavigationType::Other)) {
        loadDidFail(interruptedError());
        return;
    }
    if (!isFetchable(*reply.redirect)) {
        loadDidFail(unsupportedURLError());
        return;
    }
    documentDidCommit(redirected);
    fetch(*reply.redirect, timeout, redirectsLeft - 1);
}

void HeadlessWebEngine::showDocument(std::string html)
{
    html_ = std::move(html);
    title_ = htmlDocumentTitle(html_);
    pageObjects_.clear();
    beginDocument();
    loadDidFinish();
}

std::optional<HeadlessWebEngine::ScriptOutcome> HeadlessWebEngine::run(const std::string& script)
{
    evaluatedScripts_.push_back(script);
    if (responder_)
        if (auto outcome = responder_(script))
            return outcome;
    if (trimmed(script) == "document.title")
        return ScriptOutcome {title_, std::nullopt};
    return std::nullopt;
}

std::string HeadlessWebEngine::evaluateForString(const std::string& script)
{
    const auto outcome = run(script);
    return outcome && !outcome->exception ? outcome->value : std::string();
}

void HeadlessWebEngine::evaluateInPage(JSContext& context, const std::string& script)
{
    const auto outcome = run(script);
    if (!outcome || !outcome->exception)
        return;
    DispatchQueue::main().async([context = context.shared_from_this(), exception = *outcome->exception] {
        context->reportException(JSValue::string(exception));
    });
}

void HeadlessWebEngine::exportIntoPage(JSContext& context, const std::string& name, const std::vector<std::string>& methods)
{
    if (javaScriptContext().get() == &context)
        pageObjects_[name] = methods;
}

bool HeadlessWebEngine::callExportedMethod(const std::string& objectName, const std::string& method, std::vector<JSValue> arguments)
{
    const auto context = javaScriptContext();
    const auto object = pageObjects_.find(objectName);
    if (!context || object == pageObjects_.end()
        || std::find(object->second.begin(), object->second.end(), method) == object->second.end())
        return false;
    receivePageCall(context->token(), objectName, method, std::move(arguments));
    return true;
}
