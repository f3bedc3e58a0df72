#include "service/ServiceReply.h"

namespace {

ServiceReply make(unsigned httpStatus, std::string contentType, std::string body)
{
    ServiceReply reply;
    reply.httpStatus = httpStatus;
    reply.contentType = std::move(contentType);
    reply.body = std::move(body);
    return reply;
}

constexpr const char* jsonType = "application/json; charset=utf-8";

} // namespace

ServiceReply ServiceReply::success(JSON data, std::string message)
{
    JSON envelope = JSON::object({ { "status", ServiceStatus::ok }, { "msg", std::move(message) } });
    envelope.set("data", data.exists() ? std::move(data) : JSON::null());
    return make(200, jsonType, envelope.dump());
}

ServiceReply ServiceReply::failure(int status, std::string message, unsigned httpStatus)
{
    JSON envelope = JSON::object({ { "status", status }, { "msg", std::move(message) } });
    return make(httpStatus, jsonType, envelope.dump());
}

ServiceReply ServiceReply::failure(int status, std::string message, JSON data)
{
    JSON envelope = JSON::object({ { "status", status }, { "msg", std::move(message) } });
    envelope.set("data", std::move(data));
    return make(200, jsonType, envelope.dump());
}

ServiceReply ServiceReply::json(const JSON& body)
{
    return make(200, jsonType, body.dump());
}

ServiceReply ServiceReply::html(std::string page, unsigned httpStatus)
{
    return make(httpStatus, "text/html; charset=utf-8", std::move(page));
}

ServiceReply ServiceReply::png(std::string bytes)
{
    return make(200, "image/png", std::move(bytes));
}

ServiceReply ServiceReply::redirect(std::string location)
{
    ServiceReply reply = make(302, "text/plain; charset=utf-8", "");
    reply.headers.emplace_back("Location", std::move(location));
    return reply;
}
