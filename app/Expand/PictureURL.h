#pragma once

#include <string>
#include <string_view>

// The address a picture is loaded from. Servers send picture addresses with or without a scheme
// ("//img.host/a.jpg"); one without gets "http:" in front, one with a scheme ("https:", "http:")
// is kept as it is, so secure addresses stay secure. Every picture loader of the app goes through
// this one rule.
std::string pictureURL(std::string_view address);
