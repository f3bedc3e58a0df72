#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The calls that the recording SDK fakes received, one line each ("push.setAlias KS630u1
// PayOrder"), in the order they came across all fakes that share the log. Some services are
// called off the main thread (analytics, fingerprint), so the log may be written from any thread.
class SDKCallLog {
public:
    void append(std::string call);
    std::vector<std::string> calls() const;
    // The calls whose line starts with `prefix` ("push.", "chat.").
    std::vector<std::string> callsStartingWith(const std::string& prefix) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};
