#include "platform/ui/HTMLAttributedString.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/foundation/HTMLCharacterReference.h"
#include "platform/foundation/Text.h"

namespace {

// The size of text that neither the base nor the markup sizes, as the platform's reader has it.
constexpr CGFloat defaultFontSize = 12;
constexpr CGFloat smallestFontSize = 1;
constexpr CGFloat largestFontSize = 200;

bool isSpace(char c)
{
    return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f');
}

bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':';
}

// Markup names and keywords ignore the case of ASCII letters only.
char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowercased(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), asciiLower);
    return lower;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string decodeReferences(std::string_view text)
{
    std::string decoded;
    for (std::size_t index = 0; index < text.size();) {
        if (text[index] == '&')
            if (const std::size_t used = decodeHTMLCharacterReference(text.substr(index), decoded)) {
                index += used;
                continue;
            }
        decoded.push_back(text[index++]);
    }
    return decoded;
}

// What the reader does with an element, by its name.
enum ElementRole : std::uint8_t {
    lineBreak = 1,
    // Never has content.
    voidElement = 2,
    // Its content is no text to show (read up to its end tag and dropped).
    skippedElement = 4,
    // Stands on lines of its own.
    blockElement = 8,
    boldElement = 16,
    fontElement = 32,
};

struct KnownElement {
    std::string_view name;
    std::uint8_t roles;
};

// The names with roles, and the common ones without, so that most tags are known without a search
// of the names a text made up.
constexpr KnownElement knownElements[] = {
    { "br", lineBreak | voidElement }, { "img", voidElement }, { "hr", voidElement | blockElement },
    { "meta", voidElement }, { "link", voidElement }, { "input", voidElement }, { "wbr", voidElement },
    { "col", voidElement }, { "area", voidElement }, { "base", voidElement }, { "param", voidElement },
    { "source", voidElement }, { "track", voidElement }, { "embed", voidElement },
    { "script", skippedElement }, { "style", skippedElement }, { "title", skippedElement },
    { "template", skippedElement }, { "noscript", skippedElement }, { "textarea", skippedElement },
    { "iframe", skippedElement }, { "object", skippedElement }, { "svg", skippedElement },
    { "p", blockElement }, { "div", blockElement }, { "li", blockElement }, { "ul", blockElement },
    { "ol", blockElement }, { "dl", blockElement }, { "dt", blockElement }, { "dd", blockElement },
    { "tr", blockElement }, { "table", blockElement }, { "blockquote", blockElement }, { "section", blockElement },
    { "article", blockElement }, { "header", blockElement }, { "footer", blockElement }, { "pre", blockElement },
    { "h1", blockElement }, { "h2", blockElement }, { "h3", blockElement }, { "h4", blockElement },
    { "h5", blockElement }, { "h6", blockElement },
    { "b", boldElement }, { "strong", boldElement }, { "font", fontElement },
    { "span", 0 }, { "i", 0 }, { "em", 0 }, { "u", 0 }, { "s", 0 }, { "a", 0 }, { "small", 0 }, { "big", 0 },
    { "sub", 0 }, { "sup", 0 }, { "code", 0 }, { "label", 0 }, { "center", 0 }, { "strike", 0 }, { "del", 0 },
    { "ins", 0 }, { "mark", 0 }, { "html", 0 }, { "head", 0 }, { "body", 0 }, { "td", 0 }, { "th", 0 },
    { "tbody", 0 }, { "thead", 0 },
};
constexpr std::size_t knownElementCount = std::size(knownElements);

std::size_t nameHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

// Names are short: compared here rather than by a call to the library's memcmp.
bool sameName(std::string_view one, std::string_view other)
{
    if (one.size() != other.size())
        return false;
    for (std::size_t index = 0; index < one.size(); ++index)
        if (one[index] != other[index])
            return false;
    return true;
}

