#include "app/Expand/AlipayOpener.h"

#include "app/Expand/HUDHelpers.h"
#include "app/Expand/RSAEncryptor.h"
#include "platform/foundation/URL.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"

void openInAlipay(const std::string& url)
{
    const std::string link = alipayStartAppPrefix + RSAEncryptor::URLEncodedStringWithUrl(url);
    if (!URL::fromString(link))
        return;
    auto& application = UIApplication::shared();
    if (application.canOpenURL(link)) {
        application.openURL(link);
        return;
    }
    if (const auto keyWindow = application.keyWindow())
        showMessage(*keyWindow, "打开支付宝失败", 1.0);
}
