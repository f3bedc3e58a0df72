#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A compiled regular expression (Perl-compatible syntax, UTF-8 aware, on GLib's GRegex).
// Texts that are not valid UTF-8 are matched after their invalid bytes are replaced by U+FFFD;
// matches and captures are still the caller's own bytes (a U+FFFD matched stands for the byte).
class Regex {
public:
    enum class Options { None, CaseInsensitive };

    // None when the pattern does not compile.
    static std::optional<Regex> create(std::string_view pattern, Options options = Options::None);
    // Escapes every character that has a meaning in a pattern, so a text matches only itself.
    static std::string escape(std::string_view text);

    // True when the pattern matches anywhere in the text.
    bool search(std::string_view text) const;
    // True when the pattern matches the whole text.
    bool matchesWhole(std::string_view text) const;
    // Text of capture group `group` of the first match; none without a match or when the group
    // took no part in it.
    std::optional<std::string> firstCapture(std::string_view text, int group = 1) const;
    // Texts of every non-overlapping match, left to right.
    std::vector<std::string> allMatches(std::string_view text) const;
    // Every non-overlapping match replaced by `replacement`, taken literally.
    std::string replacingAll(std::string_view text, std::string_view replacement) const;

    // One-shot forms; a pattern that does not compile matches nothing and replaces nothing.
    static bool search(std::string_view pattern, std::string_view text, Options options = Options::None);
    static bool matchesWhole(std::string_view pattern, std::string_view text,
                             Options options = Options::None);
    static std::optional<std::string> firstCapture(std::string_view pattern, std::string_view text,
                                                   Options options = Options::None);
    static std::string replacingAll(std::string_view pattern, std::string_view text,
                                    std::string_view replacement, Options options = Options::None);

private:
    struct Compiled;
    explicit Regex(std::shared_ptr<const Compiled> compiled);

    std::shared_ptr<const Compiled> compiled_;
};
