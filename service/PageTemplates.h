#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The HTML pages of the web, user-centre and chat hosts, read from the data folder's pages/
// folder. A page holds placeholders "{{name}}"; every value put in is HTML-escaped, so text from a
// request can never change what the page means.
class PageTemplates {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static PageTemplates load(const std::filesystem::path& folder);

    // The page "name" (file name.html) with its placeholders filled in; a placeholder without a
    // value becomes empty. None when there is no such page.
    std::optional<std::string> render(std::string_view name, const Values& values) const;

    static std::string escapeHTML(std::string_view text);

private:
    std::map<std::string, std::string, std::less<>> pages_;
};
