#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/foundation/JSON.h"

class MMLoginAlertWindow;

// The update prompt. The server's version information ("ios": "version", "apkUrl", "msg",
// "forcedUpdate") is compared with the program's own version; when the server's is newer the
// session learns of it and a confirm window offers "更新" (and "取消", unless the update is forced;
// a forced prompt stays up for good).

// Asks the server for its version information one second from now; a failure is silent. The home
// screen starts it once it has loaded.
void startVersionCheck();
// The success closure of that request: shows the prompt when the server's version is newer.
void handleVersionInfo(const JSON& data);
// The prompt's answer: "更新" opens the update address (http or https only) and leaves the prompt
// up; "取消" or a tap outside closes it unless the update is forced.
void versionAlertAction(bool done, MMLoginAlertWindow& window, const JSON& data);

// A version as its numeric components: "6.10.0" is {6, 10, 0}. None unless the text is digits
// separated by single dots.
std::optional<std::vector<std::int64_t>> versionComponents(std::string_view text);
// The server's "version": a dotted text, or the older form of a number whose digits are the
// components (231 is 2.3.1). None when neither.
std::optional<std::vector<std::int64_t>> serverVersionComponents(const JSON& version);
// Compares component by component, missing trailing components counting as 0 (so 6.10.0 < 7.0.0
// and 1.2 == 1.2.0): negative, zero or positive.
int compareVersions(const std::vector<std::int64_t>& first, const std::vector<std::int64_t>& second);
