#include "platform/web/JSContext.h"

#include "platform/web/JSExport.h"
#include "platform/web/WebEngine.h"

namespace {

struct CurrentCall {
    std::shared_ptr<JSContext> context;
    std::vector<JSValue> arguments;
};

// A stack, since a method may open a nested run loop in which the page calls again.
std::vector<CurrentCall>& callStack()
{
    thread_local std::vector<CurrentCall> stack;
    return stack;
}

} // namespace

JSContext::JSContext(std::weak_ptr<WebEngine> engine, std::string token)
    : engine_(std::move(engine))
    , token_(std::move(token))
{
}

void JSContext::setObject(const std::string& name, std::shared_ptr<JSExport> object)
{
    if (!object) {
        objects_.erase(name);
        return;
    }
    const auto methods = object->exportedMethodNames();
    objects_[name] = std::move(object);
    if (auto engine = engine_.lock(); engine && attached_)
        engine->exportIntoPage(*this, name, methods);
}

std::shared_ptr<JSExport> JSContext::objectForKey(const std::string& name) const
{
    const auto found = objects_.find(name);
    return found == objects_.end() ? nullptr : found->second;
}

void JSContext::evaluateScript(const std::string& script)
{
    if (auto engine = engine_.lock(); engine && attached_)
        engine->evaluateInPage(*this, script);
}

void JSContext::reportException(const JSValue& exception)
{
    if (exceptionHandler_) {
        const auto handler = exceptionHandler_;
        handler(*this, exception);
    }
}

std::vector<JSValue> JSContext::currentArguments()
{
    return callStack().empty() ? std::vector<JSValue>{} : callStack().back().arguments;
}

std::shared_ptr<JSContext> JSContext::currentContext()
{
    return callStack().empty() ? nullptr : callStack().back().context;
}

bool JSContext::invokeExportedMethod(const std::string& objectName, const std::string& method, std::vector<JSValue> arguments)
{
    const auto object = objectForKey(objectName);
    if (!attached_ || !object || !object->exportsMethod(method))
        return false;
    callStack().push_back({shared_from_this(), std::move(arguments)});
    struct Pop {
        ~Pop() { callStack().pop_back(); }
    } pop;
    return object->invokeExportedMethod(method);
}
