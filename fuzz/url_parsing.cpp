// URL parsing and percent-encoding: a parsed URL parses again to the same parts; an engine's
// address, once encoded, is a URL the strict parser takes; encoding then decoding gives the text
// back (UTF-8 text: other bytes do not decode).
#include "fuzz/FuzzInput.h"
#include "platform/foundation/CharacterSet.h"
#include "platform/foundation/PercentEncoding.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/URL.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzText(data, size);
    if (const auto url = URL::fromString(text)) {
        const auto again = URL::fromString(url->absoluteString());
        FUZZ_REQUIRE(again && again->host() == url->host() && again->port() == url->port());
        (void)url->path();
        (void)url->queryItems();
        FUZZ_REQUIRE(!url->port() || (*url->port() >= 0 && *url->port() <= 65535));
        FUZZ_REQUIRE(url->host().find_first_of("[]") == std::string::npos);
    }
    if (const auto engine = URL::fromEngineString(text))
        FUZZ_REQUIRE(URL::fromString(engine->absoluteString()).has_value());
    // Decoding gives back UTF-8 text only, as the platform's does.
    const std::string encoded = PercentEncoding::encode(text, CharacterSet::alphanumerics());
    if (Text::isValidUTF8(text))
        FUZZ_REQUIRE(PercentEncoding::decode(encoded) == std::string(text));
    (void)PercentEncoding::decode(text);
    return 0;
}
