#pragma once

#include <string>
#include <string_view>

// A server message text (a category's preview, a message's body) as the message screens show it:
// "<br/>" and "<br>" become line feeds, "&nbsp;" and "&emsp;" become spaces, and every other tag
// is removed.
std::string messageDisplayText(std::string_view html);
