/*
 * Picks the password flow's code type from its title; an absent title means recovery.
 */
#include "app/Class/Accound/PasswordFlow.h"

namespace {

constexpr int recoverCodeType = 50;
constexpr int changeCodeType = 51;

} // namespace

int passwordCodeType(const std::optional<std::string>& title)
{
    return title == kChangePasswordTitle ? changeCodeType : recoverCodeType;
}
