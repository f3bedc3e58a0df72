#include "platform/foundation/JSON.h"

#include <nlohmann/json.hpp>

// The writing half of JSON: every write leaves other views of the same document untouched.

namespace {

using Node = nlohmann::json;

std::optional<Node> mergedNodes(const Node& base, const Node& other)
{
    if (base.type() != other.type()) {
        // Numbers of any representation (integer, unsigned, floating) are one kind.
        if (!(base.is_number() && other.is_number()))
            return std::nullopt;
        return other;
    }
    if (base.is_array()) {
        Node result = base;
        result.insert(result.end(), other.begin(), other.end());
        return result;
    }
    if (base.is_object()) {
        Node result = base;
        for (auto member = other.begin(); member != other.end(); ++member) {
            auto existing = result.find(member.key());
            if (existing != result.end() && existing->is_object() && member->is_object())
                *existing = *mergedNodes(*existing, *member);
            else
                result[member.key()] = *member;
        }
        return result;
    }
    return other;
}

} // namespace

void JSON::makeUnique()
{
    if (!node_) {
        *this = fromNlohmann(nullptr);
        return;
    }
    // Others see this document: write into a copy of just the part this value shows.
    if (root_.use_count() != 1)
        *this = fromNlohmann(*node_);
}

nlohmann::json& JSON::mutableNode()
{
    makeUnique();
    // The document is owned by this value alone now, and it was never const.
    return const_cast<nlohmann::json&>(*node_);
}

nlohmann::json JSON::takeNlohmann() &&
{
    if (!node_)
        return nlohmann::json(nlohmann::json::value_t::discarded);
    // Nobody else sees this document: move the node out instead of copying it.
    nlohmann::json node = root_.use_count() == 1 ? std::move(const_cast<nlohmann::json&>(*node_)) : *node_;
    // Let go of the document at once, so a value written into its own document (a.set("x", a["y"]))
    // leaves the target the only owner and is written in place.
    *this = JSON();
    return node;
}

JSON& JSON::set(std::string_view key, JSON value)
{
    if (!value.exists())
        return remove(key);
    if (isMissingOrNull())
        *this = fromNlohmann(nlohmann::json::object());
    if (!isObject())
        return *this;
    auto node = std::move(value).takeNlohmann();
    auto& members = mutableNode().get_ref<nlohmann::json::object_t&>();
    auto found = members.find(key);
    if (found != members.end())
        found->second = std::move(node);
    else
        members.emplace(std::string(key), std::move(node));
    return *this;
}

JSON& JSON::remove(std::string_view key)
{
    if (!contains(key))
        return *this;
    auto& members = mutableNode().get_ref<nlohmann::json::object_t&>();
    auto found = members.find(key);
    members.erase(found);
    return *this;
}

JSON& JSON::append(JSON value)
{
    if (!value.exists())
        return *this;
    if (isMissingOrNull())
        *this = fromNlohmann(nlohmann::json::array());
    if (!isArray())
        return *this;
    mutableNode().push_back(std::move(value).takeNlohmann());
    return *this;
}

JSON& JSON::appendContentsOf(const JSON& array)
{
    if (!array.isArray())
        return *this;
    if (isMissingOrNull())
        *this = fromNlohmann(nlohmann::json::array());
    if (!isArray())
        return *this;
    // Copy the elements first: `array` may be a view of this very document.
    nlohmann::json elements = *array.node_;
    auto& target = mutableNode();
    for (auto& element : elements)
        target.push_back(std::move(element));
    return *this;
}

std::optional<JSON> JSON::merged(const JSON& other) const
{
    if (!node_ || !other.node_)
        return std::nullopt;
    auto result = mergedNodes(*node_, *other.node_);
    if (!result)
        return std::nullopt;
    return fromNlohmann(std::move(*result));
}

JSON& JSON::setAt(std::size_t index, JSON value)
{
    if (!isArray() || index >= count() || !value.exists())
        return *this;
    auto node = std::move(value).takeNlohmann();
    mutableNode()[index] = std::move(node);
    return *this;
}

JSON& JSON::removeAt(std::size_t index)
{
    if (!isArray() || index >= count())
        return *this;
    auto& elements = mutableNode();
    elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(index));
    return *this;
}
