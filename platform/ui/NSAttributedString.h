#pragma once

#include "platform/foundation/NSRange.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

enum class NSTextAlignment { Left, Center, Right, Justified, Natural };

enum class NSLineBreakMode {
    ByWordWrapping,
    ByCharWrapping,
    ByClipping,
    ByTruncatingHead,
    ByTruncatingTail,
    ByTruncatingMiddle,
};

struct NSParagraphStyle {
    CGFloat lineSpacing = 0;
    NSTextAlignment alignment = NSTextAlignment::Natural;
    NSLineBreakMode lineBreakMode = NSLineBreakMode::ByWordWrapping;

    friend bool operator==(const NSParagraphStyle&, const NSParagraphStyle&) = default;
};

// The attributes the app sets on text; an empty field means "not set here".
struct TextAttributes {
    std::optional<UIFont> font;
    std::optional<UIColor> foregroundColor;
    std::optional<NSParagraphStyle> paragraphStyle;

    friend bool operator==(const TextAttributes&, const TextAttributes&) = default;
    // Fields set in `other` replace those here.
    void merge(const TextAttributes& other);
};

// Text with attributes over ranges. Locations and lengths count UTF-16 code units, as the
// platform's ranges do. The runs always cover the whole text without overlapping.
class NSAttributedString {
public:
    struct Run {
        std::size_t location = 0;
        std::size_t length = 0;
        TextAttributes attributes;
        friend bool operator==(const Run&, const Run&) = default;
    };

    // A run given by the byte it starts at, for building a long text at once: it lasts up to the
    // next run's start (the last one to the text's end; the first starts the text) and has the
    // attributes `looks[look]`.
    struct ByteRun {
        std::size_t start = 0;
        std::size_t look = 0;
    };

    NSAttributedString() = default;
    explicit NSAttributedString(std::string text, const TextAttributes& attributes = {});
    // The text with its runs by bytes (starts in order); neighbours with equal attributes become
    // one run. Readers that make many pieces use it: appending piece by piece copies every piece.
    NSAttributedString(std::string text, const std::vector<ByteRun>& runs, const std::vector<TextAttributes>& looks);

    const std::string& string() const { return text_; }
    // Length in UTF-16 code units.
    std::size_t length() const { return utf16Length_; }
    const std::vector<Run>& runs() const { return runs_; }

    // Sets the given attributes over a range (clamped to the text), keeping the others.
    void addAttributes(const TextAttributes& attributes, std::size_t location, std::size_t length);
    void addAttributes(const TextAttributes& attributes, NSRange range)
    {
        addAttributes(attributes, range.location, range.length);
    }
    void addAttributes(const TextAttributes& attributes) { addAttributes(attributes, 0, utf16Length_); }
    // The attributes at a UTF-16 index (the last run's past the end; none for empty text).
    TextAttributes attributesAt(std::size_t index) const;
    void append(const NSAttributedString& other);

    // Byte offset in the UTF-8 text of a UTF-16 index (clamped; a split surrogate pair rounds up).
    std::size_t utf8Offset(std::size_t utf16Index) const;

    friend bool operator==(const NSAttributedString&, const NSAttributedString&) = default;

private:
    void splitAt(std::size_t location);
    void coalesce();
    std::string text_;
    std::size_t utf16Length_ = 0;
    std::vector<Run> runs_;
};

using NSMutableAttributedString = NSAttributedString;
