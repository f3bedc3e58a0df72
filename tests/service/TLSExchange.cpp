/*
 * Uses a temporary connection for one exchange, freed when the statement ends.
 */
#include "tests/service/TLSExchange.h"

#include "tests/service/TLSClientConnection.h"

std::optional<std::string> exchangeOverTLS(std::uint16_t port, const std::string& request, int timeoutSeconds)
{
    return TLSClientConnection(port, timeoutSeconds).exchange(request);
}
