#include "app/Class/Alert/BindingPrompt.h"

#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/URL.h"
#include "platform/ui/UIApplication.h"

std::string bindMobileAspx()
{
    const auto base = URL::fromString(Settings::shared().userCenterBaseURL());
    if (!base || base->host().empty())
        return {};
    std::string address = "https://" + base->host();
    if (base->port())
        address += ':' + std::to_string(*base->port());
    return address + "/BindMobile.aspx";
}

bool promptToBindPhoneOrWeChat()
{
    const bool bind = MMLoginAlertWindow::confirm("还未绑定手机和微信", "立即绑定", "暂不绑定");
    if (bind) {
        if (const std::string page = bindMobileAspx(); !page.empty())
            UIApplication::shared().openURL(page);
    }
    return bind;
}
