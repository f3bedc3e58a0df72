// The JSON reader on any bytes: never crashes, and what it reads is written back as a text it
// reads again to the same value.
#include "fuzz/FuzzInput.h"
#include "platform/foundation/JSON.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto value = JSON::parse(fuzzText(data, size));
    if (!value)
        return 0;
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