// The index of a known element name (lower case) in knownElements, found in a table of its own.
std::optional<std::uint32_t> knownElement(std::string_view name)
{
    constexpr std::size_t slotCount = 256;
    static const auto slots = [] {
        std::array<std::int16_t, slotCount> table;
        table.fill(-1);
        for (std::size_t index = 0; index < knownElementCount; ++index) {
            std::size_t slot = nameHash(knownElements[index].name) % slotCount;
            while (table[slot] >= 0)
                slot = (slot + 1) % slotCount;
            table[slot] = static_cast<std::int16_t>(index);
        }
        return table;
    }();
    for (std::size_t slot = nameHash(name) % slotCount; slots[slot] >= 0; slot = (slot + 1) % slotCount)
        if (sameName(knownElements[static_cast<std::size_t>(slots[slot])].name, name))
            return static_cast<std::uint32_t>(slots[slot]);
    return std::nullopt;
}

std::optional<int> integerValue(std::string_view text)
{
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<double> leadingNumber(std::string_view text, std::string_view& rest)
{
    std::size_t end = 0;
    while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.'))
        ++end;
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + end, value);
    if (end == 0 || result.ec != std::errc() || result.ptr != text.data() + end)
        return std::nullopt;
    rest = trimmed(text.substr(end));
    return value;
}

std::optional<UIColor> namedColour(const std::string& name)
{
    static const std::pair<std::string_view, std::array<int, 3>> colours[] = {
        { "black", { 0, 0, 0 } }, { "white", { 255, 255, 255 } }, { "red", { 255, 0, 0 } }, { "green", { 0, 128, 0 } },
        { "blue", { 0, 0, 255 } }, { "gray", { 128, 128, 128 } }, { "grey", { 128, 128, 128 } },
        { "orange", { 255, 165, 0 } }, { "yellow", { 255, 255, 0 } }, { "purple", { 128, 0, 128 } },
        { "silver", { 192, 192, 192 } }, { "maroon", { 128, 0, 0 } }, { "navy", { 0, 0, 128 } },
        { "teal", { 0, 128, 128 } }, { "olive", { 128, 128, 0 } }, { "lime", { 0, 255, 0 } },
        { "aqua", { 0, 255, 255 } }, { "fuchsia", { 255, 0, 255 } },
    };
    for (const auto& [known, rgb] : colours)
        if (known == name)
            return UIColor::fromRGB255(rgb[0], rgb[1], rgb[2]);
    return std::nullopt;
}

std::optional<int> hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return std::nullopt;
}

// "#rgb", "#rrggbb", "rgb(r, g, b)" or a colour name.
std::optional<UIColor> parseColour(std::string_view text)
{
    const std::string value = lowercased(trimmed(text));
    if (value.starts_with("#") && (value.size() == 4 || value.size() == 7)) {
        std::vector<int> digits;
        for (char c : value.substr(1)) {
            const auto digit = hexDigit(c);
            if (!digit)
                return std::nullopt;
            digits.push_back(*digit);
        }
        if (digits.size() == 3)
            return UIColor::fromRGB255(digits[0] * 17, digits[1] * 17, digits[2] * 17);
        return UIColor::fromRGB255(digits[0] * 16 + digits[1], digits[2] * 16 + digits[3], digits[4] * 16 + digits[5]);
    }
    if (value.starts_with("rgb(") && value.ends_with(")")) {
        std::array<int, 3> parts {};
        std::string_view inner = std::string_view(value).substr(4, value.size() - 5);
        for (std::size_t index = 0; index < parts.size(); ++index) {
            const std::size_t comma = inner.find(',');
            if ((comma == std::string_view::npos) != (index == parts.size() - 1))
                return std::nullopt;
            const auto part = integerValue(trimmed(inner.substr(0, comma)));
            if (!part || *part < 0 || *part > 255)
                return std::nullopt;
            parts[index] = *part;
            inner = comma == std::string_view::npos ? std::string_view() : inner.substr(comma + 1);
        }
        return UIColor::fromRGB255(parts[0], parts[1], parts[2]);
    }
    return namedColour(value);
}

