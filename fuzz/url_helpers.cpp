// The URL helpers on any texts: a parameter's value is read from the query (a name and an
// address, one per line), values appended to an address cannot add keys, found addresses are
// parts of the text, and the amount check always answers with one of its outcomes, calling only
// whole numbers too large or too small.
#include "fuzz/FuzzInput.h"
#include "app/Class/Root/URLHelpers.h"
#include "platform/foundation/Decimal.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/URL.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzText(data, size);
    const auto [name, address] = fuzzTwoTexts(text);
    (void)getParameter(name, address);
    const std::string appended = appendingQuery("http://m.example.com/a.aspx?x=1", { { "k", std::string(address) } });
    if (const auto url = URL::fromString(appended)) {
        FUZZ_REQUIRE(url->queryItems().size() == 2);
        if (Text::isValidUTF8(address))
            FUZZ_REQUIRE(url->queryValue("k") == std::string(address));
    }
    for (const auto& found : findURLs(text))
        FUZZ_REQUIRE(text.find(found) != std::string_view::npos);
    const auto check = validateRechargeAmount(text);
    FUZZ_REQUIRE(!check.text.empty());
    // A number too large or too small to hold is still a number: nothing in it but a sign, digits
    // and a point (a line break or vertical tab after it makes no number).
    if (check.code != RechargeAmountCheck::notANumber && check.code != RechargeAmountCheck::valid)
        if (!Decimal::parse(text))
            FUZZ_REQUIRE(Text::trimmed(text).find_first_not_of("+-.0123456789") == std::string::npos);
    return 0;
}
