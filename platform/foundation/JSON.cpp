#include "platform/foundation/JSON.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/foundation/NumericText.h"

// The document every view of one decoded value shares.
struct JSON::Shared {
    nlohmann::json document;
};

namespace {

// Deeper replies are refused: copying, comparing and writing a value recurse once per level, and
// no real reply comes near this.
constexpr int maximumNestingDepth = 512;

// The offset just past the quote that closes the text starting at `offset`, or npos.
std::size_t endOfText(std::string_view text, std::size_t offset)
{
    while (true) {
        const void* found = std::memchr(text.data() + offset, '"', text.size() - offset);
        if (!found)
            return std::string_view::npos;
        auto quote = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        std::size_t backslashes = 0;
        while (quote - backslashes > offset && text[quote - backslashes - 1] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return quote + 1;
        offset = quote + 1;
    }
}

// A quick scan ahead of the parser; it skips texts with memchr to keep decoding fast.
bool nestsWithin(std::string_view text, int limit)
{
    int depth = 0;
    for (std::size_t i = 0; i < text.size();) {
        switch (text[i]) {
        case '"':
            i = endOfText(text, i + 1);
            if (i == std::string_view::npos)
                return true;
            continue;
        case '[':
        case '{':
            if (++depth > limit)
                return false;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
        ++i;
    }
    return true;
}

std::string asciiLowercased(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

std::string_view trimmedAscii(std::string_view text)
{
    constexpr std::string_view spaces = " \t\n\r\f\v";
    auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos)
        return {};
    auto last = text.find_last_not_of(spaces);
    return text.substr(first, last - first + 1);
}

std::string doubleText(double value)
{
    // The shortest text that reads back as the same double, always in plain notation: 12.5 ->
    // "12.5", 100.0 -> "100", 100000.0 -> "100000" (never "1e+05", which no amount reader takes).
    // The longest plain double (a minus, 309 digits, or "0." and 324 fraction digits) fits.
    char buffer[400];
    const auto format = std::isfinite(value) ? std::chars_format::fixed : std::chars_format::general;
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    if (error != std::errc())
        return {};
    return std::string(buffer, end);
}

} // namespace

JSON::JSON() = default;
JSON::JSON(std::shared_ptr<Shared> root, const nlohmann::json* node) : root_(std::move(root)), node_(node) { }

JSON JSON::fromNlohmann(nlohmann::json value)
{
    if (value.is_discarded())
        return JSON();
    auto root = std::make_shared<Shared>(Shared { std::move(value) });
    const auto* node = &root->document;
    return JSON(std::move(root), node);
}

JSON::JSON(std::nullptr_t) : JSON(fromNlohmann(nullptr)) { }
JSON::JSON(bool value) : JSON(fromNlohmann(value)) { }
JSON::JSON(int value) : JSON(fromNlohmann(value)) { }
JSON::JSON(long value) : JSON(fromNlohmann(value)) { }
JSON::JSON(long long value) : JSON(fromNlohmann(value)) { }
JSON::JSON(unsigned value) : JSON(fromNlohmann(value)) { }
JSON::JSON(unsigned long value) : JSON(fromNlohmann(value)) { }
JSON::JSON(unsigned long long value) : JSON(fromNlohmann(value)) { }
JSON::JSON(double value) : JSON(fromNlohmann(value)) { }
JSON::JSON(const char* value) : JSON(fromNlohmann(value ? std::string(value) : std::string())) { }
JSON::JSON(std::string value) : JSON(fromNlohmann(std::move(value))) { }
JSON::JSON(std::string_view value) : JSON(fromNlohmann(std::string(value))) { }

JSON JSON::object(std::initializer_list<std::pair<std::string, JSON>> members)
{
    JSON result = fromNlohmann(nlohmann::json::object());
    for (const auto& [key, value] : members)
        result.set(key, value);
    return result;
}

JSON JSON::array(std::initializer_list<JSON> elements)
{
    return array(std::vector<JSON>(elements));
}

JSON JSON::array(const std::vector<JSON>& elements)
{
    JSON result = fromNlohmann(nlohmann::json::array());
    for (const auto& element : elements)
        result.append(element);
    return result;
}

JSON JSON::null() { return JSON(nullptr); }
JSON JSON::missing() { return JSON(); }
JSON JSON::emptyText() { return JSON(std::string()); }

std::optional<JSON> JSON::parse(std::string_view text)
{
    // The parser takes a NUL for the end of its input and would ignore what follows; JSON has no
    // place for one (not even inside a text), so a body holding one is no JSON.
    if (text.find('\0') != std::string_view::npos || !nestsWithin(text, maximumNestingDepth))
        return std::nullopt;
    auto value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return fromNlohmann(std::move(value));
}

JSON::JSON(const JSON&) = default;
JSON::JSON(JSON&&) noexcept = default;
JSON& JSON::operator=(const JSON&) = default;
JSON& JSON::operator=(JSON&&) noexcept = default;
JSON::~JSON() = default;

JSON::Type JSON::type() const
{
    if (!node_)
        return Type::Missing;
    switch (node_->type()) {
    case nlohmann::json::value_t::null:
        return Type::Null;
    case nlohmann::json::value_t::boolean:
        return Type::Boolean;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        return Type::Number;
    case nlohmann::json::value_t::string:
        return Type::String;
    case nlohmann::json::value_t::array:
        return Type::Array;
    case nlohmann::json::value_t::object:
        return Type::Object;
    case nlohmann::json::value_t::binary:
    case nlohmann::json::value_t::discarded:
        break;
    }
    return Type::Missing;
}

JSON JSON::operator[](std::string_view key) const
{
    if (!node_ || !node_->is_object())
        return JSON();
    const auto& members = node_->get_ref<const nlohmann::json::object_t&>();
    auto found = members.find(key);
    if (found == members.end())
        return JSON();
    return JSON(root_, &found->second);
}

JSON JSON::operator[](std::size_t index) const
{
    if (!node_ || !node_->is_array() || index >= node_->size())
        return JSON();
    return JSON(root_, &(*node_)[index]);
}

JSON JSON::operator[](int index) const
{
    if (index < 0)
        return JSON();
    return (*this)[static_cast<std::size_t>(index)];
}

bool JSON::contains(std::string_view key) const
{
    return (*this)[key].exists();
}

int64_t JSON::intValue() const
{
    if (!node_)
        return 0;
    switch (node_->type()) {
    case nlohmann::json::value_t::number_integer:
        return node_->get<int64_t>();
    case nlohmann::json::value_t::number_unsigned: {
        auto value = node_->get<uint64_t>();
        return value > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(value);
    }
    case nlohmann::json::value_t::number_float:
        return NumericText::truncateToInteger(node_->get<double>());
    case nlohmann::json::value_t::boolean:
        return node_->get<bool>() ? 1 : 0;
    case nlohmann::json::value_t::string:
        return NumericText::parseInteger(node_->get_ref<const std::string&>()).value_or(0);
    default:
        return 0;
    }
}

double JSON::doubleValue() const
{
    if (!node_)
        return 0;
    if (node_->is_number())
        return node_->get<double>();
    if (node_->is_boolean())
        return node_->get<bool>() ? 1 : 0;
    if (node_->is_string())
        return NumericText::parseDouble(node_->get_ref<const std::string&>()).value_or(0);
    return 0;
}

float JSON::floatValue() const
{
    return static_cast<float>(doubleValue());
}

std::string JSON::stringValue() const
{
    if (!node_)
        return {};
    switch (node_->type()) {
    case nlohmann::json::value_t::string:
        return node_->get_ref<const std::string&>();
    case nlohmann::json::value_t::number_integer:
        return std::to_string(node_->get<int64_t>());
    case nlohmann::json::value_t::number_unsigned:
        return std::to_string(node_->get<uint64_t>());
    case nlohmann::json::value_t::number_float:
        return doubleText(node_->get<double>());
    case nlohmann::json::value_t::boolean:
        return node_->get<bool>() ? "true" : "false";
    default:
        return {};
    }
}

bool JSON::boolValue() const
{
    if (!node_)
        return false;
    if (node_->is_boolean())
        return node_->get<bool>();
    if (node_->is_number())
        return node_->get<double>() != 0;
    if (node_->is_string()) {
        const auto& text = node_->get_ref<const std::string&>();
        auto word = asciiLowercased(trimmedAscii(text));
        if (word == "true" || word == "yes")
            return true;
        auto number = NumericText::parseDouble(text);
        return number && *number != 0;
    }
    return false;
}

std::optional<std::string> JSON::optionalString() const
{
    if (!isString())
        return std::nullopt;
    return node_->get_ref<const std::string&>();
}

std::optional<int64_t> JSON::optionalInt() const
{
    if (!isNumber())
        return std::nullopt;
    return intValue();
}

std::vector<JSON> JSON::arrayValue() const
{
    std::vector<JSON> elements;
    if (!node_ || !node_->is_array())
        return elements;
    elements.reserve(node_->size());
    for (const auto& element : *node_)
        elements.push_back(JSON(root_, &element));
    return elements;
}

std::vector<std::pair<std::string, JSON>> JSON::dictionaryValue() const
{
    std::vector<std::pair<std::string, JSON>> members;
    if (!node_ || !node_->is_object())
        return members;
    members.reserve(node_->size());
    for (const auto& [key, value] : node_->get_ref<const nlohmann::json::object_t&>())
        members.emplace_back(key, JSON(root_, &value));
    return members;
}

std::vector<std::string> JSON::keys() const
{
    std::vector<std::string> names;
    if (!node_ || !node_->is_object())
        return names;
    names.reserve(node_->size());
    for (const auto& member : node_->get_ref<const nlohmann::json::object_t&>())
        names.push_back(member.first);
    return names;
}

std::size_t JSON::count() const
{
    if (!node_ || !(node_->is_array() || node_->is_object()))
        return 0;
    return node_->size();
}

std::string JSON::dump() const
{
    if (!node_)
        return {};
    // Texts made in code may hold invalid UTF-8; they are written with U+FFFD instead of failing.
    return node_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool JSON::operator==(const JSON& other) const
{
    if (!node_ || !other.node_)
        return !node_ && !other.node_;
    return node_ == other.node_ || *node_ == *other.node_;
}

nlohmann::json JSON::toNlohmann() const
{
    if (!node_)
        return nlohmann::json(nlohmann::json::value_t::discarded);
    return *node_;
}