// The style one element adds to the text inside it; an empty field leaves the outer style.
struct ElementStyle {
    std::optional<UIColor> colour;
    std::optional<CGFloat> size;
    // A factor of the size around it (headings, "em").
    std::optional<CGFloat> relativeSize;
    std::optional<bool> bold;
};

// The style text takes inside an element, the outer elements' included.
struct TextStyle {
    std::optional<UIColor> colour;
    CGFloat size = defaultFontSize;
    bool bold = false;
    // Whether the font is the base's or the markup's.
    bool styled = false;
};

// The same style to the bit (so the same attributes): styles are shared by their value.
struct StyleKey {
    std::uint64_t size = 0;
    std::array<std::uint32_t, 4> colour {};
    bool hasColour = false;
    bool bold = false;
    bool styled = false;

    explicit StyleKey(const TextStyle& style)
        : size(std::bit_cast<std::uint64_t>(style.size))
        , hasColour(style.colour.has_value())
        , bold(style.bold)
        , styled(style.styled)
    {
        if (style.colour)
            colour = { std::bit_cast<std::uint32_t>(style.colour->redComponent()),
                std::bit_cast<std::uint32_t>(style.colour->greenComponent()),
                std::bit_cast<std::uint32_t>(style.colour->blueComponent()),
                std::bit_cast<std::uint32_t>(style.colour->alphaComponent()) };
    }
    friend bool operator==(const StyleKey&, const StyleKey&) = default;
};

struct StyleKeyHash {
    std::size_t operator()(const StyleKey& key) const
    {
        std::uint64_t hash = key.size * 0x9E3779B97F4A7C15ull;
        for (std::uint32_t part : key.colour)
            hash = (hash ^ part) * 0x100000001B3ull;
        hash ^= (key.hasColour ? 1u : 0u) | (key.bold ? 2u : 0u) | (key.styled ? 4u : 0u);
        return static_cast<std::size_t>(hash ^ (hash >> 29));
    }
};

// The attributes of a tag the reader uses (the first of each name, references decoded).
struct TagAttributes {
    std::optional<std::string> colour;
    std::optional<std::string> size;
    std::optional<std::string> style;
};

// "font-size" of a style: pixels and points are both points, as the platform's reader has them.
void readFontSize(std::string_view value, ElementStyle& style)
{
    std::string_view unit;
    const auto number = leadingNumber(value, unit);
    if (!number)
        return;
    if (unit == "px" || unit == "pt" || unit.empty())
        style.size = static_cast<CGFloat>(*number);
    else if (unit == "em")
        style.relativeSize = static_cast<CGFloat>(*number);
    else if (unit == "%")
        style.relativeSize = static_cast<CGFloat>(*number / 100);
}

void readStyleAttribute(std::string_view declarations, ElementStyle& style)
{
    while (!declarations.empty()) {
        const std::size_t end = declarations.find(';');
        const std::string_view declaration = declarations.substr(0, end);
        declarations = end == std::string_view::npos ? std::string_view() : declarations.substr(end + 1);
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string property = lowercased(trimmed(declaration.substr(0, colon)));
        const std::string value = lowercased(trimmed(declaration.substr(colon + 1)));
        if (property == "color") {
            if (auto colour = parseColour(value))
                style.colour = colour;
        } else if (property == "font-size") {
            readFontSize(value, style);
        } else if (property == "font-weight") {
            const auto weight = integerValue(value);
            style.bold = value == "bold" || value == "bolder" || (weight && *weight >= 600);
        }
    }
}

