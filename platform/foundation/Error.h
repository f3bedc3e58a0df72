#pragma once

#include <string>

#include "platform/foundation/JSON.h"

// A failure as the platform reports it: a domain naming who failed, an integer code, and user
// information as a JSON object (the request layer stores the whole server reply there).
class Error {
public:
    // The user-information key of a human-readable description of the failure.
    static constexpr const char* localizedDescriptionKey = "NSLocalizedDescription";

    Error(std::string domain, int code, JSON userInfo = JSON::object());

    const std::string& domain() const { return domain_; }
    int code() const { return code_; }
    const JSON& userInfo() const { return userInfo_; }

    // The user information's description when it has one, else "<domain> error <code>".
    std::string localizedDescription() const;

    bool operator==(const Error& other) const;

private:
    std::string domain_;
    int code_ = 0;
    JSON userInfo_;
};
