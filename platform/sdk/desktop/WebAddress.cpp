#include "platform/sdk/desktop/WebAddress.h"

#include "platform/foundation/Text.h"
#include "platform/foundation/URL.h"

bool isWebAddress(const std::string& address)
{
    const auto url = URL::fromString(address);
    if (!url || url->host().empty())
        return false;
    const std::string scheme = Text::lowercased(url->scheme());
    return scheme == "http" || scheme == "https";
}
