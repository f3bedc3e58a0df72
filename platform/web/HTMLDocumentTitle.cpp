#include "platform/web/HTMLDocumentTitle.h"

#include "platform/foundation/HTMLCharacterReference.h"

#include <algorithm>
#include <cctype>

namespace {

std::string lowercased(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string collapseWhitespace(std::string_view text)
{
    std::string out;
    bool pendingSpace = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace)
            out.push_back(' ');
        pendingSpace = false;
        out.push_back(c);
    }
    return out;
}

} // namespace

std::string htmlDocumentTitle(std::string_view html)
{
    const std::string lower = lowercased(html);
    std::size_t open = lower.find("<title");
    // "<titles>" is another element.
    while (open != std::string::npos && open + 6 < lower.size() && lower[open + 6] != '>' && !std::isspace(static_cast<unsigned char>(lower[open + 6])))
        open = lower.find("<title", open + 6);
    if (open == std::string::npos)
        return "";
    const std::size_t contentStart = lower.find('>', open);
    if (contentStart == std::string::npos)
        return "";
    std::size_t contentEnd = lower.find("</title", contentStart);
    if (contentEnd == std::string::npos)
        contentEnd = lower.size();
    const std::string_view raw = html.substr(contentStart + 1, contentEnd - contentStart - 1);
    std::string decoded;
    for (std::size_t i = 0; i < raw.size();) {
        if (raw[i] == '&')
            if (const std::size_t used = decodeHTMLCharacterReference(raw.substr(i), decoded)) {
                i += used;
                continue;
            }
        decoded.push_back(raw[i++]);
    }
    return collapseWhitespace(decoded);
}
