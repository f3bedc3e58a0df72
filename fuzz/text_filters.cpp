// The text-input filters on any text: the amount check, the mobile-number grouping (valid text
// stays valid text, with at most two spaces added) and the markup stripping (never longer).
#include "fuzz/FuzzInput.h"
#include "app/Expand/KSMMMoneyInputControl.h"
#include "platform/foundation/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzText(data, size);
    (void)KSMMMoneyInputControl::isWellFormedAmount(text);
    const std::string grouped = KSMMMoneyInputControl::groupedMobileNumber(text);
    if (Text::isValidUTF8(text) && text.find(' ') == std::string_view::npos) {
        FUZZ_REQUIRE(Text::isValidUTF8(grouped));
        FUZZ_REQUIRE(grouped.size() <= text.size() + 2);
    }
    const std::string stripped = KSMMMoneyInputControl::getZZwithString(text);
    FUZZ_REQUIRE(stripped.size() <= Text::validUTF8(text).size());
    (void)Text::lowercased(text);
    (void)Text::characterCount(text);
    (void)Text::suffixCharacters(text, size % 5);
    return 0;
}
