// The reader of server HTML into attributed text on any bytes: broken text is refused, every other
// text is read to characters whose runs cover it exactly and are never more than its bytes, nothing
// inside a script survives, and the time taken grows linearly with the markup (for some of the
// inputs: the input repeated to 2 KB and to 32 KB, the larger read in at most 4 times its share,
// with 2 ms to spare).
#include <algorithm>
#include <chrono>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/foundation/Text.h"
#include "platform/ui/HTMLAttributedString.h"

namespace {

const TextAttributes& base()
{
    static const TextAttributes attributes { UIFont::systemFont(14), UIColor::black(), std::nullopt };
    return attributes;
}

// The shortest of three readings, in seconds (the least disturbed by the rest of the machine).
double readingTime(const std::string& html)
{
    double shortest = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        (void)attributedStringFromHTML(html, base());
        shortest = std::min(shortest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return shortest;
}

// Whether this input also gets the time check: every fourth run (the first included, so a kept
// finding checks it when run alone), so the fuzzer keeps most of its speed for the other properties.
bool timed(std::string_view html)
{
    static unsigned runs = 0;
    return runs++ % 4 == 0 && !html.empty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view html = fuzzText(data, size);
    const auto read = attributedStringFromHTML(html, base());
    FUZZ_REQUIRE(read.has_value() == Text::isValidUTF8(html));
    if (!read)
        return 0;
    FUZZ_REQUIRE(Text::isValidUTF8(read->string()));
    FUZZ_REQUIRE(read->string().size() <= html.size());
    std::size_t covered = 0;
    for (const auto& run : read->runs()) {
        FUZZ_REQUIRE(run.location == covered);
        FUZZ_REQUIRE(run.length > 0);
        covered += run.length;
    }
    FUZZ_REQUIRE(covered == read->length());
    const auto wrapped = attributedStringFromHTML("<script>" + std::string(html) + "</script>ok");
    if (Text::lowercased(html).find("</script") == std::string::npos)
        FUZZ_REQUIRE(wrapped && wrapped->string() == "ok");

    if (timed(html)) {
        std::string small;
        while (small.size() < 2048)
            small += html;
        std::string large;
        for (int copy = 0; copy < 16; ++copy)
            large += small;
        FUZZ_REQUIRE(readingTime(large) <= 4 * 16 * readingTime(small) + 0.002);
    }
    return 0;
}
