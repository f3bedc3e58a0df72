#include "platform/host/SystemBrowser.h"

#include "platform/foundation/URL.h"

#include <gio/gio.h>

namespace {

std::function<bool(const std::string&)>& launcher()
{
    static std::function<bool(const std::string&)> current;
    return current;
}

bool launchWithDesktop(const std::string& url)
{
    GError* error = nullptr;
    const bool launched = g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error);
    if (error) {
        // The address may carry a session token, so only the reason is logged.
        g_warning("could not open an address in the browser: %s", error->message);
        g_error_free(error);
    }
    return launched;
}

} // namespace

bool SystemBrowser::isOpenable(const std::string& url)
{
    const auto parsed = URL::fromString(url);
    if (!parsed || parsed->host().empty())
        return false;
    std::string scheme = parsed->scheme();
    for (auto& c : scheme)
        c = static_cast<char>(g_ascii_tolower(c));
    return scheme == "http" || scheme == "https";
}

bool SystemBrowser::open(const std::string& url)
{
    if (!isOpenable(url))
        return false;
    return launcher() ? launcher()(url) : launchWithDesktop(url);
}

void SystemBrowser::setLauncher(std::function<bool(const std::string&)> replacement)
{
    launcher() = std::move(replacement);
}
