#include "platform/ui/UIPasteboard.h"

UIPasteboard& UIPasteboard::general()
{
    static UIPasteboard pasteboard;
    return pasteboard;
}

std::optional<std::string> UIPasteboard::string() const
{
    std::lock_guard lock(mutex_);
    return text_;
}

void UIPasteboard::setString(std::string text)
{
    std::function<void(const std::string&)> handler;
    {
        std::lock_guard lock(mutex_);
        text_ = text;
        ++changeCount_;
        handler = changeHandler_;
    }
    // Outside the lock: the handler may read the pasteboard back.
    if (handler)
        handler(text);
}

long UIPasteboard::changeCount() const
{
    std::lock_guard lock(mutex_);
    return changeCount_;
}

void UIPasteboard::setChangeHandler(std::function<void(const std::string&)> handler)
{
    std::lock_guard lock(mutex_);
    changeHandler_ = std::move(handler);
}
