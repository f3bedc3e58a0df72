#include "service/PageTemplates.h"

#include "platform/foundation/AtomicFile.h"

PageTemplates PageTemplates::load(const std::filesystem::path& folder)
{
    PageTemplates templates;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".html")
            continue;
        if (auto text = AtomicFile(entry.path()).read())
            templates.pages_[entry.path().stem().string()] = std::move(*text);
    }
    return templates;
}

std::string PageTemplates::escapeHTML(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char character : text) {
        switch (character) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += character;
        }
    }
    return escaped;
}

std::optional<std::string> PageTemplates::render(std::string_view name, const Values& values) const
{
    auto page = pages_.find(name);
    if (page == pages_.end())
        return std::nullopt;
    const std::string& source = page->second;
    std::string result;
    std::size_t position = 0;
    while (true) {
        std::size_t open = source.find("{{", position);
        std::size_t close = open == std::string::npos ? std::string::npos : source.find("}}", open + 2);
        if (close == std::string::npos) {
            result.append(source, position);
            return result;
        }
        result.append(source, position, open - position);
        auto value = values.find(std::string_view(source).substr(open + 2, close - open - 2));
        if (value != values.end())
            result += escapeHTML(value->second);
        position = close + 2;
    }
}
