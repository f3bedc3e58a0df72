#include "tests/service/ServiceClient.h"

#include "platform/foundation/Digest.h"
#include "platform/foundation/PercentEncoding.h"

JSON ServiceClient::Response::json() const
{
    return JSON::parse(body).value_or(JSON::missing());
}

ServiceClient::ServiceClient(std::string baseURL, std::string clientId, std::string signingKey)
    : baseURL_(std::move(baseURL))
    , clientId_(std::move(clientId))
    , signingKey_(std::move(signingKey))
    , session_(soup_session_new())
{
}

ServiceClient::~ServiceClient()
{
    g_object_unref(session_);
}

ServiceClient::Fields ServiceClient::signedFields(const std::string& token, const Fields& fields) const
{
    Fields all { { "appId", clientId_ }, { "signature", Digest::hexString(Digest::md5(clientId_ + signingKey_ + token)) },
        { "platform", "ios" }, { "token", token }, { "deviceId", "00000000-0000-0000-0000-000000000001" } };
    all.insert(all.end(), fields.begin(), fields.end());
    return all;
}

std::string ServiceClient::formEncoded(const Fields& fields)
{
    return PercentEncoding::queryString(fields);
}

JSON ServiceClient::post(const std::string& path, const std::string& token, const Fields& fields)
{
    return send("POST", path, formEncoded(signedFields(token, fields))).json();
}

ServiceClient::Response ServiceClient::get(const std::string& path, const std::string& token, const Fields& fields)
{
    return send("GET", path + "?" + formEncoded(signedFields(token, fields)));
}

ServiceClient::Response ServiceClient::send(const std::string& method, const std::string& pathAndQuery,
    const std::string& body, const std::string& contentType, const Fields& headers)
{
    SoupMessage* message = soup_message_new(method.c_str(), (baseURL_ + pathAndQuery).c_str());
    return message ? exchange(message, body, contentType, headers) : Response();
}

ServiceClient::Response ServiceClient::exchange(
    SoupMessage* message, const std::string& body, const std::string& contentType, const Fields& headers)
{
    Response response;
    for (const auto& [name, value] : headers)
        soup_message_headers_append(soup_message_get_request_headers(message), name.c_str(), value.c_str());
    soup_message_add_flags(message, SOUP_MESSAGE_NO_REDIRECT);
    if (!body.empty()) {
        GBytes* bytes = g_bytes_new(body.data(), body.size());
        soup_message_set_request_body_from_bytes(message, contentType.c_str(), bytes);
        g_bytes_unref(bytes);
    }
    GError* error = nullptr;
    GBytes* reply = soup_session_send_and_read(session_, message, nullptr, &error);
    if (reply) {
        response.httpStatus = soup_message_get_status(message);
        const char* type = soup_message_headers_get_content_type(soup_message_get_response_headers(message), nullptr);
        response.contentType = type ? type : "";
        const char* location = soup_message_headers_get_one(soup_message_get_response_headers(message), "Location");
        response.location = location ? location : "";
        gsize size = 0;
        const auto* data = static_cast<const char*>(g_bytes_get_data(reply, &size));
        response.body.assign(data ? data : "", size);
        g_bytes_unref(reply);
    }
    if (error)
        g_error_free(error);
    g_object_unref(message);
    return response;
}

ServiceClient::Fields ServiceClient::withChanges(Fields fields, const Fields& changes)
{
    for (const auto& [key, value] : changes) {
        bool replaced = false;
        for (auto& field : fields)
            if (field.first == key) {
                field.second = value;
                replaced = true;
            }
        if (!replaced)
            fields.push_back({ key, value });
    }
    return fields;
}

ServiceClient::Response ServiceClient::sendMultipart(const std::string& pathAndQuery, const Fields& textParts,
    const std::vector<FilePart>& files)
{
    static const std::string boundary = "ksmm-test-boundary";
    std::string body;
    for (const FilePart& file : files)
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + file.name + "\"; filename=\"" + file.fileName
            + "\"\r\nContent-Type: " + file.contentType + "\r\n\r\n" + file.bytes + "\r\n";
    for (const auto& [name, value] : textParts)
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
    body += "--" + boundary + "--\r\n";
    return send("POST", pathAndQuery, body, "multipart/form-data; boundary=" + boundary);
}
