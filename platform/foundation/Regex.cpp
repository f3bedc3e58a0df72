#include "platform/foundation/Regex.h"

#include <glib.h>

#include "platform/foundation/Text.h"
#include "platform/foundation/UTF8Decoder.h"

#include <vector>

// Two compiled forms: the pattern as given, and the pattern anchored at both ends for whole-text
// matches (anchoring only the start would accept "a" of "ab" for the pattern "a|ab").
struct Regex::Compiled {
    GRegex* anywhere = nullptr;
    GRegex* whole = nullptr;

    Compiled() = default;
    Compiled(const Compiled&) = delete;
    Compiled& operator=(const Compiled&) = delete;
    ~Compiled()
    {
        if (anywhere)
            g_regex_unref(anywhere);
        if (whole)
            g_regex_unref(whole);
    }
};

namespace {

GRegex* compile(const std::string& pattern, Regex::Options options)
{
    auto flags = static_cast<GRegexCompileFlags>(options == Regex::Options::CaseInsensitive ? G_REGEX_CASELESS : 0);
    GError* error = nullptr;
    GRegex* regex = g_regex_new(pattern.c_str(), flags, static_cast<GRegexMatchFlags>(0), &error);
    if (error)
        g_error_free(error);
    return regex;
}

// GRegex requires valid UTF-8; broken bytes become U+FFFD rather than undefined matching.
std::string matchableText(std::string_view text)
{
    return Text::validUTF8(text);
}

// Owns a GMatchInfo for the length of one call.
class MatchScope {
public:
    MatchScope(const GRegex* regex, const std::string& text)
    {
        matched_ = g_regex_match_full(regex, text.c_str(), static_cast<gssize>(text.size()), 0,
                                      static_cast<GRegexMatchFlags>(0), &info_, nullptr);
    }
    MatchScope(const MatchScope&) = delete;
    MatchScope& operator=(const MatchScope&) = delete;
    ~MatchScope() { g_match_info_free(info_); }

    bool matched() const { return matched_; }
    GMatchInfo* info() const { return info_; }
    bool next()
    {
        matched_ = g_match_info_next(info_, nullptr);
        return matched_;
    }

private:
    GMatchInfo* info_ = nullptr;
    bool matched_ = false;
};

// The text as matched, and where each of its offsets lies in the text as given: matches are
// handed back as pieces of the caller's text, even where a broken byte was matched as U+FFFD.
struct Subject {
    std::string_view original;
    std::string matched;
    std::vector<std::size_t> originOf;

    explicit Subject(std::string_view text)
        : original(text)
    {
        if (Text::isValidUTF8(text)) {
            matched = std::string(text);
            return;
        }
        UTF8Decoder decoder(text);
        while (!decoder.atEnd()) {
            const auto codePoint = decoder.next();
            const std::string piece = codePoint.valid ? std::string(text.substr(codePoint.offset, codePoint.length)) : Text::validUTF8(text.substr(codePoint.offset, 1));
            for (std::size_t index = 0; index < piece.size(); ++index)
                originOf.push_back(codePoint.offset);
            matched += piece;
        }
        originOf.push_back(text.size());
    }

    std::size_t origin(std::size_t offset) const { return originOf.empty() ? offset : originOf[offset]; }
};

std::optional<std::string> fetchGroup(GMatchInfo* info, const Subject& subject, int group)
{
    gint start = -1;
    gint end = -1;
    if (!g_match_info_fetch_pos(info, group, &start, &end) || start < 0 || end < start)
        return std::nullopt;
    const std::size_t from = subject.origin(static_cast<std::size_t>(start));
    const std::size_t to = subject.origin(static_cast<std::size_t>(end));
    return std::string(subject.original.substr(from, to - from));
}

} // namespace

Regex::Regex(std::shared_ptr<const Compiled> compiled) : compiled_(std::move(compiled)) { }

std::optional<Regex> Regex::create(std::string_view pattern, Options options)
{
    // GRegex reads the pattern up to a NUL and hands PCRE bytes it trusts to be UTF-8.
    if (!Text::isValidUTF8(pattern) || pattern.find('\0') != std::string_view::npos)
        return std::nullopt;
    auto compiled = std::make_shared<Compiled>();
    compiled->anywhere = compile(std::string(pattern), options);
    if (!compiled->anywhere)
        return std::nullopt;
    compiled->whole = compile("\\A(?:" + std::string(pattern) + ")\\z", options);
    if (!compiled->whole)
        return std::nullopt;
    return Regex(std::move(compiled));
}

std::string Regex::escape(std::string_view text)
{
    // A NUL is escaped as a backslash and "0"; bytes that are no UTF-8 become U+FFFD, as in the texts matched.
    const std::string valid = Text::validUTF8(text);
    gchar* escaped = g_regex_escape_string(valid.data(), static_cast<gint>(valid.size()));
    std::string result(escaped);
    g_free(escaped);
    return result;
}

bool Regex::search(std::string_view text) const
{
    return MatchScope(compiled_->anywhere, matchableText(text)).matched();
}

bool Regex::matchesWhole(std::string_view text) const
{
    return MatchScope(compiled_->whole, matchableText(text)).matched();
}

std::optional<std::string> Regex::firstCapture(std::string_view text, int group) const
{
    const Subject subject(text);
    MatchScope match(compiled_->anywhere, subject.matched);
    if (!match.matched())
        return std::nullopt;
    return fetchGroup(match.info(), subject, group);
}

std::vector<std::string> Regex::allMatches(std::string_view text) const
{
    const Subject subject(text);
    std::vector<std::string> matches;
    for (MatchScope match(compiled_->anywhere, subject.matched); match.matched(); match.next()) {
        if (auto whole = fetchGroup(match.info(), subject, 0))
            matches.push_back(std::move(*whole));
    }
    return matches;
}

std::string Regex::replacingAll(std::string_view text, std::string_view replacement) const
{
    // Built from the match positions: GLib's replace returns a NUL-terminated text, which would
    // end the result at the first NUL of the subject or of the replacement.
    std::string subject = matchableText(text);
    std::string result;
    std::size_t copied = 0;
    for (MatchScope match(compiled_->anywhere, subject); match.matched(); match.next()) {
        gint start = -1;
        gint end = -1;
        if (!g_match_info_fetch_pos(match.info(), 0, &start, &end) || start < 0 || end < start)
            continue;
        result.append(subject, copied, static_cast<std::size_t>(start) - copied);
        result += replacement;
        copied = static_cast<std::size_t>(end);
    }
    result.append(subject, copied);
    return result;
}

bool Regex::search(std::string_view pattern, std::string_view text, Options options)
{
    auto regex = create(pattern, options);
    return regex && regex->search(text);
}

bool Regex::matchesWhole(std::string_view pattern, std::string_view text, Options options)
{
    auto regex = create(pattern, options);
    return regex && regex->matchesWhole(text);
}

std::optional<std::string> Regex::firstCapture(std::string_view pattern, std::string_view text, Options options)
{
    auto regex = create(pattern, options);
    if (!regex)
        return std::nullopt;
    return regex->firstCapture(text);
}

std::string Regex::replacingAll(std::string_view pattern, std::string_view text, std::string_view replacement,
                                Options options)
{
    auto regex = create(pattern, options);
    if (!regex)
        return std::string(text);
    return regex->replacingAll(text, replacement);
}
