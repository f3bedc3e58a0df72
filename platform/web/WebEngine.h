#pragma once

#include "platform/web/JSValue.h"
#include "platform/web/UIWebViewDelegate.h"
#include "platform/web/URLRequest.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Error;
class JSContext;
class UIWebView;

// What shows the pages of one UIWebView: a real web engine inside the desktop host, or the
// headless engine of the tests. The base keeps the state both share and makes the delegate calls,
// so the two report navigations the same way:
//  - every navigation is offered to the delegate first, the first load of a request too, always
//    with its URL: a navigation without one is refused unasked;
//  - a load that starts ends in exactly one finish or failure; a load replaced by another or
//    stopped fails with NSURLErrorDomain -999 (cancelled);
//  - every document that loads gets a fresh script context, and the previous one is detached;
//  - calls of the page into exported objects reach the app on the main queue, and only from the
//    document the object was exported into.
class WebEngine : public std::enable_shared_from_this<WebEngine> {
public:
    explicit WebEngine(UIWebView& owner);
    virtual ~WebEngine();
    WebEngine(const WebEngine&) = delete;
    WebEngine& operator=(const WebEngine&) = delete;

    // --- The app's side (UIWebView forwards here); loads start later on the main queue ---
    virtual void loadRequest(const URLRequest& request) = 0;
    virtual void loadHTMLString(const std::string& html, const std::optional<URL>& baseURL) = 0;
    virtual void reload() = 0;
    virtual void stopLoading() = 0;
    // The script's result as text ("" when there is none), waited for.
    virtual std::string evaluateForString(const std::string& script) = 0;

    // --- Script contexts (JSContext forwards here) ---
    virtual void evaluateInPage(JSContext& context, const std::string& script) = 0;
    virtual void exportIntoPage(JSContext& context, const std::string& name, const std::vector<std::string>& methods) = 0;

    // The request of the load shown or being loaded; none before the first.
    const std::optional<URLRequest>& request() const { return request_; }
    bool isLoading() const { return loading_; }
    // The script context of the document shown; none before the first page has loaded.
    std::shared_ptr<JSContext> javaScriptContext() const { return context_; }
    std::shared_ptr<UIWebView> owner() const { return owner_.lock(); }

    static Error cancelledError();
    static Error interruptedError();
    static Error unsupportedURLError();

protected:
    // Asks the delegate; true when there is none. A request without a URL is refused, unoffered.
    bool offerNavigation(const URLRequest& request, UIWebViewNavigationType type);
    // The page's document is now the one at `request` (after redirects): request() reports it.
    void documentDidCommit(const URLRequest& request);
    // A load began: a load still running is reported cancelled first.
    void loadDidStart(const URLRequest& request);
    void loadDidFinish();
    void loadDidFail(const Error& error);
    // A new document is shown: the old context is detached and a new one made.
    std::shared_ptr<JSContext> beginDocument();
    // A call of the page: objectName.method(arguments) from the document holding `token`.
    void receivePageCall(const std::string& token, const std::string& objectName, const std::string& method,
        std::vector<JSValue> arguments);

private:
    std::weak_ptr<UIWebView> owner_;
    std::optional<URLRequest> request_;
    bool loading_ = false;
    std::shared_ptr<JSContext> context_;
};
