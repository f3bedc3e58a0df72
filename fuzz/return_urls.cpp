// Return addresses that open the app: the credit certification's return is recognised by its
// scheme alone, in any letter case and whatever follows it, and never by a longer scheme or any
// other text that merely begins the same way. The input is a scheme (first line) and an address.
#include <string>

#include "app/Class/Root/URLHelpers.h"
#include "fuzz/FuzzInput.h"
#include "platform/foundation/URL.h"

namespace {

constexpr std::string_view returnScheme = "com.quorvan.zmrz";

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `text` begins with `scheme` and ":", ASCII letter case ignored.
bool beginsWithScheme(std::string_view text, std::string_view scheme)
{
    if (text.size() <= scheme.size() || text[scheme.size()] != ':')
        return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (asciiLower(text[i]) != asciiLower(scheme[i]))
            return false;
    return true;
}

// The text with its ASCII letters' case flipped where the fuzzer's bytes say so.
std::string mixedCase(std::string_view text, std::string_view pattern)
{
    std::string mixed(text);
    for (std::size_t i = 0; i < mixed.size() && !pattern.empty(); ++i) {
        const bool flip = (static_cast<unsigned char>(pattern[i % pattern.size()]) >> (i % 8)) & 1;
        char& c = mixed[i];
        if (flip && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return mixed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [scheme, address] = fuzzTwoTexts(fuzzText(data, size));

    // Any scheme: a match is an address that begins with that scheme and ":".
    if (hasURLScheme(address, scheme))
        FUZZ_REQUIRE(beginsWithScheme(address, scheme));

    // The return's own scheme, written in any case, before what the fuzzer gives.
    const std::string returnAddress = mixedCase(returnScheme, scheme) + ":" + std::string(address);
    const bool parses = URL::fromEngineString(returnAddress).has_value();
    FUZZ_REQUIRE(hasURLScheme(returnAddress, returnScheme) == parses);
    // The return's scheme followed by more than ":" is another app's scheme, or no address at all.
    if (!address.empty() && address.front() != ':')
        FUZZ_REQUIRE(!hasURLScheme(std::string(returnScheme) + std::string(address), returnScheme));
    // Addresses that do not begin with the scheme and ":" are never the return.
    if (!beginsWithScheme(address, returnScheme))
        FUZZ_REQUIRE(!hasURLScheme(address, returnScheme));
    return 0;
}
