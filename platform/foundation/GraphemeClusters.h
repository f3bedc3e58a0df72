#pragma once

#include <string_view>
#include <vector>

// Splits a UTF-8 text into user-perceived characters (extended grapheme clusters). GLib has the
// Unicode properties but no segmentation, and the text layout library must stay out of
// foundation, so this follows the boundary rules that matter for real input: CR LF, controls,
// Hangul syllable sequences, combining and spacing marks, variation selectors, emoji modifiers
// and tags, zero-width-joiner emoji sequences and regional-indicator (flag) pairs. Prepended
// concatenation marks of a few scripts are not joined.
class GraphemeClusters {
public:
    static std::vector<std::string_view> split(std::string_view text);
};
