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
constexpr std::size_t maximumComponentDigits = 18;

bool isDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::int64_t> digitComponents(std::string_view digits)
{
    std::vector<std::int64_t> components;
    for (char digit : digits)
        components.push_back(digit - '0');
    return components;
}

bool isWebAddress(const std::string& address)
{
    const auto url = URL::fromString(address);
    if (!url)
        return false;
    const auto scheme = Text::lowercased(url->scheme());
    return scheme == "http" || scheme == "https";
}

} // namespace

std::optional<std::vector<std::int64_t>> versionComponents(std::string_view text)
{
    std::vector<std::int64_t> components;
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        const auto part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (!isDigits(part) || part.size() > maximumComponentDigits)
            return std::nullopt;
        components.push_back(std::stoll(std::string(part)));
        if (dot == std::string_view::npos)
            return components;
        start = dot + 1;
    }
}

std::optional<std::vector<std::int64_t>> serverVersionComponents(const JSON& version)
{
    if (version.isString()) {
        const auto text = version.stringValue();
        if (text.find('.') != std::string::npos)
            return versionComponents(text);
        if (isDigits(text))
            return digitComponents(text);
        return std::nullopt;
    }
    // A missing version reads as 0, which no program version is older than.
    const auto number = version.intValue();
    if (number < 0)
        return std::nullopt;
    return digitComponents(std::to_string(number));
}

int compareVersions(const std::vector<std::int64_t>& first, const std::vector<std::int64_t>& second)
{
    const auto length = std::max(first.size(), second.size());
    for (std::size_t index = 0; index < length; ++index) {
        const auto left = index < first.size() ? first[index] : 0;
        const auto right = index < second.size() ? second[index] : 0;
        if (left != right)
            return left < right ? -1 : 1;
    }
    return 0;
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
    const auto local = versionComponents(*localText);
    const auto server = serverVersionComponents(data["ios"]["version"]);
    if (!local || !server || compareVersions(*local, *server) >= 0)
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
