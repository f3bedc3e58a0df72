// The reply envelope on any body: every reply, however malformed, ends in exactly one success or
// one failure, and success only for a status that is the number 0.
#include "fuzz/FuzzInput.h"
#include "app/Class/Root/Request.h"
#include "platform/foundation/JSON.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto body = JSON::parse(fuzzText(data, size));
    if (!body)
        return 0;
    int successes = 0;
    int failures = 0;
    const RequestSuccess success = [&](const JSON&, const std::string&) { ++successes; };
    const RequestFailure failure = [&](const Error&, const std::string&) { ++failures; };
    handlePostResponse(HTTPResult<JSON>::success(*body, 200), failure, success);
    handleGetResponse(HTTPResult<JSON>::success(*body, 500), failure, success);
    FUZZ_REQUIRE(successes + failures == 2);
    const JSON status = (*body)["status"];
    const bool statusIsZero = body->isObject() && status.isNumber() && status.doubleValue() == 0;
    FUZZ_REQUIRE(successes == (statusIsZero ? 2 : 0));
    return 0;
}
