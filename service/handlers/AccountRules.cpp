/*
 * Shared helpers of the account handlers: parameter checks, decrypting and bounding a new
 * password, counting wrong passwords only against existing users, and drawing image codes that the
 * session's account checks issue for a device, returned as base64 PNG.
 */
#include "service/handlers/AccountRules.h"

#include <algorithm>

#include "platform/foundation/Base64.h"
#include "platform/foundation/Text.h"
#include "service/PictureRenderer.h"
#include "service/ServiceLog.h"

namespace AccountRules {

namespace {

bool allDigits(std::string_view text)
{
    // Empty text passes this test, so each caller checks the length first.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A new image code of the device, drawn as a picture; none when it could not be made.
std::optional<std::string> drawnImageCode(const std::string& deviceId, ServiceContext& context)
{
    const std::string code = context.sessions.accountChecks().issueImageCode(deviceId);
    // No picture is drawn for an empty code, and either failure returns none before anything is
    // logged.
    auto picture = code.empty() ? std::nullopt
                                : PictureRenderer::renderPNG(JSON::object(
                                      { { "width", 100 }, { "height", 40 }, { "color", "#5B7BD5" }, { "text", code } }));
    if (!picture)
        return std::nullopt;
    ServiceLog::line("图形验证码 " + code + "（设备 " + deviceId + "）");
    return Base64::encode(*picture);
}

} // namespace

bool isMobileNumber(std::string_view number)
{
    // The size test comes first, so `front` is never read on empty text.
    return number.size() == 11 && number.front() == '1' && allDigits(number);
}

std::optional<int> integerParameter(const ApiRequest& request, std::string_view name)
{
    const std::string text = request.parameter(name);
    // Nine digits at most keeps the value inside the int range, so stoi cannot throw; leading
    // zeros are allowed, and "007" gives 7.
    if (text.empty() || text.size() > 9 || !allDigits(text))
        return std::nullopt;
    return std::stoi(text);
}

NewPassword readNewPassword(const ApiRequest& request, const ServiceContext& context)
{
    auto password = context.keyPair.decryptPassword(request.parameter("password"));
    if (!password)
        return { std::nullopt, ServiceReply::failure(ServiceStatus::unreadablePassword, "密码解密失败，请重新输入") };
    // The length is the text's character count rather than its byte size.
    const auto length = Text::characterCount(*password);
    if (length < 6 || length > 20)
        return { std::nullopt, ServiceReply::failure(ServiceStatus::missingParameter, "密码长度为6-20位，字母区分大小写") };
    return { std::move(*password), std::nullopt };
}

void countWrongPassword(ServiceContext& context, std::string_view userId)
{
    if (context.sessions.user(userId))
        context.sessions.signInLimits().countWrongPassword(userId);
}

ServiceReply imageCodeNeed(const ApiRequest& request, ServiceContext& context, bool needed)
{
    // When no code is needed the reply still carries an empty "codeImage", so the client gets both
    // fields either way.
    if (!needed)
        return ServiceReply::success(JSON::object({ { "needImage", false }, { "codeImage", "" } }));
    auto picture = drawnImageCode(request.parameter("deviceId"), context);
    if (!picture)
        return ServiceReply::failure(ServiceStatus::notFound, "验证码生成失败");
    return ServiceReply::success(JSON::object({ { "needImage", true }, { "codeImage", std::move(*picture) } }));
}

ServiceReply newImageCode(const ApiRequest& request, ServiceContext& context)
{
    auto picture = drawnImageCode(request.parameter("deviceId"), context);
    if (!picture)
        return ServiceReply::failure(ServiceStatus::notFound, "验证码生成失败");
    return ServiceReply::success(JSON::object({ { "codeImage", std::move(*picture) } }));
}

} // namespace AccountRules
