#include "tests/support/RecordedRequest.h"

#include <libsoup/soup.h>

namespace {

int hexValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

std::string decodeComponent(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded.push_back(' ');
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            decoded.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}

std::optional<std::string> firstValue(const RecordedRequest::Pairs& pairs, std::string_view name)
{
    for (const auto& [key, value] : pairs) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

std::vector<RecordedPart> decodeMultipart(SoupMessageHeaders* headers, GBytes* body)
{
    std::vector<RecordedPart> parts;
    SoupMultipart* multipart = soup_multipart_new_from_message(headers, body);
    if (!multipart)
        return parts;
    for (int index = 0; index < soup_multipart_get_length(multipart); ++index) {
        SoupMessageHeaders* partHeaders = nullptr;
        GBytes* partBody = nullptr;
        if (!soup_multipart_get_part(multipart, index, &partHeaders, &partBody))
            continue;
        RecordedPart part;
        GHashTable* parameters = nullptr;
        if (soup_message_headers_get_content_disposition(partHeaders, nullptr, &parameters)) {
            if (auto* name = static_cast<const char*>(g_hash_table_lookup(parameters, "name")))
                part.name = name;
            if (auto* fileName = static_cast<const char*>(g_hash_table_lookup(parameters, "filename")))
                part.fileName = fileName;
            g_hash_table_destroy(parameters);
        }
        if (const char* contentType = soup_message_headers_get_one(partHeaders, "Content-Type"))
            part.contentType = contentType;
        gsize size = 0;
        const auto* data = static_cast<const char*>(g_bytes_get_data(partBody, &size));
        part.bytes.assign(data ? data : "", size);
        parts.push_back(std::move(part));
    }
    soup_multipart_free(multipart);
    return parts;
}

} // namespace

RecordedRequest::Pairs RecordedRequest::decodeForm(std::string_view encoded)
{
    Pairs pairs;
    while (!encoded.empty()) {
        std::size_t end = encoded.find('&');
        std::string_view item = encoded.substr(0, end);
        encoded = end == std::string_view::npos ? std::string_view() : encoded.substr(end + 1);
        if (item.empty())
            continue;
        std::size_t equals = item.find('=');
        std::string_view name = item.substr(0, equals);
        std::string_view value = equals == std::string_view::npos ? std::string_view() : item.substr(equals + 1);
        pairs.emplace_back(decodeComponent(name), decodeComponent(value));
    }
    return pairs;
}

RecordedRequest RecordedRequest::from(SoupServerMessage* message)
{
    RecordedRequest request;
    request.method = soup_server_message_get_method(message);
    GUri* uri = soup_server_message_get_uri(message);
    request.path = g_uri_get_path(uri);
    if (const char* query = g_uri_get_query(uri))
        request.rawQuery = query;
    request.query = decodeForm(request.rawQuery);

    SoupMessageHeaders* headers = soup_server_message_get_request_headers(message);
    soup_message_headers_foreach(
        headers,
        [](const char* name, const char* value, gpointer pairs) {
            static_cast<Pairs*>(pairs)->emplace_back(name, value);
        },
        &request.headers);

    GBytes* body = soup_message_body_flatten(soup_server_message_get_request_body(message));
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(body, &size));
    request.body.assign(data ? data : "", size);

    const char* contentType = soup_message_headers_get_content_type(headers, nullptr);
    if (contentType && g_ascii_strcasecmp(contentType, "application/x-www-form-urlencoded") == 0)
        request.form = decodeForm(request.body);
    else if (contentType && g_ascii_strcasecmp(contentType, "multipart/form-data") == 0)
        request.parts = decodeMultipart(headers, body);
    g_bytes_unref(body);
    return request;
}

std::optional<std::string> RecordedRequest::queryValue(std::string_view name) const
{
    return firstValue(query, name);
}

std::optional<std::string> RecordedRequest::formValue(std::string_view name) const
{
    return firstValue(form, name);
}

std::optional<std::string> RecordedRequest::header(std::string_view name) const
{
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && g_ascii_strncasecmp(key.c_str(), name.data(), name.size()) == 0)
            return value;
    }
    return std::nullopt;
}
