#include "service/SampleData.h"

#include "platform/foundation/AtomicFile.h"
#include "service/Placeholders.h"

namespace {

JSON withAddresses(const JSON& value, std::string_view host)
{
    if (value.isString()) {
        return JSON(Placeholders::filled(
            value.stringValue(), { { "{{base}}", "http://" + std::string(host) }, { "{{host}}", std::string(host) } }));
    }
    if (value.isArray()) {
        JSON result = JSON::array();
        for (const JSON& element : value.arrayValue())
            result.append(withAddresses(element, host));
        return result;
    }
    if (value.isObject()) {
        JSON result = JSON::object();
        for (const auto& [key, member] : value.dictionaryValue())
            result.set(key, withAddresses(member, host));
        return result;
    }
    return value;
}

} // namespace

std::optional<SampleData> SampleData::load(const std::filesystem::path& folder, std::string& error)
{
    SampleData data;
    std::error_code listingError;
    for (const auto& entry : std::filesystem::directory_iterator(folder, listingError)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
            continue;
        auto text = AtomicFile(entry.path()).read();
        auto parsed = text ? JSON::parse(*text) : std::nullopt;
        if (!parsed) {
            error = "the sample data file " + entry.path().string() + " is not valid JSON";
            return std::nullopt;
        }
        data.files_[entry.path().stem().string()] = *parsed;
    }
    if (listingError) {
        error = "cannot read the sample data folder " + folder.string();
        return std::nullopt;
    }
    return data;
}

SampleData SampleData::resolved(std::string_view host) const
{
    SampleData copy;
    for (const auto& [name, content] : files_)
        copy.files_[name] = withAddresses(content, host);
    return copy;
}

JSON SampleData::file(std::string_view name) const
{
    auto found = files_.find(name);
    return found == files_.end() ? JSON::missing() : found->second;
}
