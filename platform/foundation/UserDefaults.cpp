#include "platform/foundation/UserDefaults.h"

#include <cstdio>
#include <system_error>

#include "platform/foundation/ReplaceableInstance.h"
#include "platform/foundation/UserFolders.h"

namespace {

ReplaceableInstance<UserDefaults>& standardDefaults()
{
    static ReplaceableInstance<UserDefaults> instance(
        [] { return UserDefaults::withFile(UserFolders::data() / "user-defaults.json"); });
    return instance;
}

} // namespace

UserDefaults::UserDefaults(std::optional<AtomicFile> file)
    : file_(std::move(file))
    , values_(JSON::object())
{
    if (!file_)
        return;
    std::error_code error;
    if (!std::filesystem::exists(file_->path(), error))
        return;
    if (std::optional<std::string> text = file_->read()) {
        if (std::optional<JSON> stored = JSON::parse(*text); stored && stored->isObject()) {
            values_ = *stored;
            return;
        }
    }
    keepDamagedFileAside(file_->path());
}

void UserDefaults::keepDamagedFileAside(const std::filesystem::path& path)
{
    // The next write would replace the file: it is moved aside first, so whatever it still holds
    // can be looked at or mended, and the store starts empty.
    std::error_code error;
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::filesystem::path aside = path;
        aside += attempt == 1 ? ".damaged" : ".damaged-" + std::to_string(attempt);
        if (std::filesystem::exists(aside, error))
            continue;
        std::filesystem::rename(path, aside, error);
        if (!error) {
            std::fprintf(stderr, "ksmm: %s could not be read; kept as %s, starting without saved settings\n", path.c_str(), aside.c_str());
            return;
        }
        break;
    }
    // Not even moved: the file stays and is never written over.
    std::fprintf(stderr, "ksmm: %s could not be read nor moved aside; settings will not be saved\n", path.c_str());
    file_.reset();
}

std::shared_ptr<UserDefaults> UserDefaults::inMemory()
{
    return std::make_shared<UserDefaults>(std::nullopt);
}

std::shared_ptr<UserDefaults> UserDefaults::withFile(std::filesystem::path file)
{
    return std::make_shared<UserDefaults>(AtomicFile(std::move(file)));
}

UserDefaults& UserDefaults::standard()
{
    return standardDefaults().get();
}

void UserDefaults::setStandard(std::shared_ptr<UserDefaults> defaults)
{
    standardDefaults().replace(std::move(defaults));
}

JSON UserDefaults::object(std::string_view key) const
{
    std::lock_guard lock(mutex_);
    return values_[key];
}

std::optional<JSON> UserDefaults::valueOfType(std::string_view key, JSON::Type type) const
{
    JSON value = object(key);
    if (value.type() != type)
        return std::nullopt;
    return value;
}

std::optional<std::string> UserDefaults::string(std::string_view key) const
{
    if (std::optional<JSON> value = valueOfType(key, JSON::Type::String))
        return value->stringValue();
    return std::nullopt;
}

std::optional<std::int64_t> UserDefaults::integer(std::string_view key) const
{
    if (std::optional<JSON> value = valueOfType(key, JSON::Type::Number))
        return value->intValue();
    return std::nullopt;
}

std::optional<bool> UserDefaults::boolean(std::string_view key) const
{
    if (std::optional<JSON> value = valueOfType(key, JSON::Type::Boolean))
        return value->boolValue();
    return std::nullopt;
}

std::optional<JSON> UserDefaults::array(std::string_view key) const
{
    return valueOfType(key, JSON::Type::Array);
}

std::optional<std::vector<std::string>> UserDefaults::stringArray(std::string_view key) const
{
    std::optional<JSON> value = array(key);
    if (!value)
        return std::nullopt;
    std::vector<std::string> texts;
    for (const JSON& element : value->arrayValue()) {
        if (!element.isString())
            return std::nullopt;
        texts.push_back(element.stringValue());
    }
    return texts;
}

std::optional<JSON> UserDefaults::dictionary(std::string_view key) const
{
    return valueOfType(key, JSON::Type::Object);
}

void UserDefaults::set(std::string_view key, JSON value)
{
    if (value.isMissingOrNull()) {
        remove(key);
        return;
    }
    std::lock_guard lock(mutex_);
    values_.set(key, std::move(value));
    storeLocked();
}

void UserDefaults::remove(std::string_view key)
{
    std::lock_guard lock(mutex_);
    if (!values_.contains(key))
        return;
    values_.remove(key);
    storeLocked();
}

bool UserDefaults::synchronize()
{
    std::lock_guard lock(mutex_);
    if (unsaved_)
        storeLocked();
    return !unsaved_;
}

void UserDefaults::storeLocked()
{
    if (file_)
        unsaved_ = !file_->write(values_.dump());
}
