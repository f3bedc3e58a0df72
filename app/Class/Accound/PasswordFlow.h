#pragma once

#include <optional>
#include <string>

// The password flow (user name and image code, a code by SMS or WeChat, the new password) runs in
// two modes, told apart only by the title its opener gives the first screen, which each screen
// hands to the next: recovering a forgotten password from the login screen, or changing the
// signed-in user's password from the settings.
inline constexpr const char* kRecoverPasswordTitle = "找回登录密码";
inline constexpr const char* kChangePasswordTitle = "修改登录密码";

// The code type the flow's code requests and checks carry: 51 for a change (the title is exactly
// kChangePasswordTitle), 50 for a recovery (any other title).
int passwordCodeType(const std::optional<std::string>& title);
