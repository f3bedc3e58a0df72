#pragma once

#include <optional>
#include <string_view>

#include "platform/ui/NSAttributedString.h"

// The platform's reader of HTML documents into attributed text, as far as server texts use it:
// text with its character references and collapsed white space; line breaks from <br> and from
// the edges of blocks (<p>, <div>, <li>, headings, table rows); bold from <b>, <strong>, headings
// and "font-weight"; colours and sizes from <font color size> and from the style attribute's
// "color" and "font-size" (px or pt). Text without markup of its own takes `base`.
//
// It reads, it does not browse: no script runs, no style sheet applies and nothing is fetched.
// Images, frames and objects are dropped, links keep only their text, and the contents of
// <script>, <style>, <title>, <template> and <noscript> are left out.
//
// None when the text is not UTF-8, so it cannot be handed over as characters.
std::optional<NSAttributedString> attributedStringFromHTML(std::string_view html, const TextAttributes& base = {});
