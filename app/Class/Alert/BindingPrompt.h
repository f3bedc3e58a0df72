#pragma once

#include <string>

// The user-centre page where a user binds a phone or WeChat: its host from the settings, always
// over HTTPS.
std::string bindMobileAspx();

// Tells the user that neither a phone nor WeChat is bound ("还未绑定手机和微信", "立即绑定" /
// "暂不绑定", closing on either) and waits for the answer; "立即绑定" opens the binding page in the
// system browser. True when the user chose to bind.
bool promptToBindPhoneOrWeChat();