ElementStyle styleOf(std::string_view name, std::uint8_t roles, const TagAttributes& attributes)
{
    ElementStyle style;
    if (roles & boldElement)
        style.bold = true;
    if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') {
        static constexpr std::array<CGFloat, 6> factors { 2, 1.5, 1.17, 1, 0.83, 0.67 };
        style.bold = true;
        style.relativeSize = factors[static_cast<std::size_t>(name[1] - '1')];
    }
    if (roles & fontElement) {
        if (const auto& colour = attributes.colour)
            style.colour = parseColour(*colour);
        if (const auto& size = attributes.size) {
            static constexpr std::array<CGFloat, 7> sizes { 10, 13, 16, 18, 24, 32, 48 };
            if (const auto step = integerValue(trimmed(*size)); step && *step >= 1 && *step <= 7)
                style.size = sizes[static_cast<std::size_t>(*step - 1)];
        }
    }
    if (const auto& declarations = attributes.style)
        readStyleAttribute(*declarations, style);
    return style;
}

// Reads in one pass: the text goes to one buffer and each piece of it records only where it starts
// and the number of its style, so neither the text nor the attributes are copied per piece; the
// open elements are a stack of name numbers, beside the few styles they set.
class HTMLReader {
public:
    HTMLReader(std::string_view html, const TextAttributes& base)
        : html_(html)
        , base_(base)
    {
        const TextStyle style = styleOfBase();
        styleIds_.emplace(StyleKey(style), 0);
        addStyle(style);
    }

    NSAttributedString read()
    {
        while (position_ < html_.size()) {
            if (html_[position_] == '<' && readMarkup())
                continue;
            if (html_[position_] == '&' && readReference())
                continue;
            appendTextUpToMarkup();
        }
        while (!text_.empty() && (text_.back() == '\n' || text_.back() == ' '))
            dropLastCharacter();
        // What only the reading needed goes before the attributed text is made.
        std::vector<std::uint32_t>().swap(open_);
        return NSAttributedString(std::move(text_), pieces_, looks_);
    }

private:
    // A style that an open element sets: how many elements are open with it, and its number.
    struct StyleChange {
        std::size_t depth;
        std::uint32_t style;
    };

    // Reads the character reference at '&'; false when the '&' is plain text.
    bool readReference()
    {
        reference_.clear();
        const std::size_t used = decodeHTMLCharacterReference(html_.substr(position_), reference_);
        if (!used)
            return false;
        position_ += used;
        appendText(reference_);
        return true;
    }

    // Reads the markup at '<'; false when the '<' is plain text.
    bool readMarkup()
    {
        const std::string_view rest = html_.substr(position_);
        const char second = rest.size() > 1 ? rest[1] : '\0';
        if (second == '!' && rest.starts_with("<!--")) {
            const std::size_t end = rest.find("-->", 4);
            position_ = end == std::string_view::npos ? html_.size() : position_ + end + 3;
            return true;
        }
        if (second == '!' || second == '?') {
            skipPast('>');
            return true;
        }
        const bool closing = second == '/';
        const std::size_t nameStart = closing ? 2 : 1;
        std::size_t nameEnd = nameStart;
        while (nameEnd < rest.size() && isNameCharacter(rest[nameEnd]))
            ++nameEnd;
        if (nameEnd == nameStart || !((rest[nameStart] >= 'a' && rest[nameStart] <= 'z') || (rest[nameStart] >= 'A' && rest[nameStart] <= 'Z')))
            return false;
        name_.assign(rest.substr(nameStart, nameEnd - nameStart));
        std::transform(name_.begin(), name_.end(), name_.begin(), asciiLower);
        position_ += nameEnd;
        if (closing) {
            readAttributes(nullptr);
            closeElement();
        } else {
            TagAttributes attributes;
            readAttributes(&attributes);
            openElement(attributes);
        }
        return true;
    }

    void skipPast(char end)
    {
        const std::size_t found = html_.find(end, position_);
        position_ = found == std::string_view::npos ? html_.size() : found + 1;
    }

    static bool equalsIgnoringCase(std::string_view name, std::string_view lowerCase)
    {
        return name.size() == lowerCase.size()
            && std::equal(name.begin(), name.end(), lowerCase.begin(), [](char c, char lower) { return asciiLower(c) == lower; });
    }

