#include "app/Expand/PushAliases.h"

#include <array>

#include "platform/sdk/PushSDK.h"

namespace {

constexpr std::array<std::string_view, 5> registrationOrder { "KS630", "PayOrder", "CompleteOrder", "SendToTelKefu",
    "Delivery" };
constexpr std::array<std::string_view, 5> removalOrder { "KS630", "Delivery", "SendToTelKefu", "CompleteOrder",
    "PayOrder" };

void ignoreAnswer(int, const std::string&) { }

} // namespace

std::string pushAlias(std::string_view userId)
{
    return "KS630" + std::string(userId);
}

void setPushAliases(std::string_view userId)
{
    const std::string alias = pushAlias(userId);
    for (std::string_view type : registrationOrder)
        PushSDK::shared().setAlias(alias, std::string(type), ignoreAnswer);
}

void removePushAliases(std::string_view userId)
{
    const std::string alias = pushAlias(userId);
    for (std::string_view type : removalOrder)
        PushSDK::shared().removeAlias(alias, std::string(type), ignoreAnswer);
}
