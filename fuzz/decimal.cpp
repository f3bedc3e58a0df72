// Money amounts: whatever parses is written and read back to the same value, rounded and
// formatted values read back too, and arithmetic answers or refuses without overflowing.
#include "fuzz/FuzzInput.h"
#include "platform/foundation/Decimal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [first, second] = fuzzTwoTexts(fuzzText(data, size));
    const auto value = Decimal::parse(first);
    if (!value)
        return 0;
    FUZZ_REQUIRE(Decimal::parse(value->description()) == value);
    for (int places : { 0, 2, 18 }) {
        const Decimal rounded = value->rounded(places);
        FUZZ_REQUIRE(Decimal::parse(rounded.description()) == rounded);
        FUZZ_REQUIRE(Decimal::parse(value->formatted(places)) == rounded);
    }
    (void)value->cents();
    (void)value->multipliedByPowerOf10(2);
    (void)value->multipliedBy(100);
    if (const auto other = Decimal::parse(second)) {
        if (const auto sum = value->adding(*other))
            FUZZ_REQUIRE(sum->subtracting(*other) == value);
        (void)value->subtracting(*other);
    }
    return 0;
}
