#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/sdk/desktop/OpenURLInApp.h"
#include "platform/sdk/desktop/ServiceTicket.h"

// The answers a desktop stand-in has decided but not yet handed over, by ticket. An answer goes
// back the way the real service's does, as a URL offered to the app's URL entry, which passes it
// to the stand-in that takes it out by its ticket. When the URL does not reach the stand-in (no
// URL entry, an app that did not pass it on) the answer goes to the fallback instead, so that
// every request gets exactly one answer. Main thread only.
template <typename Answer> class PendingServiceReturns {
public:
    std::string add(Answer answer)
    {
        std::string ticket = ServiceTicket::make();
        pending_.emplace(ticket, std::move(answer));
        return ticket;
    }

    // The answer of `ticket`, once; none for an unknown or already used ticket.
    std::optional<Answer> take(const std::string& ticket)
    {
        auto found = pending_.find(ticket);
        if (found == pending_.end())
            return std::nullopt;
        Answer answer = std::move(found->second);
        pending_.erase(found);
        return answer;
    }

    // Offers `url` (which carries `ticket`) to the app; an answer the URL did not collect goes to `fallback`.
    void deliver(const std::string& ticket, const std::string& url, const OpenURLInApp& openURLInApp,
        const std::function<void(Answer)>& fallback)
    {
        if (openURLInApp)
            openURLInApp(url);
        if (auto uncollected = take(ticket))
            fallback(std::move(*uncollected));
    }

private:
    std::map<std::string, Answer> pending_;
};
