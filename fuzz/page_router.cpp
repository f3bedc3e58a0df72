// The in-app web page's router on any address: a frame inside the page never makes the app act,
// and a foreign host is never loaded.
#include "fuzz/FuzzInput.h"
#include "app/Expand/MMWebPageRouter.h"
#include "platform/foundation/URL.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const MMWebPageRouter router({ "http://web.test", "http://uc.test", "https://chat.test:8443", "http://help.test" });
    const auto url = URL::fromEngineString(fuzzText(data, size));
    const auto page = router.route(url, true);
    const auto frame = router.route(url, false);
    using Action = MMWebPageRoute::Action;
    FUZZ_REQUIRE(frame.action == Action::load || frame.action == Action::refuse);
    if (page.allowsLoad() || frame.allowsLoad())
        FUZZ_REQUIRE(url && router.isOwnHost(*url));
    if (page.action == Action::openExternally)
        FUZZ_REQUIRE(url && MMWebPageRouter::isWebScheme(*url));
    return 0;
}
