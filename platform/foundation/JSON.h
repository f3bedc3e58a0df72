#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The decoded form of every server reply and the model type of every screen.
//
// A JSON value is a cheap, immutable-by-default view into a shared document: copying one copies a
// pointer, and reading a key or an index never fails (a missing key reads as `missing`, which is
// distinct from a present null). Writing through the mutating calls copies the shared document
// first when others still see it (copy on write), so a value handed to a screen never changes
// under it.
//
// Reading rules (the server sends numbers and numeric texts interchangeably):
//  - intValue: a number's value (truncated toward zero), a text that holds a number, 1 for true,
//    0 for anything else.
//  - stringValue: a text unchanged, a number as its shortest decimal text in plain notation
//    (integers without a fraction, never an exponent: 100000.0 gives "100000"),
//    "true"/"false" for Booleans, "" for missing, null, arrays and objects.
//  - boolValue: true for true, a non-zero number, or a text that holds a non-zero number or reads
//    "true"/"yes" (any case); false for everything else, missing and null included.
//  - doubleValue / floatValue: like intValue, without truncation.
class JSON {
public:
    enum class Type { Missing, Null, Boolean, Number, String, Array, Object };

    JSON(); // missing
    JSON(std::nullptr_t);
    JSON(bool value);
    JSON(int value);
    JSON(long value);
    JSON(long long value);
    JSON(unsigned value);
    JSON(unsigned long value);
    JSON(unsigned long long value);
    JSON(double value);
    JSON(const char* value);
    JSON(std::string value);
    JSON(std::string_view value);
    // An object from key/value pairs: JSON::object({{"id", "1"}, {"name", "x"}}).
    static JSON object(std::initializer_list<std::pair<std::string, JSON>> members = {});
    static JSON array(std::initializer_list<JSON> elements = {});
    static JSON array(const std::vector<JSON>& elements);
    static JSON null();
    static JSON missing();
    // "An empty JSON text value": a present text that is empty.
    static JSON emptyText();

    // Parses the whole text; top-level fragments (a bare text, number, true, null) are allowed.
    // Returns nullopt when the text is not JSON (a NUL byte anywhere included) or nests
    // arrays/objects more than 512 deep.
    static std::optional<JSON> parse(std::string_view text);

    JSON(const JSON&);
    JSON(JSON&&) noexcept;
    JSON& operator=(const JSON&);
    JSON& operator=(JSON&&) noexcept;
    ~JSON();

    Type type() const;
    bool exists() const { return type() != Type::Missing; }
    bool isNull() const { return type() == Type::Null; }
    bool isMissingOrNull() const { return type() == Type::Missing || type() == Type::Null; }
    bool isBool() const { return type() == Type::Boolean; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // Reading never fails: a missing key, an index out of range, or a read of something that is
    // not an object/array gives `missing`.
    JSON operator[](std::string_view key) const;
    JSON operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    JSON operator[](const std::string& key) const { return (*this)[std::string_view(key)]; }
    JSON operator[](std::size_t index) const;
    JSON operator[](int index) const;
    bool contains(std::string_view key) const;

    int64_t intValue() const;
    double doubleValue() const;
    float floatValue() const;
    std::string stringValue() const;
    bool boolValue() const;
    // Strict readings: a text only when the value is a JSON text, an integer only when it is a JSON
    // number (truncated toward zero); none for everything else.
    std::optional<std::string> optionalString() const;
    std::optional<int64_t> optionalInt() const;

    // Elements of an array (empty when not one); members of an object (empty when not one).
    std::vector<JSON> arrayValue() const;
    std::vector<std::pair<std::string, JSON>> dictionaryValue() const; // in key order
    std::vector<std::string> keys() const;
    // Array length, object key count, else 0.
    std::size_t count() const;
    bool empty() const { return count() == 0; }

    // Compact JSON text of the value ("" for missing).
    std::string dump() const;

    // Whole-value equality (missing equals only missing).
    bool operator==(const JSON& other) const;
    bool operator!=(const JSON& other) const { return !(*this == other); }

    // Writing. `set` makes a missing/null value an object first; `append` makes it an array first.
    // Setting a key to `missing` removes it; appending `missing` does nothing.
    JSON& set(std::string_view key, JSON value);
    JSON& remove(std::string_view key);
    JSON& append(JSON value);
    // Appends every element of another array (a list page appended to a list).
    JSON& appendContentsOf(const JSON& array);
    // This value merged with another of the same kind: two arrays give their concatenation (this
    // one's elements first), two objects give this one's members overwritten by the other's
    // (objects under the same key merged in turn), two scalars of the same kind give the other.
    // None when the kinds differ (null and an array, an array and missing...).
    std::optional<JSON> merged(const JSON& other) const;
    JSON& setAt(std::size_t index, JSON value); // no-op when out of range, not an array, or missing
    JSON& removeAt(std::size_t index);          // no-op when out of range or not an array

    // Interoperation with the underlying library (for net/ and the demo service).
    static JSON fromNlohmann(nlohmann::json value);
    nlohmann::json toNlohmann() const;

private:
    struct Shared;
    JSON(std::shared_ptr<Shared> root, const nlohmann::json* node);
    void makeUnique();
    nlohmann::json& mutableNode();
    nlohmann::json takeNlohmann() &&;

    std::shared_ptr<Shared> root_;
    const nlohmann::json* node_ = nullptr; // null pointer = missing
};
