#pragma once

#include "platform/foundation/Error.h"
#include "platform/foundation/URL.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

typedef struct _SoupSession SoupSession;

// Fetches one page at a time over HTTP for the headless web engine: a GET with the cookies the
// shared cookie storage holds for the address, redirects not followed (the engine offers each one
// to the web view's delegate). Replies arrive later on the main context.
class HeadlessPageLoader {
public:
    struct Reply {
        int status = 0;
        std::string body;
        // The absolute address of a redirect (a 3xx reply with a Location).
        std::optional<URL> redirect;
        std::optional<Error> error;
    };
    using Completion = std::function<void(const Reply&)>;

    HeadlessPageLoader();
    ~HeadlessPageLoader();
    HeadlessPageLoader(const HeadlessPageLoader&) = delete;
    HeadlessPageLoader& operator=(const HeadlessPageLoader&) = delete;

    // Starts a fetch, cancelling the one in progress (whose completion is then never called).
    void load(const URL& url, double timeoutSeconds, Completion completion);
    void cancel();

private:
    struct Fetch;
    SoupSession* session_ = nullptr;
    std::shared_ptr<Fetch> current_;
};
