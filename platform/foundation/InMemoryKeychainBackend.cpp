#include "platform/foundation/InMemoryKeychainBackend.h"

#include <algorithm>

namespace {

auto identifiedBy(std::string_view service, std::string_view account)
{
    return [service, account](const KeychainRecord& record) { return record.service == service && record.account == account; };
}

} // namespace

KeychainStatus InMemoryKeychainBackend::find(std::string_view service, std::string_view account, KeychainRecord& found)
{
    auto record = std::find_if(records_.begin(), records_.end(), identifiedBy(service, account));
    if (record == records_.end())
        return KeychainStatus::itemNotFound;
    found = *record;
    return KeychainStatus::success;
}

KeychainStatus InMemoryKeychainBackend::insert(const KeychainRecord& record)
{
    records_.push_back(record);
    return KeychainStatus::success;
}

KeychainStatus InMemoryKeychainBackend::erase(std::string_view service, std::string_view account)
{
    return std::erase_if(records_, identifiedBy(service, account)) > 0 ? KeychainStatus::success : KeychainStatus::itemNotFound;
}
