#include "service/handlers/AccountRules.h"

#include <algorithm>

#include "platform/foundation/Text.h"

namespace AccountRules {

namespace {

bool allDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool isMobileNumber(std::string_view number)
{
    return number.size() == 11 && number.front() == '1' && allDigits(number);
}

std::optional<int> integerParameter(const ApiRequest& request, std::string_view name)
{
    const std::string text = request.parameter(name);
    if (text.empty() || text.size() > 9 || !allDigits(text))
        return std::nullopt;
    return std::stoi(text);
}

NewPassword readNewPassword(const ApiRequest& request, const ServiceContext& context)
{
    auto password = context.keyPair.decryptPassword(request.parameter("password"));
    if (!password)
        return { std::nullopt, ServiceReply::failure(ServiceStatus::unreadablePassword, "密码解密失败，请重新输入") };
    const auto length = Text::characterCount(*password);
    if (length < 6 || length > 20)
        return { std::nullopt, ServiceReply::failure(ServiceStatus::missingParameter, "密码长度为6-20位，字母区分大小写") };
    return { std::move(*password), std::nullopt };
}

} // namespace AccountRules
