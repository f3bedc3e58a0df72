#include "service/RequestReader.h"

#include <string>
#include <string_view>

#include "platform/foundation/Text.h"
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

bool hasContentType(SoupServerMessage* message, const char* expected)
{
    const char* type = soup_message_headers_get_content_type(soup_server_message_get_request_headers(message), nullptr);
    return type && g_ascii_strcasecmp(type, expected) == 0;
}

bool isFormBody(SoupServerMessage* message)
{
    return hasContentType(message, "application/x-www-form-urlencoded");
}

bool isMultipartBody(SoupServerMessage* message)
{
    return hasContentType(message, "multipart/form-data");
}

std::size_t largestBodyOf(SoupServerMessage* message)
{
    return isMultipartBody(message) ? RequestReader::largestUpload : RequestReader::largestBody;
}

// The parts of a multipart form: text parts become parameters, parts with a file name files. False
// when the form does not decode or a part has no name.
bool addParts(ApiRequest& request, SoupServerMessage* message, std::string_view body)
{
    GBytes* bytes = g_bytes_new(body.data(), body.size());
    SoupMultipart* multipart = soup_multipart_new_from_message(soup_server_message_get_request_headers(message), bytes);
    g_bytes_unref(bytes);
    if (!multipart)
        return false;
    bool readable = true;
    for (int index = 0; readable && index < soup_multipart_get_length(multipart); ++index) {
        SoupMessageHeaders* headers = nullptr;
        GBytes* part = nullptr;
        readable = soup_multipart_get_part(multipart, index, &headers, &part);
        char* disposition = nullptr;
        GHashTable* parameters = nullptr;
        if (readable)
            readable = soup_message_headers_get_content_disposition(headers, &disposition, &parameters);
        const char* name = readable ? static_cast<const char*>(g_hash_table_lookup(parameters, "name")) : nullptr;
        if (name) {
            gsize size = 0;
            const auto* data = static_cast<const char*>(g_bytes_get_data(part, &size));
            std::string value(data ? data : "", data ? size : 0);
            if (const char* fileName = static_cast<const char*>(g_hash_table_lookup(parameters, "filename"))) {
                const char* type = soup_message_headers_get_content_type(headers, nullptr);
                request.files[name] = UploadedFile { fileName, type ? type : "", std::move(value) };
            } else if (Text::isValidUTF8(value)) { // a NUL is valid UTF-8 (GLib's check refuses it)
                request.parameters[name] = std::move(value);
            } else {
                readable = false;
            }
        } else {
            readable = false;
        }
        g_free(disposition);
        if (parameters)
            g_hash_table_destroy(parameters);
    }
    soup_multipart_free(multipart);
    return readable;
}

void countChunk(SoupServerMessage* message, GBytes* chunk)
{
    auto received = GPOINTER_TO_SIZE(g_object_get_data(G_OBJECT(message), receivedBytesKey)) + g_bytes_get_size(chunk);
    g_object_set_data(G_OBJECT(message), receivedBytesKey, GSIZE_TO_POINTER(received));
    if (received > largestBodyOf(message) && soup_server_message_get_status(message) == 0) {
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
    for (const auto& [name, value] : reply.headers)
        soup_message_headers_replace(soup_server_message_get_response_headers(message), name.c_str(), value.c_str());
    soup_server_message_set_response(message, reply.contentType.c_str(), SOUP_MEMORY_COPY, reply.body.data(), reply.body.size());
}

void RequestReader::watchBodySize(SoupServerMessage* message)
{
    SoupMessageHeaders* headers = soup_server_message_get_request_headers(message);
    if (soup_message_headers_get_encoding(headers) == SOUP_ENCODING_CONTENT_LENGTH
        && static_cast<std::size_t>(soup_message_headers_get_content_length(headers)) > largestBodyOf(message)) {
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
    if (body.size() > largestBodyOf(message))
        return tooLarge();

    const char* query = g_uri_get_query(uri);
    bool readable = addFields(request, query ? query : "");
    if (readable && request.method == "POST" && isFormBody(message))
        readable = addFields(request, body);
    else if (readable && request.method == "POST" && isMultipartBody(message))
        readable = addParts(request, message, body);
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
