#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Character references of HTML text ("&amp;", "&#36;", "&#x4E2D;"), as a browser reads them in
// text content.

// Decodes the reference at the start of `text` (text[0] is '&') and appends its UTF-8 to `out`;
// returns how many bytes of `text` it used, 0 when no reference starts there (the caller keeps the
// '&' as text). Code points that are not characters (0, surrogates, beyond U+10FFFF) give U+FFFD;
// the numbers 128 to 159 give the windows-1252 characters there ("&#128;" is "€"), as the HTML
// standard reads them.
std::size_t decodeHTMLCharacterReference(std::string_view text, std::string& out);
