#pragma once

#include <optional>
#include <string>

class MMPassWordView;

// What the code boxes tell their delegate. Every method is optional: an answer of none means the
// delegate does not implement it, and the boxes go on as if it had not been asked.
class MMPassWordDelete {
public:
    virtual ~MMPassWordDelete() = default;

    // Asked when the boxes are to take the input focus they do not have yet; false refuses it.
    virtual std::optional<bool> passwordBeginInputWithPwView(MMPassWordView&) { return std::nullopt; }
    // Asked when the code becomes complete and on every further insert while it is; false keeps
    // the input focus, true (or none) lets the boxes give it up when they hide their keyboard.
    virtual std::optional<bool> passwordDidInputWithPwView(MMPassWordView&) { return std::nullopt; }
    // Receives the complete code, once, right after it became complete.
    virtual void passwordCancelWithText(const std::string&) {}
};
