#pragma once

#include <string>
#include <string_view>

// What document.title gives for an HTML text: the first <title> element's text with character
// references decoded and white space collapsed and trimmed; "" without one.
std::string htmlDocumentTitle(std::string_view html);
