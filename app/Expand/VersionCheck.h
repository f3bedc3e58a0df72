#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/foundation/JSON.h"

class MMLoginAlertWindow;

// The update prompt. The server's version information ("ios": "version", "apkUrl", "msg",
// "forcedUpdate") is compared with the program's own version, both read as the number the
// version's digits make; when the server's is larger the session learns of it and a confirm window
// offers "更新" (and "取消", unless the update is forced; a forced prompt stays up for good).

// Asks the server for its version information one second from now; a failure is silent. The home
// screen starts it once it has loaded.
void startVersionCheck();
// The success closure of that request: shows the prompt when the server's version is newer.
void handleVersionInfo(const JSON& data);
// The prompt's answer: "更新" opens the update address (http or https only) and leaves the prompt
// up; "取消" or a tap outside closes it unless the update is forced.
void versionAlertAction(bool done, MMLoginAlertWindow& window, const JSON& data);

// A dotted version as the server writes its own: the digits with the dots removed, read as one
// number ("6.10.0" is 6100, "2.3.1" is 231). None unless the rest is all digits.
std::optional<std::int64_t> versionNumber(std::string_view version);