    // The attributes up to the tag's '>' (which it consumes), kept in `kept` when given.
    void readAttributes(TagAttributes* kept)
    {
        while (position_ < html_.size()) {
            const char c = html_[position_];
            if (c == '>') {
                ++position_;
                break;
            }
            if (isSpace(c) || c == '/') {
                ++position_;
                continue;
            }
            std::size_t nameEnd = position_;
            while (nameEnd < html_.size() && !isSpace(html_[nameEnd]) && html_[nameEnd] != '=' && html_[nameEnd] != '>'
                && html_[nameEnd] != '/')
                ++nameEnd;
            if (nameEnd == position_) {
                ++position_;
                continue;
            }
            const std::string_view name = html_.substr(position_, nameEnd - position_);
            position_ = nameEnd;
            while (position_ < html_.size() && isSpace(html_[position_]))
                ++position_;
            std::string_view value;
            if (position_ < html_.size() && html_[position_] == '=') {
                ++position_;
                while (position_ < html_.size() && isSpace(html_[position_]))
                    ++position_;
                value = readAttributeValue();
            }
            if (!kept)
                continue;
            std::optional<std::string>* field = equalsIgnoringCase(name, "color") ? &kept->colour
                : equalsIgnoringCase(name, "size")                               ? &kept->size
                : equalsIgnoringCase(name, "style")                              ? &kept->style
                                                                              : nullptr;
            if (field && !*field)
                *field = decodeReferences(value);
        }
    }

    std::string_view readAttributeValue()
    {
        if (position_ >= html_.size())
            return {};
        const char quote = html_[position_];
        if (quote == '"' || quote == '\'') {
            const std::size_t end = html_.find(quote, position_ + 1);
            const std::size_t stop = end == std::string_view::npos ? html_.size() : end;
            const std::string_view value = html_.substr(position_ + 1, stop - position_ - 1);
            position_ = end == std::string_view::npos ? html_.size() : end + 1;
            return value;
        }
        const std::size_t start = position_;
        while (position_ < html_.size() && !isSpace(html_[position_]) && html_[position_] != '>')
            ++position_;
        return html_.substr(start, position_ - start);
    }

    // The roles of the element named in name_, and the number of its name (none for a name the text
    // made up that no start tag has used, when `add` is false).
    std::optional<std::uint32_t> nameNumber(bool add, std::uint8_t& roles)
    {
        if (const auto known = knownElement(name_)) {
            roles = knownElements[*known].roles;
            return *known;
        }
        roles = 0;
        if (const auto found = otherNames_.find(name_); found != otherNames_.end())
            return found->second;
        if (!add)
            return std::nullopt;
        const auto number = static_cast<std::uint32_t>(knownElementCount + otherNames_.size());
        otherNames_.emplace(name_, number);
        return number;
    }

    void openElement(const TagAttributes& attributes)
    {
        std::uint8_t roles = 0;
        const std::uint32_t name = *nameNumber(true, roles);
        if (roles & lineBreak) {
            appendLineBreak();
            return;
        }
        if (roles & blockElement)
            endLine();
        if (roles & skippedElement) {
            skipContentOf(name_);
            return;
        }
        if (roles & voidElement)
            return;
        const std::uint32_t outer = currentStyle();
        // Inside a tag that no attribute styles, the style depends on the name and the style around it
        // alone: the last such tag's is kept, as markup repeats its tags.
        const bool plain = !attributes.colour && !attributes.size && !attributes.style;
        std::uint32_t inner = outer;
        if (plain && lastPlainTag_ && lastPlainTag_->name == name && lastPlainTag_->outer == outer) {
            inner = lastPlainTag_->inner;
        } else {
            inner = styleInside(outer, styleOf(name_, roles, attributes));
            if (plain)
                lastPlainTag_ = PlainTag { name, outer, inner };
        }
        open_.push_back(name);
        if (inner != outer)
            styleChanges_.push_back({ open_.size(), inner });
        if (openCount_.size() <= name)
            openCount_.resize(name + 1, 0);
        ++openCount_[name];
    }

