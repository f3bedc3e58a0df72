#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// The process-wide instance behind a `shared()` accessor that tests may replace.
//
// Callers receive a plain reference, so an instance that is replaced is not destroyed: it is kept
// until the process ends, and a reference another thread still holds never dangles. Replacements
// happen a handful of times per test run, so the retired instances cost next to nothing.
template <typename T>
class ReplaceableInstance {
public:
    explicit ReplaceableInstance(std::function<std::shared_ptr<T>()> makeDefault)
        : makeDefault_(std::move(makeDefault))
    {
    }

    T& get()
    {
        std::lock_guard lock(mutex_);
        if (!current_)
            current_ = makeDefault_();
        return *current_;
    }

    // Installs `instance`; nullptr goes back to the default, made again on the next get().
    void replace(std::shared_ptr<T> instance)
    {
        std::lock_guard lock(mutex_);
        if (current_)
            retired_.push_back(std::move(current_));
        current_ = std::move(instance);
    }

private:
    std::mutex mutex_;
    std::function<std::shared_ptr<T>()> makeDefault_;
    std::shared_ptr<T> current_;
    std::vector<std::shared_ptr<T>> retired_;
};
