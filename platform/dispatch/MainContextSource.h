#pragma once

#include <functional>
#include <optional>

typedef struct _GSource GSource;

// A source on GLib's default main context driven by two closures: `readyIn` says how many seconds
// remain until the source has work (0 or less = now, nullopt = not until someone wakes the
// context), `dispatch` does one unit of that work. The source may recurse, so its work keeps
// flowing inside nested run loops started from one of its own callouts.
class MainContextSource {
public:
    MainContextSource(const char* name, std::function<std::optional<double>()> readyIn,
        std::function<void()> dispatch);
    ~MainContextSource();

    // Wakes the main context from any thread so it asks readyIn again.
    static void wakeMainContext();

    MainContextSource(const MainContextSource&) = delete;
    MainContextSource& operator=(const MainContextSource&) = delete;

private:
    struct Glue;
    std::function<std::optional<double>()> readyIn_;
    std::function<void()> dispatch_;
    GSource* source_ = nullptr;
};
