#include "app/Expand/VersionCheck.h"

#include <algorithm>

#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/Request.h"
#include "app/Expand/MainBundle.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/URL.h"
#include "platform/ui/UIApplication.h"

namespace {

// Longer digit runs could not be held in 64 bits; no real version has them.
constexpr std::size_t maximumVersionDigits = 18;

bool isWebAddress(const std::string& address)
{
    const auto url = URL::fromString(address);
    if (!url)
        return false;
    const auto scheme = Text::lowercased(url->scheme());
    return scheme == "http" || scheme == "https";
}

} // namespace

std::optional<std::int64_t> versionNumber(std::string_view version)
{
    std::string digits(version);
    std::erase(digits, '.');
    if (digits.empty() || digits.size() > maximumVersionDigits
        || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(digits);
}

void startVersionCheck()
{
    // The request layer lives on the main queue, so the wait is spent there rather than on a
    // global queue as a phone would.
    DispatchQueue::main().asyncAfter(1.0, [] {
        auto& session = KSMMApp::shared();
        postRequest(
            apiCommonVersionInfo(), {}, [](const JSON& data, const std::string&) { handleVersionInfo(data); },
            [](const Error&, const std::string&) {}, session.token.value(), session.requestSignature());
    });
}

void handleVersionInfo(const JSON& data)
{
    const auto localText = MainBundle::infoDictionary()["CFBundleShortVersionString"].optionalString();
    if (!localText)
        return;
    const auto local = versionNumber(*localText);
    // A missing version reads as 0, which no program version is older than.
    if (!local || *local >= data["ios"]["version"].intValue())
        return;

    auto& session = KSMMApp::shared();
    session.isUpdate = true;
    session.updatePath = data["ios"]["apkUrl"].stringValue();
    MMLoginAlertWindow::show(
        data["ios"]["msg"].stringValue(),
        [data](bool done, MMLoginAlertWindow& window) { versionAlertAction(done, window, data); }, "更新", "取消",
        false, data["ios"]["forcedUpdate"].boolValue());
}

void versionAlertAction(bool done, MMLoginAlertWindow& window, const JSON& data)
{
    if (done) {
        // The address comes from the server: only a web page may be opened outside the app.
        const auto address = data["ios"]["apkUrl"].stringValue();
        if (isWebAddress(address))
            UIApplication::shared().openURL(address);
        return;
    }
    if (!data["ios"]["forcedUpdate"].boolValue())
        window.close();
}
