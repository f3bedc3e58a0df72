#pragma once

#include <string>

// The payment app's published start-app link that opens a web page in its H5 container.
inline constexpr const char* alipayStartAppPrefix = "alipays://platformapi/startapp?appId=20000067&url=";

// Shows a web page inside the payment app. When the app cannot be opened, the key window toasts
// "打开支付宝失败" for one second; a link that cannot be made opens nothing.
void openInAlipay(const std::string& url);
