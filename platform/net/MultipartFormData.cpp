#include "platform/net/MultipartFormData.h"

#include <glib.h>

namespace {

constexpr std::string_view lineBreak = "\r\n";

std::string escapedHeaderValue(std::string_view value)
{
    std::string escaped;
    escaped.reserve(value.size());
    for (char character : value) {
        switch (character) {
        case '"':
            escaped += "%22";
            break;
        case '\r':
            escaped += "%0D";
            break;
        case '\n':
            escaped += "%0A";
            break;
        default:
            escaped.push_back(character);
        }
    }
    return escaped;
}

} // namespace

MultipartFormData::MultipartFormData()
{
    // 128 random bits: the chance that a picture's bytes contain the boundary is negligible.
    char* uuid = g_uuid_string_random();
    boundary_ = std::string("ksmm-form-") + uuid;
    g_free(uuid);
}

void MultipartFormData::appendFile(std::vector<std::uint8_t> bytes, std::string_view name,
    std::string_view fileName, std::string_view contentType)
{
    std::string headers = "--" + boundary_ + std::string(lineBreak);
    headers += "Content-Disposition: form-data; name=\"" + escapedHeaderValue(name) + "\"; filename=\""
        + escapedHeaderValue(fileName) + "\"" + std::string(lineBreak);
    headers += "Content-Type: " + escapedHeaderValue(contentType) + std::string(lineBreak);
    headers += lineBreak;
    parts_.push_back({ std::move(headers), std::move(bytes) });
}

void MultipartFormData::appendText(std::string_view text, std::string_view name)
{
    std::string headers = "--" + boundary_ + std::string(lineBreak);
    headers += "Content-Disposition: form-data; name=\"" + escapedHeaderValue(name) + "\"" + std::string(lineBreak);
    headers += lineBreak;
    parts_.push_back({ std::move(headers), std::vector<std::uint8_t>(text.begin(), text.end()) });
}

std::string MultipartFormData::contentType() const
{
    return "multipart/form-data; boundary=" + boundary_;
}

std::string MultipartFormData::closingDelimiter() const
{
    return "--" + boundary_ + "--" + std::string(lineBreak);
}

std::size_t MultipartFormData::encodedLength() const
{
    std::size_t length = closingDelimiter().size();
    for (const auto& part : parts_)
        length += part.headers.size() + part.body.size() + lineBreak.size();
    return length;
}

bool MultipartFormData::writeEncoded(const std::function<bool(const void*, std::size_t)>& write) const
{
    for (const auto& part : parts_) {
        if (!write(part.headers.data(), part.headers.size()))
            return false;
        if (!part.body.empty() && !write(part.body.data(), part.body.size()))
            return false;
        if (!write(lineBreak.data(), lineBreak.size()))
            return false;
    }
    std::string closing = closingDelimiter();
    return write(closing.data(), closing.size());
}