    void closeElement()
    {
        std::uint8_t roles = 0;
        const auto name = nameNumber(false, roles);
        if (roles & blockElement)
            endLine();
        if (roles & lineBreak) {
            appendLineBreak();
            return;
        }
        // An end tag without its element open is ignored without a search; one that closes an
        // element also closes every element opened inside it, so each element is passed once.
        if (!name || *name >= openCount_.size() || openCount_[*name] == 0)
            return;
        while (!open_.empty()) {
            const bool closes = open_.back() == *name;
            if (!styleChanges_.empty() && styleChanges_.back().depth == open_.size())
                styleChanges_.pop_back();
            --openCount_[open_.back()];
            open_.pop_back();
            if (closes)
                break;
        }
    }

    // Leaves out everything up to the element's end tag (the rest of the text when it has none),
    // found letter case ignored without copying the rest of the text.
    void skipContentOf(std::string_view name)
    {
        while (position_ < html_.size()) {
            const std::size_t open = html_.find('<', position_);
            if (open == std::string_view::npos)
                break;
            position_ = open + 1;
            const std::string_view rest = html_.substr(position_);
            if (rest.size() > name.size() && rest[0] == '/' && equalsIgnoringCase(rest.substr(1, name.size()), name)) {
                skipPast('>');
                return;
            }
        }
        position_ = html_.size();
    }

    // The number of the style inside an element, from the style around it: the same number when
    // the element changes nothing, and one number for each different style.
    std::uint32_t styleInside(std::uint32_t outer, const ElementStyle& element)
    {
        if (!element.colour && !element.size && !element.relativeSize && !element.bold)
            return outer;
        const TextStyle style = innerStyle(styles_[outer], element);
        const StyleKey key(style);
        if (key == StyleKey(styles_[outer]))
            return outer;
        if (const auto found = styleIds_.find(key); found != styleIds_.end())
            return found->second;
        const auto number = static_cast<std::uint32_t>(styles_.size());
        styleIds_.emplace(key, number);
        addStyle(style);
        return number;
    }

    // The style inside an element, from the style around it.
    static TextStyle innerStyle(TextStyle style, const ElementStyle& element)
    {
        if (element.colour)
            style.colour = element.colour;
        if (element.size)
            style.size = *element.size;
        if (element.relativeSize)
            style.size *= *element.relativeSize;
        if (element.bold)
            style.bold = *element.bold;
        style.styled = style.styled || element.size || element.relativeSize || element.bold;
        return style;
    }

    TextStyle styleOfBase() const
    {
        TextStyle style;
        style.styled = base_.font.has_value();
        style.size = base_.font ? base_.font->pointSize() : defaultFontSize;
        style.bold = base_.font && base_.font->isBold();
        return style;
    }

    TextAttributes attributesFor(const TextStyle& style) const
    {
        TextAttributes attributes = base_;
        if (style.colour)
            attributes.foregroundColor = style.colour;
        if (style.styled) {
            const CGFloat points = std::clamp(style.size, smallestFontSize, largestFontSize);
            const UIFontWeight regular = base_.font && !base_.font->isBold() ? base_.font->weight() : UIFontWeight::Regular;
            attributes.font = UIFont::systemFont(points, style.bold ? UIFontWeight::Bold : regular);
        }
        return attributes;
    }

    void addStyle(const TextStyle& style)
    {
        styles_.push_back(style);
        looks_.push_back(attributesFor(style));
        joins_.push_back(looks_.back() == looks_.back());
    }

    std::uint32_t currentStyle() const { return styleChanges_.empty() ? 0 : styleChanges_.back().style; }

