// The reader of server HTML into attributed text on any bytes: broken text is refused, every other
// text is read to characters whose runs cover it exactly, and nothing inside a script survives.
#include "fuzz/FuzzInput.h"
#include "platform/foundation/Text.h"
#include "platform/ui/HTMLAttributedString.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view html = fuzzText(data, size);
    const auto read = attributedStringFromHTML(html, { UIFont::systemFont(14), UIColor::black(), std::nullopt });
    FUZZ_REQUIRE(read.has_value() == Text::isValidUTF8(html));
    if (!read)
        return 0;
    FUZZ_REQUIRE(Text::isValidUTF8(read->string()));
    std::size_t covered = 0;
    for (const auto& run : read->runs()) {
        FUZZ_REQUIRE(run.location == covered);
        covered += run.length;
    }
    FUZZ_REQUIRE(covered == read->length());
    const auto wrapped = attributedStringFromHTML("<script>" + std::string(html) + "</script>ok");
    if (Text::lowercased(html).find("</script") == std::string::npos)
        FUZZ_REQUIRE(wrapped && wrapped->string() == "ok");
    return 0;
}
