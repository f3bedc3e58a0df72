#pragma once

#include <string>

class JSON;

// A value handed over from a page's script: its kind and its string conversion as the script
// itself made it (String(value)), which is what the app reads. Numbers keep their value too.
class JSValue {
public:
    enum class Type { Undefined, Null, Boolean, Number, String, Object };

    JSValue() = default;
    static JSValue undefined() { return {}; }
    static JSValue null();
    static JSValue boolean(bool value);
    // The text is the script's own conversion: 100 → "100", 9.5 → "9.5", NaN → "NaN".
    static JSValue number(double value);
    static JSValue string(std::string value);
    // An object or array, with the text String() gave for it ("[object Object]", "1,2").
    static JSValue object(std::string text);
    // A value as a page describes it in a bridge message: {"type", "text", "number"}. Anything
    // malformed reads as undefined.
    static JSValue fromDescription(const JSON& description);

    Type type() const { return type_; }
    bool isUndefined() const { return type_ == Type::Undefined; }
    bool isNull() const { return type_ == Type::Null; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }

    // The script's string conversion ("undefined" and "null" for those).
    const std::string& toString() const { return text_; }
    // The number for a number, NaN for anything else.
    double toNumber() const;

    bool operator==(const JSValue& other) const = default;

private:
    JSValue(Type type, std::string text, double number = 0);
    Type type_ = Type::Undefined;
    std::string text_ = "undefined";
    double number_ = 0;
};
