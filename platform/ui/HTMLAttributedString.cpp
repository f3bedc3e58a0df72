#include "platform/ui/HTMLAttributedString.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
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
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':';
}

std::string lowercased(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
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

template <std::size_t Count>
bool isOneOf(const std::string& name, const std::array<std::string_view, Count>& names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements that never have content.
bool isVoidElement(const std::string& name)
{
    static constexpr std::array<std::string_view, 14> names { "br", "img", "hr", "meta", "link", "input", "wbr", "col",
        "area", "base", "param", "source", "track", "embed" };
    return isOneOf(name, names);
}

// Elements whose content is no text to show (read up to their end tag and dropped).
bool isSkippedElement(const std::string& name)
{
    static constexpr std::array<std::string_view, 9> names { "script", "style", "title", "template", "noscript",
        "textarea", "iframe", "object", "svg" };
    return isOneOf(name, names);
}

// Elements that stand on lines of their own.
bool isBlockElement(const std::string& name)
{
    static constexpr std::array<std::string_view, 20> names { "p", "div", "li", "ul", "ol", "dl", "dt", "dd", "tr",
        "table", "blockquote", "section", "article", "header", "footer", "h1", "h2", "h3", "h4", "h5" };
    return isOneOf(name, names) || name == "h6" || name == "hr" || name == "pre";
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

// An element open around the text, with the attributes of the text inside it (worked out once, when
// it opens).
struct OpenElement {
    std::string name;
    TextStyle style;
    TextAttributes attributes;
};

using Attributes = std::vector<std::pair<std::string, std::string>>;

std::optional<std::string> attributeValue(const Attributes& attributes, std::string_view name)
{
    for (const auto& [key, value] : attributes)
        if (key == name)
            return value;
    return std::nullopt;
}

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

ElementStyle styleOf(const std::string& name, const Attributes& attributes)
{
    ElementStyle style;
    if (name == "b" || name == "strong")
        style.bold = true;
    if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') {
        static constexpr std::array<CGFloat, 6> factors { 2, 1.5, 1.17, 1, 0.83, 0.67 };
        style.bold = true;
        style.relativeSize = factors[static_cast<std::size_t>(name[1] - '1')];
    }
    if (name == "font") {
        if (auto colour = attributeValue(attributes, "color"))
            style.colour = parseColour(*colour);
        if (auto size = attributeValue(attributes, "size")) {
            static constexpr std::array<CGFloat, 7> sizes { 10, 13, 16, 18, 24, 32, 48 };
            if (const auto step = integerValue(trimmed(*size)); step && *step >= 1 && *step <= 7)
                style.size = sizes[static_cast<std::size_t>(*step - 1)];
        }
    }
    if (auto declarations = attributeValue(attributes, "style"))
        readStyleAttribute(*declarations, style);
    return style;
}

class HTMLReader {
public:
    HTMLReader(std::string_view html, const TextAttributes& base)
        : html_(html)
        , base_(base)
    {
    }

    NSAttributedString read()
    {
        while (position_ < html_.size()) {
            if (html_[position_] == '<' && readMarkup())
                continue;
            if (html_[position_] == '&') {
                appendText(readReference());
                continue;
            }
            const std::size_t end = std::min(html_.find_first_of("<&", position_ + 1), html_.size());
            appendText(std::string(html_.substr(position_, end - position_)));
            position_ = end;
        }
        while (!pieces_.empty() && (pieces_.back().first.ends_with('\n') || pieces_.back().first.ends_with(' ')))
            dropLastCharacter();
        NSAttributedString result;
        for (const auto& [text, attributes] : pieces_)
            result.append(NSAttributedString(text, attributes));
        return result;
    }

private:
    std::string readReference()
    {
        std::string decoded;
        const std::size_t used = decodeHTMLCharacterReference(html_.substr(position_), decoded);
        position_ += used ? used : 1;
        return used ? decoded : "&";
    }

    // Reads the markup at '<'; false when the '<' is plain text.
    bool readMarkup()
    {
        const std::string_view rest = html_.substr(position_);
        if (rest.starts_with("<!--")) {
            const std::size_t end = rest.find("-->", 4);
            position_ = end == std::string_view::npos ? html_.size() : position_ + end + 3;
            return true;
        }
        if (rest.starts_with("<!") || rest.starts_with("<?")) {
            skipPast('>');
            return true;
        }
        const bool closing = rest.starts_with("</");
        const std::size_t nameStart = closing ? 2 : 1;
        std::size_t nameEnd = nameStart;
        while (nameEnd < rest.size() && isNameCharacter(rest[nameEnd]))
            ++nameEnd;
        if (nameEnd == nameStart || !((rest[nameStart] >= 'a' && rest[nameStart] <= 'z') || (rest[nameStart] >= 'A' && rest[nameStart] <= 'Z')))
            return false;
        const std::string name = lowercased(rest.substr(nameStart, nameEnd - nameStart));
        position_ += nameEnd;
        Attributes attributes = readAttributes();
        if (closing)
            closeElement(name);
        else
            openElement(name, attributes);
        return true;
    }

    void skipPast(char end)
    {
        const std::size_t found = html_.find(end, position_);
        position_ = found == std::string_view::npos ? html_.size() : found + 1;
    }

    // The attributes up to the tag's '>' (which it consumes).
    Attributes readAttributes()
    {
        Attributes attributes;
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
            const std::string name = lowercased(html_.substr(position_, nameEnd - position_));
            position_ = nameEnd;
            while (position_ < html_.size() && isSpace(html_[position_]))
                ++position_;
            std::string value;
            if (position_ < html_.size() && html_[position_] == '=') {
                ++position_;
                while (position_ < html_.size() && isSpace(html_[position_]))
                    ++position_;
                value = readAttributeValue();
            }
            attributes.emplace_back(name, decodeReferences(value));
        }
        return attributes;
    }

    std::string readAttributeValue()
    {
        if (position_ >= html_.size())
            return {};
        const char quote = html_[position_];
        if (quote == '"' || quote == '\'') {
            const std::size_t end = html_.find(quote, position_ + 1);
            const std::size_t stop = end == std::string_view::npos ? html_.size() : end;
            std::string value(html_.substr(position_ + 1, stop - position_ - 1));
            position_ = end == std::string_view::npos ? html_.size() : end + 1;
            return value;
        }
        const std::size_t start = position_;
        while (position_ < html_.size() && !isSpace(html_[position_]) && html_[position_] != '>')
            ++position_;
        return std::string(html_.substr(start, position_ - start));
    }

    void openElement(const std::string& name, const Attributes& attributes)
    {
        if (name == "br") {
            appendLineBreak();
            return;
        }
        if (isBlockElement(name))
            endLine();
        if (isSkippedElement(name)) {
            skipContentOf(name);
            return;
        }
        if (isVoidElement(name))
            return;
        const TextStyle style = innerStyle(open_.empty() ? baseStyle_ : open_.back().style, styleOf(name, attributes));
        open_.push_back({ name, style, attributesFor(style) });
        ++openCount_[name];
    }

    void closeElement(const std::string& name)
    {
        if (isBlockElement(name))
            endLine();
        if (name == "br") {
            appendLineBreak();
            return;
        }
        // An end tag without its element open is ignored without a search; one that closes an
        // element also closes every element opened inside it, so each element is passed once.
        const auto count = openCount_.find(name);
        if (count == openCount_.end() || count->second == 0)
            return;
        while (!open_.empty()) {
            const bool closes = open_.back().name == name;
            --openCount_[open_.back().name];
            open_.pop_back();
            if (closes)
                break;
        }
    }

    // Leaves out everything up to the element's end tag (the rest of the text when it has none),
    // found letter case ignored without copying the rest of the text.
    void skipContentOf(const std::string& name)
    {
        while (position_ < html_.size()) {
            const std::size_t open = html_.find('<', position_);
            if (open == std::string_view::npos)
                break;
            position_ = open + 1;
            const std::string_view rest = html_.substr(position_);
            if (rest.size() > name.size() && rest[0] == '/' && lowercased(rest.substr(1, name.size())) == name) {
                skipPast('>');
                return;
            }
        }
        position_ = html_.size();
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

    const TextAttributes& currentAttributes() const { return open_.empty() ? baseAttributes_ : open_.back().attributes; }

    // Text content: runs of white space read as one space, none at the start of a line.
    void appendText(const std::string& text)
    {
        std::string shown;
        for (char c : text) {
            if (isSpace(c)) {
                if (!atLineStart_ && !lastWasSpace_ && !(shown.empty() && endsWithSpace()))
                    shown.push_back(' ');
                lastWasSpace_ = true;
                continue;
            }
            shown.push_back(c);
            lastWasSpace_ = false;
            atLineStart_ = false;
        }
        append(shown);
    }

    void appendLineBreak()
    {
        if (endsWithSpace())
            dropLastCharacter();
        append("\n");
        atLineStart_ = true;
        lastWasSpace_ = false;
    }

    // Starts a new line unless the text is empty or already at one's start.
    void endLine()
    {
        if (!pieces_.empty() && !atLineStart_)
            appendLineBreak();
    }

    void append(const std::string& text)
    {
        if (text.empty())
            return;
        const TextAttributes& attributes = currentAttributes();
        if (!pieces_.empty() && pieces_.back().second == attributes)
            pieces_.back().first += text;
        else
            pieces_.emplace_back(text, attributes);
    }

    bool endsWithSpace() const { return !pieces_.empty() && pieces_.back().first.ends_with(' '); }

    void dropLastCharacter()
    {
        pieces_.back().first.pop_back();
        if (pieces_.back().first.empty())
            pieces_.pop_back();
    }

    std::string_view html_;
    const TextAttributes& base_;
    const TextStyle baseStyle_ = styleOfBase();
    const TextAttributes baseAttributes_ = attributesFor(baseStyle_);
    std::size_t position_ = 0;
    std::vector<OpenElement> open_;
    // How many elements of each name are open.
    std::unordered_map<std::string, std::size_t> openCount_;
    std::vector<std::pair<std::string, TextAttributes>> pieces_;
    bool atLineStart_ = true;
    bool lastWasSpace_ = false;
};

} // namespace

std::optional<NSAttributedString> attributedStringFromHTML(std::string_view html, const TextAttributes& base)
{
    if (!Text::isValidUTF8(html))
        return std::nullopt;
    return HTMLReader(html, base).read();
}
