// The JSON reader on any bytes: never crashes, reads the whole text (a NUL anywhere is refused),
// and what it reads is written back as a text it reads again to the same value.
#include "fuzz/FuzzInput.h"
#include "platform/foundation/JSON.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzText(data, size);
    const auto value = JSON::parse(text);
    if (!value)
        return 0;
    // The whole text was read: none holds a NUL, and a text with more after it is refused.
    FUZZ_REQUIRE(text.find('\0') == std::string_view::npos);
    FUZZ_REQUIRE(!JSON::parse(std::string(text) + " x"));
    (void)value->stringValue();
    (void)value->intValue();
    (void)value->boolValue();
    (void)(*value)["data"]["list"][0].doubleValue();
    const std::string written = value->dump();
    const auto again = JSON::parse(written);
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(again->dump() == written);
    return 0;
}
