#include "platform/web/JSValue.h"

#include "platform/foundation/JSON.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Number to text as a script does it for the common cases: integers without a fraction, the
// shortest digits that read back the same, the names of the special values.
std::string scriptNumberText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0)
        return "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

JSValue::JSValue(Type type, std::string text, double number)
    : type_(type)
    , text_(std::move(text))
    , number_(number)
{
}

JSValue JSValue::null()
{
    return JSValue(Type::Null, "null");
}

JSValue JSValue::boolean(bool value)
{
    return JSValue(Type::Boolean, value ? "true" : "false", value ? 1 : 0);
}

JSValue JSValue::number(double value)
{
    return JSValue(Type::Number, scriptNumberText(value), value);
}

JSValue JSValue::string(std::string value)
{
    return JSValue(Type::String, std::move(value));
}

JSValue JSValue::object(std::string text)
{
    return JSValue(Type::Object, std::move(text));
}

JSValue JSValue::fromDescription(const JSON& description)
{
    const auto type = description["type"].optionalString();
    const auto text = description["text"].optionalString();
    if (!type || !text)
        return undefined();
    if (*type == "null")
        return null();
    if (*type == "boolean")
        return boolean(*text == "true");
    if (*type == "number") {
        // NaN and the infinities do not survive JSON; their text does.
        const JSON number = description["number"];
        if (number.isNumber())
            return JSValue(Type::Number, *text, number.doubleValue());
        return JSValue(Type::Number, *text, std::numeric_limits<double>::quiet_NaN());
    }
    if (*type == "string")
        return string(*text);
    if (*type == "object" || *type == "function")
        return object(*text);
    return undefined();
}

double JSValue::toNumber() const
{
    return type_ == Type::Number || type_ == Type::Boolean ? number_ : std::numeric_limits<double>::quiet_NaN();
}
