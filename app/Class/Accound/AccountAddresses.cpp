#include "app/Class/Accound/AccountAddresses.h"

#include "platform/foundation/Settings.h"

std::string protocolUserProtocolHtm()
{
    return Settings::shared().staticBaseURL() + "/protocol/userProtocol.htm";
}

std::string wechatAccessTokenUrl()
{
    return Settings::shared().wechatApiBaseURL() + "/sns/oauth2/access_token";
}

std::string wechatUserInfoUrl()
{
    return Settings::shared().wechatApiBaseURL() + "/sns/userinfo";
}
