#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

// The system pasteboard as the app sees it: one text item. The desktop host mirrors it into the
// desktop's clipboard through the change handler; without a host (tests) it simply holds the text.
class UIPasteboard {
public:
    static UIPasteboard& general();

    // No text until something has been copied.
    std::optional<std::string> string() const;
    void setString(std::string text);
    // Counts every write, so a reader can tell a new copy from the same text copied again.
    long changeCount() const;

    // Called after every write with the new text (the host installs one; tests may too).
    void setChangeHandler(std::function<void(const std::string&)> handler);

    UIPasteboard() = default;
    UIPasteboard(const UIPasteboard&) = delete;
    UIPasteboard& operator=(const UIPasteboard&) = delete;

private:
    mutable std::mutex mutex_;
    std::optional<std::string> text_;
    long changeCount_ = 0;
    std::function<void(const std::string&)> changeHandler_;
};
