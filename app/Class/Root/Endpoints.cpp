#include "app/Class/Root/Endpoints.h"

#include <array>
#include <cstddef>
#include <memory>

#include "platform/foundation/ReplaceableInstance.h"
#include "platform/foundation/Settings.h"

namespace {

enum class EndpointIndex : std::size_t {
#define KSMM_ENDPOINT_INDEX(name, host, path) name,
    KSMM_ENDPOINTS(KSMM_ENDPOINT_INDEX)
#undef KSMM_ENDPOINT_INDEX
        count
};

constexpr std::size_t endpointCount = static_cast<std::size_t>(EndpointIndex::count);

constexpr std::array<EndpointEntry, endpointCount> rows { {
#define KSMM_ENDPOINT_ROW(name, host, path) { #name, EndpointHost::host, path },
    KSMM_ENDPOINTS(KSMM_ENDPOINT_ROW)
#undef KSMM_ENDPOINT_ROW
} };

// The page hosts serve the app's pages from one folder; the API and chat hosts from their root.
constexpr std::string_view pageFolder = "/app";

std::string baseOf(EndpointHost host, const Settings& settings)
{
    switch (host) {
    case EndpointHost::api:
        return settings.apiBaseURL();
    case EndpointHost::webApp:
        return settings.webBaseURL() + std::string(pageFolder);
    case EndpointHost::userCenterApp:
        return settings.userCenterBaseURL() + std::string(pageFolder);
    case EndpointHost::chat:
        return settings.chatBaseURL();
    }
    return {};
}

// All URLs at once: building 121 short strings costs less than a lock per entry would.
struct BuiltTable {
    std::array<std::string, endpointCount> urls;
};

ReplaceableInstance<BuiltTable>& builtTable()
{
    static ReplaceableInstance<BuiltTable> instance([] {
        auto table = std::make_shared<BuiltTable>();
        for (std::size_t index = 0; index < endpointCount; ++index)
            table->urls[index] = EndpointTable::urlOf(rows[index]);
        return table;
    });
    return instance;
}

const std::string& urlAt(EndpointIndex index)
{
    return builtTable().get().urls[static_cast<std::size_t>(index)];
}

} // namespace

#define KSMM_DEFINE_ENDPOINT(name, host, path) \
    const std::string& name() { return urlAt(EndpointIndex::name); }
KSMM_ENDPOINTS(KSMM_DEFINE_ENDPOINT)
#undef KSMM_DEFINE_ENDPOINT

std::span<const EndpointEntry> EndpointTable::entries()
{
    return rows;
}

std::string EndpointTable::urlOf(const EndpointEntry& entry)
{
    return baseOf(entry.host, Settings::shared()) + std::string(entry.path);
}

void EndpointTable::resetForTesting()
{
    builtTable().replace(nullptr);
}