    // Text up to the next '<' or reference after the first character (which is text whatever it
    // is). A '&' that starts no reference is read on with the text around it, unless the style is
    // one whose pieces never join (a colour that is not a number), where it is a piece of its own.
    void appendTextUpToMarkup()
    {
        const bool joins = joins_[currentStyle()];
        std::size_t end = position_ + 1;
        if (joins || html_[position_] != '&')
            while (end < html_.size() && html_[end] != '<') {
                if (html_[end] == '&') {
                    reference_.clear();
                    if (!joins || decodeHTMLCharacterReference(html_.substr(end), reference_))
                        break;
                }
                ++end;
            }
        appendText(html_.substr(position_, end - position_));
        position_ = end;
    }

    // Text content: runs of white space read as one space, none at the start of a line.
    void appendText(std::string_view text)
    {
        const std::size_t start = text_.size();
        for (std::size_t index = 0; index < text.size();) {
            if (isSpace(text[index])) {
                if (!atLineStart_ && !lastWasSpace_ && !endsWithSpace())
                    text_.push_back(' ');
                lastWasSpace_ = true;
                ++index;
                continue;
            }
            std::size_t end = index + 1;
            while (end < text.size() && !isSpace(text[end]))
                ++end;
            text_.append(text.substr(index, end - index));
            lastWasSpace_ = false;
            atLineStart_ = false;
            index = end;
        }
        notePiece(start);
    }

    void appendLineBreak()
    {
        if (endsWithSpace())
            dropLastCharacter();
        const std::size_t start = text_.size();
        text_.push_back('\n');
        notePiece(start);
        atLineStart_ = true;
        lastWasSpace_ = false;
    }

    // Starts a new line unless the text is empty or already at one's start.
    void endLine()
    {
        if (!text_.empty() && !atLineStart_)
            appendLineBreak();
    }

    // The text from `start` on has the current style: a piece of its own unless the piece before
    // it looks the same.
    void notePiece(std::size_t start)
    {
        if (text_.size() == start)
            return;
        const std::uint32_t style = currentStyle();
        const std::size_t last = pieces_.empty() ? style : pieces_.back().look;
        if (pieces_.empty() || (last == style ? !joins_[style] : !(looks_[last] == looks_[style])))
            pieces_.push_back({ start, style });
    }

    bool endsWithSpace() const { return !text_.empty() && text_.back() == ' '; }

    void dropLastCharacter()
    {
        text_.pop_back();
        if (pieces_.back().start == text_.size())
            pieces_.pop_back();
    }

    std::string_view html_;
    const TextAttributes& base_;
    std::size_t position_ = 0;
    // The styles the text has used, by number (the base's first), with their attributes.
    std::vector<TextStyle> styles_;
    std::vector<TextAttributes> looks_;
    // Whether pieces of the style join into one: not when its attributes are unequal to themselves
    // (a base colour that is not a number), as appending such pieces keeps them apart.
    std::vector<bool> joins_;
    std::unordered_map<StyleKey, std::uint32_t, StyleKeyHash> styleIds_;
    // Numbers of the element names that are not known ones.
    std::unordered_map<std::string, std::uint32_t> otherNames_;
    // The name numbers of the open elements, innermost last, and the styles they set (most open
    // elements set none, so their names alone are kept for them).
    std::vector<std::uint32_t> open_;
    std::vector<StyleChange> styleChanges_;
    // The last start tag that no attribute styled: its name, the style around it and the style inside.
    struct PlainTag {
        std::uint32_t name;
        std::uint32_t outer;
        std::uint32_t inner;
    };
    std::optional<PlainTag> lastPlainTag_;
    // How many elements of each name number are open.
    std::vector<std::size_t> openCount_;
    std::string text_;
    std::vector<NSAttributedString::ByteRun> pieces_;
    bool atLineStart_ = true;
    bool lastWasSpace_ = false;
    // The name of the tag being read, in lower case, and the text of the reference being read.
    std::string name_;
    std::string reference_;
};

} // namespace

std::optional<NSAttributedString> attributedStringFromHTML(std::string_view html, const TextAttributes& base)
{
    if (!Text::isValidUTF8(html))
        return std::nullopt;
    return HTMLReader(html, base).read();
}
