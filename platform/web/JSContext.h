#pragma once

#include "platform/web/JSValue.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class JSExport;
class WebEngine;

// The script context of one document shown in a web view. A new one comes with every page that
// loads; the old one is then detached: its scripts go nowhere and the page can no longer call its
// objects. The context keeps the objects exported into it alive.
class JSContext : public std::enable_shared_from_this<JSContext> {
public:
    using ExceptionHandler = std::function<void(JSContext&, const JSValue& exception)>;

    // Made by an engine for a document; `token` is the secret the page's calls must carry.
    JSContext(std::weak_ptr<WebEngine> engine, std::string token);

    // context[name] = object: the page sees `window[name]` with the object's methods.
    void setObject(const std::string& name, std::shared_ptr<JSExport> object);
    std::shared_ptr<JSExport> objectForKey(const std::string& name) const;

    // Runs the script in the page. Its result is not waited for (callers drop it); a script that
    // throws reaches the exception handler on the main queue.
    void evaluateScript(const std::string& script);

    void setExceptionHandler(ExceptionHandler handler) { exceptionHandler_ = std::move(handler); }
    const ExceptionHandler& exceptionHandler() const { return exceptionHandler_; }
    // Hands an exception of the page to the handler (nothing happens without one).
    void reportException(const JSValue& exception);

    bool isAttached() const { return attached_; }
    const std::string& token() const { return token_; }

    // The arguments of the exported method running now on this thread (empty outside one), and
    // its context.
    static std::vector<JSValue> currentArguments();
    static std::shared_ptr<JSContext> currentContext();

    // --- Used by engines ---
    // Runs objectName.method with the arguments as the page's call; false when there is no such
    // object or method, or the context is detached.
    bool invokeExportedMethod(const std::string& objectName, const std::string& method, std::vector<JSValue> arguments);
    // The document went away.
    void detach() { attached_ = false; }

private:
    std::weak_ptr<WebEngine> engine_;
    std::string token_;
    bool attached_ = true;
    std::map<std::string, std::shared_ptr<JSExport>> objects_;
    ExceptionHandler exceptionHandler_;
};
