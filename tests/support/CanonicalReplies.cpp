#include "tests/support/CanonicalReplies.h"

JSON CanonicalReplies::okEnvelope(const JSON& data)
{
    JSON envelope = JSON::object({ { "status", 0 }, { "msg", "请求成功" } });
    if (data.exists())
        envelope.set("data", data);
    return envelope;
}

JSON CanonicalReplies::failureEnvelope(int status, std::string_view message)
{
    return JSON::object({ { "status", status }, { "msg", JSON(message) } });
}
