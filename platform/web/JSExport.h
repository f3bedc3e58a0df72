#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// An object the app puts into a page's script context: the page sees an object with these
// methods and calls them with any arguments; a method reads them through
// JSContext::currentArguments() while it runs. Subclasses export their methods in the constructor.
class JSExport {
public:
    virtual ~JSExport() = default;

    std::vector<std::string> exportedMethodNames() const;
    bool exportsMethod(const std::string& name) const { return methods_.contains(name); }
    // Runs the method; false when there is no such method.
    bool invokeExportedMethod(const std::string& name);

protected:
    JSExport() = default;
    void exportMethod(const std::string& name, std::function<void()> body);

private:
    std::map<std::string, std::function<void()>> methods_;
};
