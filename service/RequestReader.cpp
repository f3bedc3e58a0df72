#include "service/RequestReader.h"

#include <string>
#include <string_view>

#include "service/FormDecoder.h"

namespace {

constexpr const char* receivedBytesKey = "ksmm-received-bytes";

bool addFields(ApiRequest& request, std::string_view encoded)
{
    auto fields = FormDecoder::decode(encoded);
    if (!fields)
        return false;
    for (auto& [name, value] : *fields)
        request.parameters[std::move(name)] = std::move(value);
    return true;
}

std::string_view bodyText(SoupServerMessage* message)
{
    SoupMessageBody* body = soup_server_message_get_request_body(message);
    if (!body || !body->data)
        return {};
    return std::string_view(body->data, static_cast<std::size_t>(body->length));
}

bool isFormBody(SoupServerMessage* message)
{
    const char* type = soup_message_headers_get_content_type(soup_server_message_get_request_headers(message), nullptr);
    return type && g_ascii_strcasecmp(type, "application/x-www-form-urlencoded") == 0;
}

void countChunk(SoupServerMessage* message, GBytes* chunk)
{
    auto received = GPOINTER_TO_SIZE(g_object_get_data(G_OBJECT(message), receivedBytesKey)) + g_bytes_get_size(chunk);
    g_object_set_data(G_OBJECT(message), receivedBytesKey, GSIZE_TO_POINTER(received));
    if (received > RequestReader::largestBody && soup_server_message_get_status(message) == 0) {
        // The rest is read and dropped, so the connection stays in step and the client hears why.
        soup_message_body_set_accumulate(soup_server_message_get_request_body(message), FALSE);
        RequestReader::send(message, RequestReader::tooLarge());
    }
}

} // namespace

ServiceReply RequestReader::tooLarge()
{
    return ServiceReply::failure(ServiceStatus::requestTooLarge, "请求内容过大", 413);
}

void RequestReader::send(SoupServerMessage* message, const ServiceReply& reply)
{
    soup_server_message_set_status(message, reply.httpStatus, nullptr);
    soup_server_message_set_response(message, reply.contentType.c_str(), SOUP_MEMORY_COPY, reply.body.data(), reply.body.size());
}

void RequestReader::watchBodySize(SoupServerMessage* message)
{
    SoupMessageHeaders* headers = soup_server_message_get_request_headers(message);
    if (soup_message_headers_get_encoding(headers) == SOUP_ENCODING_CONTENT_LENGTH
        && static_cast<std::size_t>(soup_message_headers_get_content_length(headers)) > largestBody) {
        send(message, tooLarge());
        return;
    }
    g_signal_connect(message, "got-chunk", G_CALLBACK(countChunk), nullptr);
}

std::variant<ApiRequest, ServiceReply> RequestReader::read(SoupServerMessage* message)
{
    ApiRequest request;
    request.method = soup_server_message_get_method(message);
    if (request.method != "GET" && request.method != "POST" && request.method != "HEAD")
        return ServiceReply::failure(ServiceStatus::methodNotAllowed, "不支持的请求方法", 405);

    GUri* uri = soup_server_message_get_uri(message);
    request.path = g_uri_get_path(uri);
    std::string_view body = bodyText(message);
    if (body.size() > largestBody)
        return tooLarge();

    const char* query = g_uri_get_query(uri);
    bool readable = addFields(request, query ? query : "");
    if (readable && request.method == "POST" && isFormBody(message))
        readable = addFields(request, body);
    if (!readable)
        return ServiceReply::failure(ServiceStatus::malformedRequest, "请求格式错误", 400);
    if (const char* cookies = soup_message_headers_get_one(soup_server_message_get_request_headers(message), "Cookie"))
        request.addCookies(cookies);
    for (const auto& [name, value] : request.parameters) {
        if (name.size() > largestParameter || value.size() > largestParameter)
            return ServiceReply::failure(ServiceStatus::requestTooLarge, "请求参数过长", 413);
    }
    return request;
}
