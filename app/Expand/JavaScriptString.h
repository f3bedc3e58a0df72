#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts the app puts into a page's scripts. A value typed by the user or sent by a server must
// stay a value: it may never end its string literal and add code of its own.

// The text as a single-quoted script string literal whose value is exactly the text: quotes,
// backslashes, line breaks, other control characters, the two Unicode line separators and "<"
// (so "</script>" cannot close a script element) are escaped.
std::string javaScriptStringLiteral(std::string_view text);

// A call of one of the page's global functions with text arguments: name('a','b').
std::string javaScriptCall(std::string_view function, const std::vector<std::string>& arguments);
