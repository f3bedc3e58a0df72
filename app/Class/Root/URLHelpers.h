#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/net/FormEncoding.h"

// Small helpers shared by the request layer, the in-app web page and a few screens.

// The value of the query key `name` in `url` (letter case ignored), as it stands in the URL; the
// empty text when the key is absent. Only a whole key matches: in "orderid=7&id=5" the value of
// "id" is "5". The name is taken literally, never as a pattern.
std::string getParameter(std::string_view name, std::string_view url);

// The web addresses in `text` (with an http, https or ftp scheme, or starting with "www"), in
// order of appearance, repeats included.
std::vector<std::string> findURLs(std::string_view text);

// The 16-byte MD5 digest of `data`.
std::string md5Data(std::string_view data);
// `data` as lower-case hexadecimal, two digits per byte.
std::string hexString(std::string_view data);

// Whether `url` parses (as an address handed over from outside, see URL::fromEngineString) with
// exactly the scheme `scheme`, letter case ignored as in every scheme: "com.a.b://x" has the
// scheme "com.a.b", "com.a.bc://x" has not.
bool hasURLScheme(std::string_view url, std::string_view scheme);

// `url` with the items appended as its query (after "?", or "&" when it has one already), every
// name and value percent-encoded, so that no value can change what the URL means.
std::string appendingQuery(std::string_view url, const FormParameters& items);

// The verdict on a typed top-up amount in yuan.
struct RechargeAmountCheck {
    enum Code { valid = 0, tooLarge = 1, tooSmall = 2, notANumber = 3 };

    int code = notANumber;
    // The amount in cents as decimal text when valid, else the message to show.
    std::string text;

    bool operator==(const RechargeAmountCheck&) const = default;
};

// Checks a typed amount with exact decimal arithmetic: the amount times 100, rounded half away from
// zero to two decimals, must lie from 100 to 99999999; the valid text is its integer part (cents).
RechargeAmountCheck validateRechargeAmount(std::string_view amount);
