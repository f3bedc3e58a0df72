#include "tests/support/StubReply.h"

StubReply StubReply::json(const JSON& value, int status)
{
    StubReply reply;
    reply.status = status;
    reply.body = value.dump();
    return reply;
}

StubReply StubReply::raw(std::string body, std::string contentType, int status)
{
    StubReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

StubReply StubReply::dropped()
{
    StubReply reply;
    reply.dropConnection = true;
    return reply;
}

StubReply StubReply::redirect(const std::string& location)
{
    StubReply reply = raw("", "text/html", 302);
    reply.headers.emplace_back("Location", location);
    return reply;
}

StubReply StubReply::withStatus(int newStatus) const
{
    StubReply reply = *this;
    reply.status = newStatus;
    return reply;
}

StubReply StubReply::withBodyNeverEnding() const
{
    StubReply reply = *this;
    reply.bodyNeverEnds = true;
    return reply;
}

StubReply StubReply::after(double seconds) const
{
    StubReply reply = *this;
    reply.delaySeconds = seconds;
    return reply;
}
