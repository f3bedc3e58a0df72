#pragma once

#include <memory>
#include <string>
#include <vector>

// The calls that the recording SDK fakes received, one line each ("push.setAlias KS630u1
// PayOrder"), in the order they came across all fakes that share the log.
class SDKCallLog {
public:
    void append(std::string call) { calls_.push_back(std::move(call)); }
    const std::vector<std::string>& calls() const { return calls_; }
    // The calls whose line starts with `prefix` ("push.", "chat.").
    std::vector<std::string> callsStartingWith(const std::string& prefix) const;
    void clear() { calls_.clear(); }

private:
    std::vector<std::string> calls_;
};
