#pragma once

#include <functional>
#include <string>

// Opens a URL in the app as the system would when another app returns to it: the app delegate's
// URL entry. False when the app has no URL entry to take it.
using OpenURLInApp = std::function<bool(const std::string& url)>;
