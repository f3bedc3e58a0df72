#include "service/FormDecoder.h"

#include <algorithm>

#include "platform/foundation/PercentEncoding.h"

namespace {

std::optional<std::string> decodeComponent(std::string_view text)
{
    std::string spaced(text);
    std::replace(spaced.begin(), spaced.end(), '+', ' ');
    return PercentEncoding::decode(spaced);
}

} // namespace

std::optional<FormDecoder::Fields> FormDecoder::decode(std::string_view text)
{
    Fields fields;
    while (!text.empty()) {
        std::size_t end = text.find('&');
        std::string_view piece = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (piece.empty())
            continue;
        std::size_t equals = piece.find('=');
        auto name = decodeComponent(piece.substr(0, equals));
        auto value = decodeComponent(equals == std::string_view::npos ? std::string_view() : piece.substr(equals + 1));
        if (!name || !value)
            return std::nullopt;
        fields.emplace_back(std::move(*name), std::move(*value));
    }
    return fields;
}
