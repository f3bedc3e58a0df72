#include "platform/foundation/FileKeychainBackend.h"

#include <system_error>

#include "platform/foundation/Base64.h"
#include "platform/foundation/JSON.h"

namespace {

constexpr const char* afterFirstUnlockName = "afterFirstUnlock";
constexpr const char* alwaysName = "always";

std::optional<KeychainRecord> recordFromJSON(const JSON& item)
{
    std::optional<std::string> data = Base64::decode(item["data"].stringValue());
    std::string accessible = item["accessible"].stringValue();
    if (!item["service"].isString() || !item["account"].isString() || !data
        || (accessible != afterFirstUnlockName && accessible != alwaysName))
        return std::nullopt;
    return KeychainRecord { item["service"].stringValue(), item["account"].stringValue(),
        accessible == alwaysName ? KeychainAccessibility::always : KeychainAccessibility::afterFirstUnlock,
        std::move(*data) };
}

JSON recordToJSON(const KeychainRecord& record)
{
    return JSON::object({
        { "service", record.service },
        { "account", record.account },
        { "accessible", record.accessible == KeychainAccessibility::always ? alwaysName : afterFirstUnlockName },
        { "data", Base64::encode(record.data) },
    });
}

} // namespace

FileKeychainBackend::FileKeychainBackend(std::filesystem::path file)
    : file_(std::move(file))
{
}

std::optional<InMemoryKeychainBackend> FileKeychainBackend::load() const
{
    std::error_code error;
    if (!std::filesystem::exists(file_.path(), error))
        return error ? std::nullopt : std::optional<InMemoryKeychainBackend>(std::in_place);
    std::optional<std::string> text = file_.read();
    std::optional<JSON> json = text ? JSON::parse(*text) : std::nullopt;
    if (!json || !(*json)["items"].isArray())
        return std::nullopt;
    std::vector<KeychainRecord> records;
    for (const JSON& item : (*json)["items"].arrayValue()) {
        std::optional<KeychainRecord> record = recordFromJSON(item);
        if (!record)
            return std::nullopt;
        records.push_back(std::move(*record));
    }
    return InMemoryKeychainBackend(std::move(records));
}

bool FileKeychainBackend::store(const std::vector<KeychainRecord>& records) const
{
    JSON items = JSON::array();
    for (const KeychainRecord& record : records)
        items.append(recordToJSON(record));
    return file_.write(JSON::object({ { "items", items } }).dump());
}

KeychainStatus FileKeychainBackend::find(std::string_view service, std::string_view account, KeychainRecord& found)
{
    std::optional<InMemoryKeychainBackend> items = load();
    if (!items)
        return KeychainStatus::failed;
    return items->find(service, account, found);
}

KeychainStatus FileKeychainBackend::insert(const KeychainRecord& record)
{
    return changeAndStore([&record](InMemoryKeychainBackend& items) { return items.insert(record); });
}

KeychainStatus FileKeychainBackend::erase(std::string_view service, std::string_view account)
{
    return changeAndStore([&](InMemoryKeychainBackend& items) { return items.erase(service, account); });
}

KeychainStatus FileKeychainBackend::changeAndStore(const std::function<KeychainStatus(InMemoryKeychainBackend&)>& change)
{
    std::optional<InMemoryKeychainBackend> items = load();
    if (!items)
        return KeychainStatus::failed;
    KeychainStatus status = change(*items);
    if (status == KeychainStatus::success && !store(items->records()))
        return KeychainStatus::failed;
    return status;
}
